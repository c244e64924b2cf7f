/*
 * Runs small sprite animators step by step and checks which state, clip frame and picture they
 * arrive at. Builder functions make the controllers, and the fixture puts a renderer and an
 * animator on one object, then moves the engine on in steps of 1/60 s. Parameters set between two
 * steps decide the transitions of the next one. The numbers of steps are chosen against the clips'
 * lengths, so a change to the step or to a frame rate moves the expected results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;
using Test = AnimatorCondition::Test;

constexpr double kFrame = 1.0 / 60.0;

// Sprites told apart by their texture.
std::vector<Sprite> frames(int count) {
  std::vector<Sprite> sprites;
  // Each sprite gets a texture object of its own; their contents are alike, so only the object
  // tells them apart. A count of 0 makes a clip without frames.
  for (int i = 0; i < count; ++i) sprites.push_back(Sprite::whole(Texture::filled(1, 1, {})));
  return sprites;
}

AnimatorState state(std::string name, int frameCount, float framesPerSecond = 10, bool bLoop = true) {
  return {std::move(name), {frames(frameCount), framesPerSecond, bLoop}};
}

// A runner's controller in miniature: a run cycle paced by "Speed", a jump
// while "bJump", a dive on "Dive" held past 0.5, and a "Howl" from anywhere.
AnimatorController runner() {
  AnimatorState run = state("Run", 4);
  // The pace of this clip is multiplied by "Speed", which starts at 1. The other states name no
  // parameter and play at their plain rate.
  run.speedParameter = "Speed";
  AnimatorController controller;
  controller.parameters = {{"Speed", AnimatorParameterType::Float, 1},
                           {"Dive", AnimatorParameterType::Float},
                           {"bJump", AnimatorParameterType::Bool},
                           {"Howl", AnimatorParameterType::Trigger}};
  AnimatorLayer body;
  // The order gives the indices that frameOf() takes: Run 0, Jump 1, Dive 2, Howl 3. The layer
  // starts in the first one.
  body.states = {run, state("Jump", 2, 10, false), state("Dive", 1), state("Howl", 3, 10, false)};
  // A condition with just a name asks for a bool or trigger to be set; IsGreater and IsLess
  // compare with the number given. No transition leads out of "Howl", so a test that enters it
  // stays there.
  body.transitions = {
      {"Run", "Jump", {{"bJump"}}},
      {"Jump", "Run", {{"bJump", Test::IsNotSet}}},
      {"Jump", "Dive", {{"Dive", Test::IsGreater, 0.5f}}},
      {"Dive", "Jump", {{"Dive", Test::IsLess, 0.5f}}},
      {AnimatorTransition::kAnyState, "Howl", {{"Howl"}}},
  };
  controller.layers = {body};
  return controller;
}

class Animators : public ::testing::Test {
 protected:
  Animator& make(AnimatorController controller) {
    // Kept by the fixture too, so that frameOf() can look up the very sprites that the animator
    // plays.
    m_Controller = std::make_shared<const AnimatorController>(std::move(controller));
    renderer = &wolf.addComponent<SpriteRenderer>();
    animator = &wolf.addComponent<Animator>(m_Controller);
    return *animator;
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }
  const Sprite& frameOf(int layer, int state, int frame) const {
    return m_Controller->layers[layer].states[state].clip.frames[frame];
  }
  bool shows(const SpriteRenderer& target, const Sprite& sprite) const {
    return target.sprite().texture() == sprite.texture();
  }

  // Must come before wolf, which is a reference to an object created in this engine's world.
  Engine engine;
  GameObject& wolf = engine.world().createObject("Wolf");
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;

 private:
  std::shared_ptr<const AnimatorController> m_Controller;
};

// --- parameters ---------------------------------------------------------------

TEST_F(Animators, parameters_start_at_their_defaults_and_keep_what_is_set) {
  make(runner());
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1);
  EXPECT_FALSE(animator->getBool("bJump"));
  animator->setFloat("Speed", 42);
  animator->setBool("bJump", true);
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 42);
  EXPECT_TRUE(animator->getBool("bJump"));
}

TEST_F(Animators, an_unknown_or_mistyped_parameter_is_warned_about_once_and_changes_nothing) {
  make(runner());
  std::vector<std::string> warnings;
  Log::setListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // "Sped" is not declared at all, while "Speed" is declared as a float and set here as a bool.
  // Three wrong calls give two warnings, since the second call for "Sped" repeats one already
  // given.
  animator->setFloat("Sped", 3);
  animator->setFloat("Sped", 4);
  animator->setBool("Speed", true);
  // The listener refers to the local vector, so it has to be removed before the test returns.
  Log::setListener({});
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1);
  EXPECT_EQ(warnings, (std::vector<std::string>{"Animator: no float parameter \"Sped\" on \"Wolf\"",
                                                "Animator: no bool parameter \"Speed\" on \"Wolf\""}));
}

TEST_F(Animators, a_damped_float_eases_towards_its_target_without_passing_it) {
  make(runner());
  animator->setFloat("Speed", 10);
  float previous = 10;
  for (int frame = 0; frame < 60; ++frame) {
    // With a damping time of 0.1 s and steps of 1/60 s, the value has to fall in every step and
    // may not go below its target of 0.
    animator->setFloat("Speed", 0, 0.1f, static_cast<float>(kFrame));
    const float now = animator->getFloat("Speed");
    ASSERT_LT(now, previous) << "frame " << frame;
    ASSERT_GE(now, 0) << "frame " << frame;
    previous = now;
  }
  EXPECT_LT(previous, 0.01f);  // settled well within a second
}

TEST_F(Animators, a_damped_float_moves_a_part_of_the_way_each_step_and_jumps_without_a_damping_time) {
  make(runner());
  animator->setFloat("Speed", 0);
  animator->setFloat("Speed", 10, 0.1f, static_cast<float>(kFrame));
  const float afterOneStep = animator->getFloat("Speed");
  // The bounds are wide: they ask for some part of the way from 0 to 10 and do not fix a
  // particular curve.
  EXPECT_GT(afterOneStep, 0.2f);
  EXPECT_LT(afterOneStep, 5);
  // A damping time of 0 puts the value on its target at once.
  animator->setFloat("Speed", 3, 0, static_cast<float>(kFrame));
  EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 3);
}

// --- clips --------------------------------------------------------------------

TEST_F(Animators, the_first_frame_is_shown_before_the_first_drawing) {
  make(runner());
  // One step is 1/60 s, less than the 0.1 s that a clip frame lasts, so frame 0 is still showing.
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Run");
  EXPECT_EQ(animator->currentFrame(), 0);
  EXPECT_TRUE(shows(*renderer, frameOf(0, 0, 0)));
}

struct PaceCase {
  const char* name;
  float speed;
  int frames;
  int expectedFrame;
};

TEST(AnimatorPace, a_looping_clip_steps_at_its_pace_times_its_speed_parameter_and_wraps) {
  // Four frames at 10 per second: 0.1 s of clip time per frame.
  const PaceCase cases[] = {
      {"at speed 1, seven frames of 1/60 s reach the second frame", 1, 7, 1},
      {"at speed 1, 32 frames wrap past the fourth frame", 1, 32, 1},
      {"at speed 2 the clip runs twice as fast", 2, 7, 2},
      {"at speed 0 the clip stands still", 0, 32, 0},
  };
  // Seven steps are 0.117 s, which lies in frame 1. 32 steps are 0.533 s, less one round of 0.4 s
  // leaves 0.133 s, again frame 1. At speed 2 seven steps count as 0.233 s, which lies in frame 2.
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    GameObject& object = local.world().createObject("Runner");
    auto& target = object.addComponent<SpriteRenderer>();
    auto controller = std::make_shared<const AnimatorController>(runner());
    Animator& playing = object.addComponent<Animator>(controller);
    // Set before the first step, so that the whole run plays at this pace.
    playing.setFloat("Speed", c.speed);
    local.runFrame(kFrame);  // the start shows frame 0, then 1/60 s of clip
    // Counts from 1 because the step above is already the first.
    for (int i = 1; i < c.frames; ++i) local.runFrame(kFrame);
    EXPECT_EQ(playing.currentFrame(), c.expectedFrame);
    EXPECT_EQ(target.sprite().texture(), controller->layers[0].states[0].clip.frames[c.expectedFrame].texture());
  }
}

TEST_F(Animators, a_clip_that_does_not_loop_holds_its_last_frame) {
  make(runner());
  animator->setBool("bJump", true);
  runFrames(60);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_EQ(animator->currentFrame(), 1);
  // The normalized time goes on after the clip has ended: 60 steps are about 1 s, or close to 5
  // plays, although the frame stays on the last.
  EXPECT_GT(animator->normalizedTime(), 4);  // two frames at 10 per second: 0.2 s per play
  EXPECT_TRUE(shows(*renderer, frameOf(0, 1, 1)));
}

// --- transitions --------------------------------------------------------------

TEST_F(Animators, transitions_follow_bool_and_float_conditions_and_restart_the_clip) {
  make(runner());
  // Ten steps, 0.167 s, bring "Run" to its second frame, so frame 0 after the jump shows that the
  // new clip starts from its beginning.
  runFrames(10);
  animator->setBool("bJump", true);
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_EQ(animator->currentFrame(), 0);
  animator->setFloat("Dive", 0.5f);  // not above the threshold
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  animator->setFloat("Dive", 1);
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Dive");
  // "bJump" is still set, so the animator comes back to "Jump" and stays there instead of going on
  // to "Run".
  animator->setFloat("Dive", 0);
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  animator->setBool("bJump", false);
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(Animators, a_trigger_moves_out_of_any_state_once_and_is_cleared_by_the_move) {
  make(runner());
  animator->setBool("bJump", true);
  runFrames(2);
  animator->setTrigger("Howl");
  // getBool() reads triggers as well, and so shows whether one is still waiting.
  EXPECT_TRUE(animator->getBool("Howl"));
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Howl");
  EXPECT_FALSE(animator->getBool("Howl"));
  // The second frame lasts from 0.1 to 0.2 s. Nine steps are 0.15 s and the one below is still
  // inside it, so a restart would show as frame 0.
  runFrames(9);  // into the howl's second frame
  animator->setTrigger("Howl");  // already howling: the move is not taken and the trigger waits
  runFrames(1);
  EXPECT_EQ(animator->currentFrame(), 1) << "the howl did not restart";
  EXPECT_TRUE(animator->getBool("Howl"));
  animator->resetTrigger("Howl");
  EXPECT_FALSE(animator->getBool("Howl"));
}

TEST_F(Animators, a_transition_with_an_exit_time_waits_for_the_clip_to_play_that_far) {
  AnimatorController controller;
  controller.parameters = {{"Flash", AnimatorParameterType::Trigger}};
  AnimatorLayer layer;
  layer.states = {state("Idle", 1), state("Flash", 5, 10, false)};
  // The way back to "Idle" has no conditions, only an exit time: 1.0 means one full play of the
  // clip.
  layer.transitions = {{AnimatorTransition::kAnyState, "Flash", {{"Flash"}}}, {"Flash", "Idle", {}, 1.0f}};
  controller.layers = {layer};
  make(controller);
  runFrames(1);
  animator->setTrigger("Flash");
  runFrames(29);  // 0.47 s of a 0.5 s clip
  EXPECT_EQ(animator->currentStateName(), "Flash");
  // Three more steps pass the 0.5 s mark, the end of five frames at 10 per second.
  runFrames(3);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(Animators, a_transition_to_a_state_that_does_not_exist_is_left_out_with_an_error) {
  AnimatorController controller = runner();
  // First in the list, so a kept one would be taken before the move to "Jump".
  controller.layers[0].transitions.insert(controller.layers[0].transitions.begin(), {"Run", "Fly", {{"bJump"}}});
  const std::size_t errorsBefore = Log::errorCount();
  make(controller);
  // Counted before a single step has run: the bad transition is found when the animator is set up,
  // not when it would be taken.
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  animator->setBool("bJump", true);
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Jump");
}

TEST_F(Animators, a_disabled_animator_holds_its_frame) {
  make(runner());
  runFrames(1);
  animator->setEnabled(false);
  runFrames(30);
  EXPECT_EQ(animator->currentFrame(), 0);
  animator->setEnabled(true);
  // Seven enabled steps in all are 0.117 s, frame 1. Had the 30 disabled steps counted, 37 steps
  // would be 0.617 s, and less one round of 0.4 s that is frame 2.
  runFrames(6);
  EXPECT_EQ(animator->currentFrame(), 1);
}

// --- renderers ----------------------------------------------------------------

TEST_F(Animators, each_layer_drives_its_own_child_renderer_and_a_clip_without_frames_shows_nothing) {
  AnimatorController controller = runner();
  controller.parameters.push_back({"Fever", AnimatorParameterType::Trigger});
  AnimatorLayer glow;
  // This layer draws on the child of that name. The body layer names no object and draws on the
  // animator's own.
  glow.rendererObject = "Glow";
  // "Off" has no frames, which is how this layer shows nothing between two bursts.
  glow.states = {state("Off", 0), state("Burst", 3, 10, false)};
  glow.transitions = {{AnimatorTransition::kAnyState, "Burst", {{"Fever"}}}, {"Burst", "Off", {}, 1.0f}};
  controller.layers.push_back(glow);
  GameObject& glowObject = engine.world().createObject("Glow", &wolf);
  auto& glowRenderer = glowObject.addComponent<SpriteRenderer>();
  // A valid sprite to begin with, so that the empty one found after the first step must come from
  // the animator.
  glowRenderer.setSprite(Sprite::whole(Texture::filled(1, 1, {})));
  make(controller);
  runFrames(1);
  EXPECT_FALSE(glowRenderer.sprite().valid());
  EXPECT_TRUE(shows(*renderer, frameOf(0, 0, 0)));

  animator->setTrigger("Fever");
  runFrames(1);
  EXPECT_EQ(animator->currentStateName(1), "Burst");
  EXPECT_TRUE(shows(glowRenderer, frameOf(1, 1, 0)));
  EXPECT_EQ(animator->currentStateName(0), "Run") << "the body plays on";
  // Twenty steps are 0.33 s, longer than the 0.3 s of "Burst", so its exit time has sent the layer
  // back to "Off".
  runFrames(20);
  EXPECT_EQ(animator->currentStateName(1), "Off");
  EXPECT_FALSE(glowRenderer.sprite().valid());
}

}  // namespace
