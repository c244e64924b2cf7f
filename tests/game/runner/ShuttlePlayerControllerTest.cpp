/*
 * Drives the player's wolf on flat ground with a simulated finger and checks what its controller
 * does to the physics body: the pull of a press, pauses, the lowest speed, the brake at high
 * altitude, turning, cloud touches and pickups. PlayerOnFlatGround builds the world, releases the
 * wolf and lets it settle; the tests then set position and velocity by hand and run single frames.
 * Forces are measured as the difference between two runs from the same state, which cancels
 * gravity and drag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/PrimitiveColliders.h"
#include "game/runner/RunEvents.h"
#include "game/runner/RunnerTestSupport.h"
#include "game/runner/WolfPress.h"

namespace game {
namespace {

using runner_test::RunnerWorld;
using runner_test::kStepSeconds;
using FlatGround = runner_test::RegularHills<100, 0>;

// The player's wolf released on flat ground.
class PlayerOnFlatGround : public RunnerWorld {
 public:
  explicit PlayerOnFlatGround(bool bListenToPlayerInput = true) {
    build<FlatGround>(bListenToPlayerInput);
    frames(30);
    release();
    frames(10);
  }

  // Holds the wolf at a height for a frame, still.
  void holdAt(float y) {
    // Keeps x and stops the wolf, so that it hardly drifts from y during the one frame in which
    // its height is judged.
    body().setPosition({body().position().x, y});
    body().setVelocity({0, 0});
    frames(1);
  }
  // The vertical speed one step after the wolf was put at y, running level.
  float verticalSpeedChangeAt(float y) {
    body().setPosition({body().position().x, y});
    // The vertical speed starts at 0, so what is read after the step is the change itself. The 20
    // forward stays clear of the minimum speed, which would otherwise alter the velocity.
    body().setVelocity({20, 0});
    frames(1);
    return body().velocity().y;
  }
};

TEST(CloudLine, every_crossing_from_below_to_above_the_line_plus_2_is_a_touch_while_input_counts) {
  struct Case {
    const char* name;
    bool bListening;
    std::vector<float> heights;
    int touches;
  };
  // The height to pass is 42. Bobbing goes 30, 42.5, 41.5, 42.5, 41.5, 42.5, which is three upward
  // crossings, while 41.9 is none.
  const float line = 40 + 2;
  const Case cases[] = {
      {"one crossing, staying above", true, {30, line + 1, line + 5, line + 10}, 1},
      {"bobbing across the line", true, {30, line + 0.5f, line - 0.5f, line + 0.5f, line - 0.5f, line + 0.5f}, 3},
      {"up to the line, not above", true, {30, line - 0.1f, 30}, 0},
      {"input not counting", false, {30, line + 1, 30, line + 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerOnFlatGround run(c.bListening);
    for (float y : c.heights) run.holdAt(y);
    EXPECT_EQ(run.controller().Pawn()->Counts().NbTouchCloud, c.touches);
  }
}

TEST(Press, a_held_finger_pulls_the_wolf_down_with_the_press_force_while_input_counts) {
  struct Case {
    const char* name;
    bool bListening, bHeld, bOverInterface, bIgnoreInput;
    bool bPressed;
  };
  // Only the first row meets all the conditions; each other row breaks a single one, so a failure
  // names the condition that was missed.
  const Case cases[] = {
      {"held", true, true, false, false, true},
      {"not held", true, false, false, false, false},
      {"held over a button", true, true, true, false, false},
      {"held while input is ignored", true, true, false, true, false},
      {"held while the game does not listen", false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerOnFlatGround run(c.bListening);
    run.input.setInterfaceHitTest([&c](engine::Vector2) { return c.bOverInterface; });
    run.controller().Touch().bIgnoreInput(c.bIgnoreInput);
    // Measured before the finger goes down, so that subtracting it leaves only what the press
    // adds.
    const float freeFall = run.verticalSpeedChangeAt(30);
    if (c.bHeld) run.input.press({10, 10});
    const float change = run.verticalSpeedChangeAt(30);
    const ShuttlePlayerController& controller = run.controller();
    const float step = static_cast<float>(kStepSeconds);
    const float force = controller.ForceOnPress() * game::kForceScale * step;
    // The body's drag damps the step's change of speed as it damps the rest.
    const float damping = 1 / (1 + step * run.body().linearDrag());
    // The step enters twice: once in the force above and once here, where a force acting for one
    // step changes the speed by force * step / mass. The force is signed and its pull is downward,
    // so it is negative.
    const float pull = force * step / run.body().mass() * damping;
    EXPECT_NEAR(change - freeFall, c.bPressed ? pull : 0, 1e-3);
  }
}

TEST(Press, a_press_pulls_the_wolf_down_in_the_very_frame_it_is_read) {
  PlayerOnFlatGround run;
  const float freeFall = run.verticalSpeedChangeAt(30);
  // The finger goes down, and the frame that reads it steps the physics once.
  run.input.press({10, 10});
  const float change = run.verticalSpeedChangeAt(30);
  EXPECT_TRUE(run.controller().Touch().bTouchPressed());
  EXPECT_LT(change - freeFall, -0.5f);
  // And the frame that reads the finger lifted no longer pulls.
  run.input.release();
  EXPECT_NEAR(run.verticalSpeedChangeAt(30), freeFall, 1e-3);
}

TEST(Press, a_finger_held_through_a_resume_presses_only_once_lifted_and_put_down_again) {
  PlayerOnFlatGround run;
  run.input.press({10, 10});
  run.frames(1);
  ASSERT_TRUE(run.controller().Touch().bTouchPressed());
  run.controller().Pause(EControllerPauseReason::PauseButton);
  run.frames(1);
  run.controller().Unpause(EControllerPauseReason::PauseButton);
  run.frames(3);
  EXPECT_FALSE(run.controller().Touch().bTouchPressed());
  // The lifted finger needs a frame of its own to be read; pressing again at once could pass for
  // the same long hold.
  run.input.release();
  run.frames(1);
  run.input.press({10, 10});
  run.frames(1);
  EXPECT_TRUE(run.controller().Touch().bTouchPressed());
}

TEST(Pause, the_velocity_at_the_pause_that_stopped_the_wolf_is_given_back_when_the_last_reason_goes) {
  PlayerOnFlatGround run;
  run.body().setPosition({run.body().position().x, 30});
  run.body().setVelocity({17, 6});
  run.controller().Pause(EControllerPauseReason::PauseButton);
  run.frames(1);
  const engine::Vector2 stoppedAt = run.body().position();
  run.frames(5);
  EXPECT_EQ(run.body().position(), stoppedAt) << "a paused wolf stays in the air where it stopped";
  // Spoils the velocity during the pause, so the 17 and 6 found at the end can only come from what
  // the first pause kept.
  run.body().setVelocity({3, -2});
  // A second reason does not take the velocity again.
  run.controller().Pause(EControllerPauseReason::TouchHelper);
  // One reason is still there, so the wolf must stay immobilized.
  run.controller().Unpause(EControllerPauseReason::PauseButton);
  EXPECT_TRUE(run.pawn().bImmobilized());
  run.controller().Unpause(EControllerPauseReason::TouchHelper);
  EXPECT_FALSE(run.pawn().bImmobilized());
  EXPECT_EQ(run.body().velocity(), (engine::Vector2{17, 6}));
}

TEST(MinimumSpeed, the_wolf_never_runs_slower_than_10_while_input_counts_and_6_otherwise) {
  for (const bool bListening : {true, false}) {
    SCOPED_TRACE(bListening ? "input counts" : "input does not count");
    PlayerOnFlatGround run(bListening);
    // Starts below both floors, so one frame has to lift it to the one that applies.
    run.body().setVelocity({1, 0});
    run.frames(1);
    EXPECT_NEAR(run.body().velocity().x, bListening ? 10 : 6, 0.1f);
  }
}

TEST(AltitudeBrake, above_the_ceiling_a_climb_is_braked_and_a_fall_is_not) {
  PlayerOnFlatGround run;
  const float ceiling = run.controller().AltitudeMax();
  // Returns only the change in vertical speed. Two calls with the same vy differ just by what the
  // altitude adds.
  const auto verticalChange = [&run](float y, float vy) {
    run.body().setPosition({run.body().position().x, y});
    run.body().setVelocity({20, vy});
    run.frames(1);
    return run.body().velocity().y - vy;
  };
  const float brake = ShuttlePlayerController::kAltitudeBrakeForce * game::kForceScale *
                      static_cast<float>(kStepSeconds * kStepSeconds) / run.body().mass();
  // Against the same climb or fall below the ceiling.
  EXPECT_NEAR(verticalChange(ceiling + 1, 5) - verticalChange(ceiling - 5, 5), brake, 1e-3);
  // The same height with a falling wolf shows no difference, so the direction of travel matters as
  // well as the altitude.
  EXPECT_NEAR(verticalChange(ceiling + 1, -5) - verticalChange(ceiling - 5, -5), 0, 1e-3);
}

TEST(Orientation, the_wolf_turns_half_way_to_its_direction_of_travel_each_frame) {
  PlayerOnFlatGround run;
  run.body().setPosition({run.body().position().x, 30});
  engine::Transform& wolf = run.pawn().GetTransform();
  wolf.setRotation(0);
  run.body().setVelocity({10, 10});
  // Called directly, without a frame, so physics cannot change the velocity in between. The
  // velocity (10, 10) points to 45 degrees: from 0 the first call gives 22.5, and half of the
  // remaining 22.5 gives 33.75.
  run.controller().OnSetOrientation();
  EXPECT_NEAR(wolf.rotation(), 22.5f, 1e-3);
  run.controller().OnSetOrientation();
  EXPECT_NEAR(wolf.rotation(), 33.75f, 1e-3);
  // The short way round: from 170 towards -170 goes through 180.
  wolf.setRotation(170);
  // This velocity points to -170 degrees, 20 degrees from 170 the short way, so half of the turn
  // ends at 180.
  run.body().setVelocity({-10, -1.7632698f});
  run.controller().OnSetOrientation();
  // The remainder folds whole turns away, so 180 and -180 both pass.
  EXPECT_NEAR(std::remainder(wolf.rotation() - 180, 360.0f), 0, 1e-2);
}

// A thing to pick up: it hears who picked it.
class Pickup : public engine::Component, public OnPickedUpReceiver {
 public:
  ShuttlePlayerController* pickedBy = nullptr;
  void OnPickedUp(ShuttlePlayerController& controller) override { pickedBy = &controller; }
};

TEST(Pickups, what_the_wolf_runs_into_hears_it_was_picked_up_by_the_player) {
  PlayerOnFlatGround run;
  engine::GameObject& star = run.engine.world().createObject("Star");
  star.transform().setPosition(run.body().position() + engine::Vector2{8, 0});
  auto& pickup = star.addComponent<Pickup>();
  // As a trigger the star reports the contact without stopping the wolf.
  star.addComponent<engine::CircleCollider2D>(engine::CircleDef{.radius = 1}, engine::ColliderDef{.isTrigger = true});
  // Long enough for the wolf, which never runs slower than 10, to reach a star placed 8 units
  // ahead.
  run.frames(60);
  EXPECT_EQ(pickup.pickedBy, &run.controller());
}

}  // namespace
}  // namespace game
