/*
 * Checks the camera's measured screen bounds, its reset, its black start, its link to the
 * background, and the shake. Most tests build a CameraScene, whose constructor has already run one
 * frame, then move the rig or resize the view by hand and run frames to see what GameCamera
 * measured. Bounds and displacement are values kept from the last measurement, so a test must run
 * a frame, or call Reset, before it expects new ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/scenery/Background.h"
#include "game/support/RunScene.h"
#include "game/view/CameraFade.h"
#include "game/view/CameraScene.h"
#include "game/view/CameraShake.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

using game_test::CameraScene;
using game_test::kAspect;
using game_test::kFrame;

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
  // The orthographic size is half the height: size 20 around y = 5 spans -15 to 25, and half the
  // width is 20 * 16/9, about 35.56, around x = 30.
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
  scene.game.runFrames(1);
  // The bounds were last measured at the origin. Were this move measured, every edge would shift
  // by 500.
  scene.rig().setPosition({500, 500, -100});
  scene.game.runFrames(1);
  ExpectBounds(scene.camera(), {-10 * kAspect, -10, 20 * kAspect, 20});
}

TEST(GameCameraReset, puts_the_view_back_at_the_start_and_measures_it_at_once) {
  CameraScene scene;
  scene.rig().setPosition({250, 40, -100});
  scene.view().setOrthographicSize(31);
  scene.game.runFrames(1);
  // No frame runs after this second move, so Reset meets a rig that has left its last measured
  // place. It has to clear the displacement and also take the new position as the base for the
  // next frame, or that frame would report a move of (-260, -40).
  scene.rig().setPosition({260, 40, -100});

  scene.camera().Reset();
  EXPECT_EQ(scene.rig().position(), (engine::Vector3{0, 0, -100}));
  EXPECT_EQ(scene.view().orthographicSize(), 10);
  EXPECT_EQ(scene.camera().DeltaPosition(), (engine::Vector3{}));
  ExpectBounds(scene.camera(), {-10 * kAspect, -10, 20 * kAspect, 20});
  scene.game.runFrames(1);
  EXPECT_EQ(scene.camera().DeltaPosition(), (engine::Vector3{})) << "the jump back is no move";
}

TEST(GameCameraStart, the_screen_is_black_from_the_first_frame_until_a_mode_fades_it_in) {
  CameraScene scene;  // the recording mode never fades in
  EXPECT_EQ(CameraFade::Singleton(scene.game.world())->Overlay().color, engine::Color::black());
}

TEST(GameCameraBackground, a_change_asked_of_the_camera_is_the_backgrounds_change) {
  game_test::RunScene scene(SceneNames::TimeRun);
  Background& background = *Background::Instance(scene.game.world());
  ASSERT_FALSE(background.IsChanging());
  GameCamera::Singleton(scene.game.world())->ChangeBackground(false);
  EXPECT_TRUE(background.IsChanging()) << "the timed change is under way";
}

// --- the shake ----------------------------------------------------------------------

TEST(CameraShake, jolts_the_camera_every_frame_until_its_time_is_spent) {
  CameraScene scene;
  const CameraShake& shake = *scene.camera().getComponent<CameraShake>();
  engine::sendEvent(scene.camera().gameObject(), &StartShakeReceiver::StartShake, 0.1f);
  EXPECT_FLOAT_EQ(shake.TimeLeft(), 0.1f);

  scene.game.runFrames(1);
  // The time is read after the frame, because the expected offsets are functions of the clock in
  // that same frame. The rig started at x = 0 and y = 0, so its position is the offset itself.
  const auto t = static_cast<float>(scene.game.engine().time().time());
  const engine::Vector3 jolted = scene.rig().position();
  EXPECT_NEAR(jolted.x, 0.05f * std::sin(50 * t), 1e-5f);
  EXPECT_NEAR(jolted.y, 0.05f * std::sin(49 * t) + 0.05f * std::cos(48 * t), 1e-5f);
  EXPECT_NEAR(shake.TimeLeft(), 0.1f - kFrame, 1e-6f);

  // 0.1 s is six frames of 1/60 s. These six come after the one above, so the time is spent even
  // if rounding leaves a sliver after the sixth.
  scene.game.runFrames(6);
  EXPECT_LE(shake.TimeLeft(), 0);
  const engine::Vector3 settled = scene.rig().position();
  scene.game.runFrames(10);
  EXPECT_EQ(scene.rig().position(), settled) << "a spent shake moves nothing";
}

TEST(CameraShake, a_new_shake_replaces_the_time_left_of_the_one_under_way) {
  CameraScene scene;
  CameraShake& shake = *scene.camera().getComponent<CameraShake>();
  shake.StartShake(1);
  scene.game.runFrames(6);
  // About 0.9 s is left here. Expecting 0.15 rules out both keeping the longer time and adding the
  // two up.
  shake.StartShake(0.15f);
  EXPECT_FLOAT_EQ(shake.TimeLeft(), 0.15f);
}

}  // namespace
}  // namespace game
