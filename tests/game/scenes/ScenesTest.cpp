/*
 * Checks what survives a change of scene, what a freshly opened scene contains, and what RunReport
 * reads out of a running engine. The scene tests go over the same four scenes, either in one
 * engine that loads them in turn or in a new fixture for each. The report tests collect before and
 * after launch, so a value that is absent and one that is present are both covered.
 */
#include <gtest/gtest.h>

#include "engine/render/BlurBehind.h"
#include "engine/ui/Canvas.h"
#include "game/RunReport.h"
#include "game/common/GameUtils.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/flow/PersistentGameObject.h"
#include "game/support/GameFixture.h"
#include "game/support/RecordingMode.h"
#include "game/ui/UIGame.h"
#include "game/view/CameraFade.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

using game_test::GameFixture;

const char* const kGameScenes[] = {SceneNames::Menu, SceneNames::TimeRun, SceneNames::InfiniteRun,
                                   SceneNames::Tutorial};

TEST(StartupScene, makes_the_long_lived_objects_and_they_outlive_every_game_scene) {
  // One fixture serves the whole loop on purpose: the objects made at launch must still be there
  // after four loads in a row.
  GameFixture game;
  game.launch();
  for (const char* scene : kGameScenes) {
    SCOPED_TRACE(scene);
    game.engine().scenes().loadSceneNow(scene);
    for (const char* name : {"App", "GameModeManager", "GameCamera", "CameraFade", "GameUtils"}) {
      // The lookup is repeated after each load, so a pointer from the previous scene is never
      // reused.
      const engine::GameObject* object = game.world().findObject(name);
      ASSERT_NE(object, nullptr) << name;
      EXPECT_TRUE(object->isPersistent()) << name;
      EXPECT_NE(object->getComponent<PersistentGameObject>(), nullptr) << name;
    }
    EXPECT_NE(App::Singleton(game.world()), nullptr);
    EXPECT_NE(GameModeManager::Singleton(game.world()), nullptr);
    EXPECT_NE(GameCamera::Singleton(game.world()), nullptr);
    EXPECT_NE(CameraFade::Singleton(game.world()), nullptr);
    ASSERT_NE(GameUtils::Singleton(game.world()), nullptr);
    EXPECT_EQ(GameUtils::Singleton(game.world())->SpriteUp(), "IconUp");
  }
}

TEST(GameScenes, each_holds_one_controller_and_opens_without_errors) {
  for (const char* scene : kGameScenes) {
    SCOPED_TRACE(scene);
    GameFixture game;
    game.launch(scene);
    ASSERT_EQ(game.activeScene(), scene);
    EXPECT_EQ(game.world().findComponents<Game>().size(), 1u);
    EXPECT_EQ(game.log().count(engine::LogLevel::Error), 0u);
  }
}

TEST(GameScenes, each_opened_on_its_own_goes_to_the_start_up_scene_first) {
  for (const char* scene : kGameScenes) {
    SCOPED_TRACE(scene);
    GameFixture game;
    // Loading the scene directly skips launch, so the start-up objects have not been made; a
    // single frame must be enough to end up in the start-up scene.
    game.engine().scenes().loadSceneNow(scene);
    game.runFrames(1);
    EXPECT_EQ(game.activeScene(), SceneNames::Startup);
  }
}

// A new player's first run is coached: its hints and welcome card are up
// when the player pauses, and must blur with the world behind the page.
TEST(GameScenes, a_page_over_the_coached_run_blurs_everything_drawn_under_it) {
  GameFixture game;
  game.storeRecord(R"({"Version":3,"Tuto":{"bNeedTuto":false,"bShowInGameTuto":true}})");
  game.launch();
  game.runSeconds(1);
  // Without this check the loop below could pass simply because the coached run's canvas was not
  // there.
  ASSERT_NE(game.world().findObject("TutoCanvas"), nullptr);
  UIGame::Instance(game.world())->OnClickPause();
  game.runSeconds(1);

  const auto* blur = game.world().findComponent<engine::BlurBehind>();
  ASSERT_TRUE(blur->isOn());
  for (const engine::Canvas* canvas : game.world().findComponents<engine::Canvas>()) {
    // Inactive canvases are not drawn, and UIGame is the one canvas exempt from the blur check.
    // The rest must sort strictly below the blur's depth; an equal order fails.
    if (!canvas->gameObject().activeInHierarchy() || canvas->gameObject().name() == "UIGame") continue;
    EXPECT_LT(canvas->sortingOrder(), blur->settings().blurredBelowDepth) << canvas->gameObject().name();
  }
}

TEST(RunReport, tells_the_current_modes_state_or_nothing_without_a_mode) {
  GameFixture game;
  // Collected before launch as well, since the report must cope with an engine that has no game
  // running yet.
  EXPECT_EQ(RunReport::collect(game.engine()).modeState, std::nullopt);
  game.launch();
  EXPECT_EQ(RunReport::collect(game.engine()).modeState, std::nullopt);

  auto& mode = game.world().createObject("Mode").addComponent<game_test::RecordingMode>();
  game.runFrames(1);
  EXPECT_EQ(RunReport::collect(game.engine()).modeState, "Waiting");
  // No frame runs between these calls and the reports, so a change of state must show at once.
  mode.ReadyToStart();
  EXPECT_EQ(RunReport::collect(game.engine()).modeState, "Running");
  mode.GameOver();
  EXPECT_EQ(RunReport::collect(game.engine()).modeState, "Over");
}

TEST(RunReport, tells_the_best_score_from_the_record) {
  GameFixture game;
  EXPECT_EQ(RunReport::collect(game.engine()).bestScore, std::nullopt);
  // The record has to be stored before launch, as the score is expected as soon as launch returns.
  game.storeRecord(R"({"Version":3,"Score":{"BestScore":1234}})");
  game.launch();
  EXPECT_EQ(RunReport::collect(game.engine()).bestScore, 1234);
}

}  // namespace
}  // namespace game
