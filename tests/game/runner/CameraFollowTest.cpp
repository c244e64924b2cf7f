/*
 * Checks where the camera stands and how much it shows as it follows the wolf, from the framing of
 * a single step to the easing, the start-up zoom and the menu's opening glide. Each test hands
 * CameraFollow a wolf and a CameraFollowMemory, then reads the rig and the view back from a
 * CameraScene. The memory carries the zoom and the glide from one step to the next, so a test of
 * several steps passes the same one throughout. The last argument of FollowWolf chooses between
 * easing towards the place and jumping there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/runner/CameraFollow.h"
#include "game/view/CameraScene.h"

namespace game {
namespace {

using game_test::CameraScene;
using game_test::kAspect;
using game_test::kFrame;

// --- the follow step --------------------------------------------------------------

struct FramingCase {
  // The expected size is an orthographic size, which is half the height of the view.
  const char* name;
  bool bListening;
  float startingSize;  // -1: the start-up zoom is over
  WolfFraming wolf;
  float expectedSize;
};

TEST(GameCameraFollow, frames_the_ground_below_and_the_wolf_above) {
  // The first case, traced: the bottom edge lies 5.5 below the ground at 2, so at -3.5, and the
  // wolf is 63.5 above it. That is to be 78% of the height, which makes the view 81.4 high and its
  // size 40.7. In the second case the view runs from -5.5 to 16, so its size is 10.75.
  const FramingCase cases[] = {
      {"a wolf flying high: below the HUD's band", true, -1, {{400, 60, 0}, 2}, (60 + 5.5f - 2) / 2 / 0.78f},
      {"a wolf a little above the smallest view: its top edge 5 above the wolf", true, -1, {{400, 11, 0}, 0},
       (11 + 10.5f) / 2},
      {"a wolf on a low slope: the smallest size", true, -1, {{400, 3, 0}, 1}, 10},
      {"before the first touch: the starting size", false, 25, {{400, 3, 0}, 1}, 25},
      {"no touch once the zoom is over: the smallest size", false, -1, {{400, 60, 0}, 2}, 10},
  };
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CameraScene scene;
    scene.listenToInput(c.bListening);
    CameraFollowMemory memory{.StartingSize = c.startingSize};
    // The step jumps, so one call is enough to compare the final place.
    CameraFollow(scene.camera()).FollowWolf(c.wolf, memory, true);
    EXPECT_NEAR(scene.view().orthographicSize(), c.expectedSize, 1e-4f);
    const engine::Rect view = scene.viewRect();
    EXPECT_NEAR(view.y, c.wolf.BaseGroundHeight - 5.5f, 1e-4f) << "the bottom edge";
    EXPECT_NEAR(view.x, c.wolf.RootPosition.x - c.expectedSize / kAspect, 1e-3f) << "the wolf near the left edge";
    // Without a touch the wolf's height does not count: in the last case the view ends at 16.5
    // while the wolf is at 60, so this check would fail.
    if (c.bListening) {
      EXPECT_GE(view.y + view.height - c.wolf.RootPosition.y, 0.22f * view.height - 1e-3f) << "under the HUD";
    }
    EXPECT_EQ(scene.rig().position().z, -100);
  }
}

TEST(GameCameraFollow, the_wolf_stays_in_the_left_part_of_the_view_in_every_window_shape) {
  struct WindowCase {
    const char* name;
    int width, height;
    float wolfShareOfWidth;  // how far across the view the wolf stands
  };
  // The wolf stands size / aspect from the left edge of a view 2 * size * aspect wide, a share of
  // 1 / (2 * aspect * aspect). At 2560 by 1080 that is about 0.09. A square window would give 0.5
  // and the tall one 1.58, beyond the right edge, so both are held at a third.
  const WindowCase cases[] = {
      {"a wide window: the wolf near the left edge", 1280, 720, (1 / kAspect) / (2 * kAspect)},
      {"an ultra-wide window: nearer still", 2560, 1080, 1080.0f * 1080 / (2 * 2560.0f * 2560)},
      {"a square window: a third of the way in", 1024, 1024, 1.0f / 3},
      {"a tall window: a third of the way in, not past the right edge", 1080, 1920, 1.0f / 3},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    CameraScene scene;
    scene.game.engine().screen() = {c.width, c.height, 1.0f};
    scene.listenToInput(true);
    CameraFollowMemory memory{.StartingSize = -1};
    const WolfFraming wolf{{400, 3, 0}, 1};
    CameraFollow(scene.camera()).FollowWolf(wolf, memory, true);
    const engine::Rect view = scene.viewRect();
    EXPECT_NEAR((wolf.RootPosition.x - view.x) / view.width, c.wolfShareOfWidth, 1e-4f);
  }
}

TEST(GameCameraFollow, eases_a_share_of_the_way_each_frame_and_a_teleport_jumps_there) {
  CameraScene scene;
  scene.listenToInput(true);
  CameraFollowMemory memory{.StartingSize = -1};
  const WolfFraming wolf{{100, 0, 0}, 0};
  // The left edge is 10 / kAspect before the wolf, and the view's centre is half a width, 10 *
  // kAspect, further on.
  const float placeX = 100 - 10 / kAspect + 10 * kAspect;

  CameraFollow(scene.camera()).FollowWolf(wolf, memory, false);
  EXPECT_NEAR(scene.rig().position().x, 0.35f * placeX, 1e-3f);
  // The second step covers 0.35 of the 0.65 still left, which brings the rig to 0.5775 of the way.
  CameraFollow(scene.camera()).FollowWolf(wolf, memory, false);
  EXPECT_NEAR(scene.rig().position().x, 0.35f * placeX + 0.35f * 0.65f * placeX, 1e-3f);
  CameraFollow(scene.camera()).FollowWolf(wolf, memory, true);
  EXPECT_NEAR(scene.rig().position().x, placeX, 1e-3f);
}

TEST(GameCameraFollow, the_start_up_zoom_eases_from_the_starting_size_then_follows_the_wolf_directly) {
  CameraScene scene;
  scene.listenToInput(true);
  CameraFollowMemory memory;  // starting at 25
  const WolfFraming wolf{{100, 11.5f, 0}, 0};  // a live size of 11
  const float firstStep = 25 + (11 - 25) * engine::smoothStep01(5 * kFrame);

  // Jumping applies to the position only: the zoom still takes just its first step.
  CameraFollow(scene.camera()).FollowWolf(wolf, memory, true);
  EXPECT_NEAR(scene.view().orthographicSize(), firstStep, 1e-4f);
  EXPECT_NEAR(memory.StartingSize, firstStep, 1e-4f);

  int frames = 1;
  // StartingSize is both the current size of the zoom and its flag: it moves towards the live size
  // and becomes -1 once the zoom is over.
  while (memory.StartingSize > 0 && frames < 1000) {
    scene.game.runFrames(1);
    CameraFollow(scene.camera()).FollowWolf(wolf, memory, true);
    ++frames;
  }
  EXPECT_EQ(memory.StartingSize, -1);
  // The zoom ends a little short of the live size; the next step closes the gap in one go.
  EXPECT_LT(std::fabs(scene.view().orthographicSize() - 11), 0.2f);
  CameraFollow(scene.camera()).FollowWolf(wolf, memory, true);
  EXPECT_FLOAT_EQ(scene.view().orthographicSize(), 11) << "no more easing";
}

// --- the menu's glide -------------------------------------------------------------

TEST(GameCameraIntro, the_menu_opens_150_left_of_the_wolf_and_glides_to_it_in_two_and_a_half_seconds) {
  CameraScene scene(CameraScene::MenuModeOn);
  ASSERT_EQ(scene.mode().eGameModeState(), EGameModeState::Waiting);
  CameraFollowMemory memory;
  const WolfFraming wolf{{200, 0, 0}, 0};
  // Before the first touch the view keeps its starting size.
  const float placeX = 200 - 25 / kAspect + 25 * kAspect;
  auto follow = [&] { CameraFollow(scene.camera()).FollowWolf(wolf, memory, true); };

  follow();
  // The first step notes the time the glide began, and later steps measure from it.
  const float start = memory.StartTimeIntro;
  EXPECT_GE(start, 0);
  EXPECT_NEAR(scene.rig().position().x, placeX - 150, 1e-3f);

  // The glide goes by the clock and not by the number of steps: a single call after 1.25 s of 2.5
  // s already lands half way, 75 of the 150 left.
  scene.game.runSeconds(1.25);
  follow();
  EXPECT_NEAR(scene.rig().position().x, placeX - 75, 0.5f) << "half way at half time";
  EXPECT_TRUE(memory.bPlayingIntro);
  EXPECT_EQ(scene.mode().eGameModeState(), EGameModeState::Waiting);

  scene.game.runSeconds(1.25);
  follow();
  EXPECT_NEAR(scene.rig().position().x, placeX, 1e-3f);
  EXPECT_FALSE(memory.bPlayingIntro);
  EXPECT_EQ(scene.mode().eGameModeState(), EGameModeState::Running) << "the glide's end starts the menu's run";
  EXPECT_EQ(memory.StartTimeIntro, start);
}

TEST(GameCameraIntro, outside_the_menu_there_is_no_glide) {
  CameraScene scene;
  CameraFollowMemory memory;
  CameraFollow(scene.camera()).FollowWolf({{200, 0, 0}, 0}, memory, true);
  EXPECT_FALSE(memory.bPlayingIntro);
  // The very first step is already in place, framed at the starting size of 25, with no 150 to the
  // left of it.
  EXPECT_NEAR(scene.rig().position().x, 200 - 25 / kAspect + 25 * kAspect, 1e-3f);
  EXPECT_EQ(scene.mode().eGameModeState(), EGameModeState::Waiting) << "nothing started the run";
}

}  // namespace
}  // namespace game
