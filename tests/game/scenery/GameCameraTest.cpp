/*
 * Moves the camera rig, or calls its follow step by hand, and reads the view back, mostly in a
 * scene too bare to move the camera by itself. The screen bounds are measured at the end of a
 * frame, so tests run a frame between a move and a reading, while Reset and FollowWolf take effect
 * within the call. Each follow test owns the CameraFollowMemory that carries the start-up zoom and
 * the menu's glide from one call to the next. The shake is started by event or directly and then
 * followed frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/flow/CameraFade.h"
#include "game/flow/GMMenuRun.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/scenery/Background.h"
#include "game/scenery/CameraShake.h"
#include "game/scenery/GameCamera.h"
#include "game/support/GameFixture.h"
#include "game/support/RecordingMode.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::GameFixture;

constexpr float kFrame = static_cast<float>(GameFixture::kFrameSeconds);
// The width over the height is about 1.778, so a view with a half height of 10 reaches 17.78 to
// each side of its centre.
constexpr float kAspect = 1280.0f / 720.0f;  // the fixture's screen

// The real start-up scene (camera, fader, manager), then a bare game scene
// of a scene controller and one mode, so nothing but the test moves the
// camera.
class CameraScene {
 public:
  using ModeBuilder = std::function<GameMode&(engine::GameObject&)>;

  static GameMode& RecordingModeOn(engine::GameObject& object) {
    return object.addComponent<game_test::RecordingMode>();
  }
  // The menu's mode gets the least it needs here: a bare object as the player and no main slope,
  // so the wolf's place comes from the tests alone.
  static GameMode& MenuModeOn(engine::GameObject& object) {
    return object.addComponent<GMMenuRun>(GMRun::Definition{
        .PlayerPrefab = [](engine::World& world) -> engine::GameObject& { return world.createObject("Wolf"); },
        .MainSlope = nullptr,
    });
  }

  explicit CameraScene(ModeBuilder buildMode = RecordingModeOn) {
    // The builder is captured by value, so the registered scene keeps its own copy after this
    // constructor has returned.
    game.engine().scenes().registerScene("CameraTest", [buildMode](engine::World& world) {
      world.createObject("Game").addComponent<Game>();
      buildMode(world.createObject("Mode"));
    });
    game.launch("CameraTest");
    game.runFrames(1);  // the mode starts and waits: the camera is reset
  }

  // These accessors look the objects up on each call and dereference them unchecked, so they are
  // valid only once the constructor has launched the scene.
  GameCamera& camera() const { return *GameCamera::Singleton(); }
  engine::Camera& view() const { return *camera().Camera(); }
  engine::Transform& rig() const { return camera().transform(); }
  engine::Rect viewRect() const { return view().viewRect(); }
  GameMode& mode() const { return *GameModeManager::Singleton()->CurrentGameMode(); }
  void listenToInput(bool bListen) const { Game::Instance()->bListenToPlayerInput(bListen); }

  GameFixture game;
};

// The rectangle is given by its lower left corner and its size: {-17.78, -10, 35.56, 20} stands
// for bounds from -17.78 to 17.78 and from -10 to 10.
void ExpectBounds(const GameCamera& camera, const engine::Rect& expected) {
  EXPECT_NEAR(camera.BoundScreenMinX(), expected.x, 1e-3f);
  EXPECT_NEAR(camera.BoundScreenMaxX(), expected.xMax(), 1e-3f);
  EXPECT_NEAR(camera.BoundScreenMinY(), expected.y, 1e-3f);
  EXPECT_NEAR(camera.BoundScreenMaxY(), expected.yMax(), 1e-3f);
}

// --- the screen bounds ----------------------------------------------------------

TEST(GameCameraBounds, a_run_starts_with_the_view_on_the_world_origin_at_its_smallest_size) {
  CameraScene scene;
  EXPECT_EQ(scene.rig().position(), (engine::Vector3{0, 0, -100}));
  EXPECT_EQ(scene.view().orthographicSize(), 10);
  ExpectBounds(scene.camera(), {-10 * kAspect, -10, 20 * kAspect, 20});
}

TEST(GameCameraBounds, are_measured_at_the_end_of_the_frame_whatever_moved_the_camera_during_it) {
  CameraScene scene;
  scene.rig().setPosition({30, 5, -100});
  scene.view().setOrthographicSize(20);
  ExpectBounds(scene.camera(), {-10 * kAspect, -10, 20 * kAspect, 20});  // not yet
  scene.game.runFrames(1);
  // A half height of 20 around (30, 5) gives a left edge of 30 - 35.56 = -5.56 and a bottom edge
  // of 5 - 20 = -15.
  ExpectBounds(scene.camera(), {30 - 20 * kAspect, -15, 40 * kAspect, 40});
}

TEST(GameCameraBounds, the_displacement_is_the_move_over_the_last_frame_only) {
  CameraScene scene;
  scene.rig().setPosition({3, -2, -100});
  scene.game.runFrames(1);
  EXPECT_EQ(scene.camera().DeltaPosition(), (engine::Vector3{3, -2, 0}));
  scene.game.runFrames(1);
  EXPECT_EQ(scene.camera().DeltaPosition(), (engine::Vector3{0, 0, 0}));
}

TEST(GameCameraBounds, without_a_drawing_camera_the_bounds_keep_their_last_values) {
  CameraScene scene;
  scene.view().destroy();
  // The rig still stands at the origin during this frame, so the bounds keep their values however
  // the removal is timed. The move that must go unmeasured comes after it.
  scene.game.runFrames(1);
  scene.rig().setPosition({500, 500, -100});
  scene.game.runFrames(1);
  ExpectBounds(scene.camera(), {-10 * kAspect, -10, 20 * kAspect, 20});
}

TEST(GameCameraReset, puts_the_view_back_at_the_start_and_measures_it_at_once) {
  CameraScene scene;
  scene.rig().setPosition({250, 40, -100});
  scene.view().setOrthographicSize(31);
  scene.game.runFrames(1);
  // No frame follows this move, so the stored bounds are out of date when Reset is called and it
  // has to measure the view itself.
  scene.rig().setPosition({260, 40, -100});

  scene.camera().Reset();
  EXPECT_EQ(scene.rig().position(), (engine::Vector3{0, 0, -100}));
  EXPECT_EQ(scene.view().orthographicSize(), 10);
  EXPECT_EQ(scene.camera().DeltaPosition(), (engine::Vector3{}));
  ExpectBounds(scene.camera(), {-10 * kAspect, -10, 20 * kAspect, 20});
  // Reset must also forget the place measured last, x = 250. Otherwise this frame would report the
  // jump to 0 as a displacement of -250.
  scene.game.runFrames(1);
  EXPECT_EQ(scene.camera().DeltaPosition(), (engine::Vector3{})) << "the jump back is no move";
}

TEST(GameCameraStart, the_screen_is_black_from_the_first_frame_until_a_mode_fades_it_in) {
  CameraScene scene;  // the recording mode never fades in
  EXPECT_EQ(CameraFade::Singleton()->Overlay().color, engine::Color::black());
}

TEST(GameCameraBackground, a_change_asked_of_the_camera_is_the_backgrounds_change) {
  // The bare scene used elsewhere builds no background, so this test needs the full timed run.
  game_test::RunScene scene(SceneNames::TimeRun);
  Background& background = *Background::Instance();
  ASSERT_FALSE(background.IsChanging());
  GameCamera::Singleton()->ChangeBackground(false);
  EXPECT_TRUE(background.IsChanging()) << "the timed change is under way";
}

// --- the follow step --------------------------------------------------------------

struct FramingCase {
  const char* name;
  bool bListening;
  float startingSize;  // -1: the start-up zoom is over
  WolfFraming wolf;
  float expectedSize;
};

TEST(GameCameraFollow, frames_the_ground_below_and_the_wolf_above) {
  // The bottom edge lies 5.5 below the ground and the top edge 5 above the wolf, and the size is
  // half the distance. A wolf at 60 over ground at 2 gives (65 + 3.5) / 2 = 34.25. A wolf at 3
  // over ground at 1 gives 6.25, which is raised to the smallest size, 10.
  const FramingCase cases[] = {
      {"a wolf flying high: its top edge 5 above the wolf", true, -1, {{400, 60, 0}, 2}, (60 + 10.5f - 2) / 2},
      {"a wolf on a low slope: the smallest size", true, -1, {{400, 3, 0}, 1}, 10},
      {"before the first touch: the starting size", false, 25, {{400, 3, 0}, 1}, 25},
      {"no touch once the zoom is over: the smallest size", false, -1, {{400, 60, 0}, 2}, 10},
  };
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps the size and place left by one case out of the next.
    CameraScene scene;
    scene.listenToInput(c.bListening);
    CameraFollowMemory memory{.StartingSize = c.startingSize};
    scene.camera().FollowWolf(c.wolf, memory, true);
    EXPECT_NEAR(scene.view().orthographicSize(), c.expectedSize, 1e-4f);
    const engine::Rect view = scene.viewRect();
    EXPECT_NEAR(view.y, c.wolf.BaseGroundHeight - 5.5f, 1e-4f) << "the bottom edge";
    // The wolf stands size / aspect inside the left edge: for a size of 34.25 that is 19.27, so a
    // wolf at 400 puts the edge at 380.73.
    EXPECT_NEAR(view.x, c.wolf.RootPosition.x - c.expectedSize / kAspect, 1e-3f) << "the wolf near the left edge";
    EXPECT_EQ(scene.rig().position().z, -100);
  }
}

TEST(GameCameraFollow, eases_a_share_of_the_way_each_frame_and_a_teleport_jumps_there) {
  CameraScene scene;
  scene.listenToInput(true);
  CameraFollowMemory memory{.StartingSize = -1};
  const WolfFraming wolf{{100, 0, 0}, 0};
  // The left edge is 100 - 5.63 = 94.38, and half the width, 17.78, leads to the centre at 112.15.
  const float placeX = 100 - 10 / kAspect + 10 * kAspect;

  scene.camera().FollowWolf(wolf, memory, false);
  EXPECT_NEAR(scene.rig().position().x, 0.35f * placeX, 1e-3f);
  scene.camera().FollowWolf(wolf, memory, false);
  // Each call covers 0.35 of what remains. After the first, 0.65 is left, so the second adds 0.35
  // * 0.65 = 0.2275, and 0.5775 of the way is done, x = 64.77.
  EXPECT_NEAR(scene.rig().position().x, 0.35f * placeX + 0.35f * 0.65f * placeX, 1e-3f);
  scene.camera().FollowWolf(wolf, memory, true);
  EXPECT_NEAR(scene.rig().position().x, placeX, 1e-3f);
}

TEST(GameCameraFollow, the_start_up_zoom_eases_from_the_starting_size_then_follows_the_wolf_directly) {
  CameraScene scene;
  scene.listenToInput(true);
  CameraFollowMemory memory;  // starting at 25
  const WolfFraming wolf{{100, 13.5f, 0}, 0};  // a live size of 12
  // The live size is (13.5 + 10.5) / 2 = 12. One call eases by the smooth step of 5 / 60, about
  // 0.083, over the 13 units between 25 and 12.
  const float firstStep = 25 + (12 - 25) * engine::smoothStep01(5 * kFrame);

  scene.camera().FollowWolf(wolf, memory, true);
  EXPECT_NEAR(scene.view().orthographicSize(), firstStep, 1e-4f);
  // The eased size is written back to the memory, so the next call continues from it instead of
  // starting at 25 again.
  EXPECT_NEAR(memory.StartingSize, firstStep, 1e-4f);

  int frames = 1;
  // The size turns to -1 when the zoom is over. The limit of 1000 frames lets a zoom that never
  // ends fail the check below instead of looping on.
  while (memory.StartingSize > 0 && frames < 1000) {
    scene.game.runFrames(1);
    scene.camera().FollowWolf(wolf, memory, true);
    ++frames;
  }
  EXPECT_EQ(memory.StartingSize, -1);
  EXPECT_LT(std::fabs(scene.view().orthographicSize() - 12), 0.2f);
  scene.camera().FollowWolf(wolf, memory, true);
  EXPECT_FLOAT_EQ(scene.view().orthographicSize(), 12) << "no more easing";
}

// --- the menu's glide -------------------------------------------------------------

TEST(GameCameraIntro, the_menu_opens_150_left_of_the_wolf_and_glides_to_it_in_two_and_a_half_seconds) {
  CameraScene scene(CameraScene::MenuModeOn);
  ASSERT_EQ(scene.mode().eGameModeState(), EGameModeState::Waiting);
  CameraFollowMemory memory;
  const WolfFraming wolf{{200, 0, 0}, 0};
  // Before the first touch the view keeps its starting size.
  const float placeX = 200 - 25 / kAspect + 25 * kAspect;
  // At the starting size of 25 the target is 200 - 14.06 + 44.44 = 230.38, so the glide opens at
  // 80.38. The teleport flag is set so that easing does not blur the glide's own position.
  auto follow = [&] { scene.camera().FollowWolf(wolf, memory, true); };

  follow();
  // The first follow call stamps the glide's start time. It must not be written again, or the
  // glide would begin anew with each call.
  const float start = memory.StartTimeIntro;
  EXPECT_GE(start, 0);
  EXPECT_NEAR(scene.rig().position().x, placeX - 150, 1e-3f);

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
  scene.camera().FollowWolf({{200, 0, 0}, 0}, memory, true);
  EXPECT_FALSE(memory.bPlayingIntro);
  EXPECT_NEAR(scene.rig().position().x, 200 - 25 / kAspect + 25 * kAspect, 1e-3f);
  EXPECT_EQ(scene.mode().eGameModeState(), EGameModeState::Waiting) << "nothing started the run";
}

// --- the shake ----------------------------------------------------------------------

TEST(CameraShake, jolts_the_camera_every_frame_until_its_time_is_spent) {
  CameraScene scene;
  const CameraShake& shake = *scene.camera().getComponent<CameraShake>();
  engine::sendEvent(scene.camera().gameObject(), &StartShakeReceiver::StartShake, 0.1f);
  EXPECT_FLOAT_EQ(shake.TimeLeft(), 0.1f);

  scene.game.runFrames(1);
  // The time is read after the frame because the shake's waves were computed from that frame's
  // clock. The rig stood at x = 0 and y = 0 before, so its position is the jolt alone.
  const auto t = static_cast<float>(scene.game.engine().time().time());
  const engine::Vector3 jolted = scene.rig().position();
  EXPECT_NEAR(jolted.x, 0.05f * std::sin(50 * t), 1e-5f);
  EXPECT_NEAR(jolted.y, 0.05f * std::sin(49 * t) + 0.05f * std::cos(48 * t), 1e-5f);
  EXPECT_NEAR(shake.TimeLeft(), 0.1f - kFrame, 1e-6f);

  // Seven frames in all make 0.117 s, which is past the 0.1 s asked for.
  scene.game.runFrames(6);
  EXPECT_LE(shake.TimeLeft(), 0);
  // The resting place is recorded rather than assumed to be the origin, since the check is only
  // that a spent shake stops moving the camera.
  const engine::Vector3 settled = scene.rig().position();
  scene.game.runFrames(10);
  EXPECT_EQ(scene.rig().position(), settled) << "a spent shake moves nothing";
}

TEST(CameraShake, a_new_shake_replaces_the_time_left_of_the_one_under_way) {
  CameraScene scene;
  CameraShake& shake = *scene.camera().getComponent<CameraShake>();
  shake.StartShake(1);
  scene.game.runFrames(6);
  // About 0.9 s is still left here. Getting exactly 0.15 shows that the new time neither adds to
  // the old one nor gives way to the longer.
  shake.StartShake(0.15f);
  EXPECT_FLOAT_EQ(shake.TimeLeft(), 0.15f);
}

}  // namespace
}  // namespace game
