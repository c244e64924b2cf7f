/*
 * Opens the tutorial, the timed run and the infinite run from a menu that has been running for 5
 * or 60 seconds, and checks that the slope, camera and wolf of the new scene agree with each
 * other. A case goes through launch, time in the menu, loadScene and one more second before
 * anything is measured. Keypoints are relative to their slope, so the slope's position is added
 * before they are compared with the camera's bounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/SceneNames.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/GameFixture.h"
#include "game/terrain/Slope.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

using game_test::GameFixture;

// A player who has done the tutorial and the coached run: the game opens on
// the menu.
constexpr const char* kReturningPlayer = R"({"Version":3,"Tuto":{"bNeedTuto":false,"bShowInGameTuto":false}})";

struct RunFromMenuCase {
  const char* name;
  const char* scene;
  double secondsInMenu;
};

const RunFromMenuCase kRunsFromMenu[] = {
    {"tutorial_after_5_s", SceneNames::Tutorial, 5},     {"tutorial_after_60_s", SceneNames::Tutorial, 60},
    {"timed_run_after_5_s", SceneNames::TimeRun, 5},     {"timed_run_after_60_s", SceneNames::TimeRun, 60},
    {"infinite_run_after_5_s", SceneNames::InfiniteRun, 5},
};

class RunFromMenu : public testing::TestWithParam<RunFromMenuCase> {};

// The menu's wolf runs on and the camera follows it far from the start of
// the world; the run opened from there must still open on its own ground.
TEST_P(RunFromMenu, opens_with_the_main_slope_under_the_whole_view_and_the_wolf_standing_on_it) {
  GameFixture game;
  game.storeRecord(kReturningPlayer);
  game.launch();
  ASSERT_EQ(game.activeScene(), SceneNames::Menu);
  game.runSeconds(GetParam().secondsInMenu);
  // Guards the premise: with the view still near the start of the world, the checks below could
  // pass without showing that the distance covered in the menu is left behind.
  ASSERT_GT(GameCamera::Singleton(game.world())->BoundScreenMinX(), 50) << "the menu's view went on with its wolf";

  game.engine().scenes().loadScene(GetParam().scene);
  game.runSeconds(1);
  ASSERT_EQ(game.activeScene(), GetParam().scene);

  const Slope* slope = Slope::InstanceMainSlope(game.world());
  ASSERT_NE(slope, nullptr);
  ASSERT_FALSE(slope->Keypoints().empty());
  const float slopeX = slope->transform().position().x;
  const GameCamera& camera = *GameCamera::Singleton(game.world());
  EXPECT_LE(slope->Keypoints().front().position.x + slopeX, camera.BoundScreenMinX());
  EXPECT_GE(slope->Keypoints().back().position.x + slopeX, camera.BoundScreenMaxX());

  const engine::Vector3 wolf = ShuttlePlayerController::Instance(game.world())->transform().position();
  int keypoint = 0;
  float ground = 0;
  engine::Vector2 direction;
  // The query works in the slope's own coordinates, so slopeX is taken off going in, and the
  // slope's y is added to the height that comes back.
  ASSERT_TRUE(slope->GetSlopeHeightDirection(wolf.x - slopeX, keypoint, ground, direction));
  EXPECT_NEAR(wolf.y, ground + slope->transform().position().y, 1.5f) << "the wolf hangs off its ground";
  EXPECT_GT(wolf.x, camera.BoundScreenMinX());
  EXPECT_LT(wolf.x, camera.BoundScreenMaxX());
}

INSTANTIATE_TEST_SUITE_P(AfterTimeInTheMenu, RunFromMenu, testing::ValuesIn(kRunsFromMenu),
                         [](const testing::TestParamInfo<RunFromMenuCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace game
