/*
 * Drives a real engine by hand, a quarter second a frame, and checks what tweens report to their
 * callbacks and when they end. A shared fixture holds an engine, a tween system bound to it and a
 * log of callback names; most tests play a tween, run a few frames, then compare the last progress
 * or the log. The first frame after play shows progress 0, so n frames of a linear one-second
 * tween stand at (n - 1) * 0.25. The last test builds its own engine to check the order of tweens
 * and drawing.
 */
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Ease;
using engine::TweenClock;
using engine::TweenDef;

// A quarter of a second per frame: exact in binary, so progress reads plainly.
constexpr double kFrame = 0.25;

// Progress starts at -1 in most tests, a value no tween reports, so a step that never ran can be
// told from one that reported 0.
class TweenSystemTurns : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Declared after the engine because it is built from it; members are destroyed in reverse, so
  // the tweens go first.
  engine::TweenSystem tweens{engine};
  std::vector<std::string> calls;

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }

  // A linear one-second tween that writes down what it is told.
  TweenDef recordingTween(float* progress) {
    // The pointer is captured as it is, so the float must live for as long as frames are run. The
    // step writes no entry in the log; only update and complete do.
    return {.duration = 1.0f,
            .ease = Ease::Linear,
            .onStep = [progress](float p) { *progress = p; },
            .onUpdate = [this] { calls.push_back("update"); },
            .onComplete = [this] { calls.push_back("complete"); }};
  }
};

// Frame by frame the progress is 0, 0.25, 0.5, 0.75.
TEST_F(TweenSystemTurns, a_tween_shows_its_start_in_its_first_frame_and_moves_from_the_next) {
  float progress = -1;
  tweens.play(recordingTween(&progress));
  frames(1);
  EXPECT_FLOAT_EQ(progress, 0.0f);
  frames(1);
  EXPECT_FLOAT_EQ(progress, 0.25f);
  frames(2);
  EXPECT_FLOAT_EQ(progress, 0.75f);
}

TEST_F(TweenSystemTurns, callbacks_come_as_step_update_then_one_completion) {
  float progress = -1;
  const engine::TweenId id = tweens.play(recordingTween(&progress));
  // Progress runs 0, 0.25, 0.5, 0.75, 1 over the five frames. The frame that reaches 1 still sends
  // its update before the completion, which makes five updates and one completion.
  frames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "update", "update", "update", "complete"}));
  EXPECT_FLOAT_EQ(progress, 1.0f);
  EXPECT_FALSE(tweens.isPlaying(id));
  // Two more frames must add nothing to the six entries.
  frames(2);
  EXPECT_EQ(calls.size(), 6u);
}

TEST_F(TweenSystemTurns, a_delay_holds_every_callback_back_until_it_is_over) {
  float progress = -1;
  TweenDef def = recordingTween(&progress);
  def.delay = 0.5f;
  tweens.play(std::move(def));
  frames(2);  // 0 then 0.25 s
  // Still the starting -1: a waiting tween does not even report progress 0.
  EXPECT_FLOAT_EQ(progress, -1.0f);
  EXPECT_TRUE(calls.empty());
  frames(1);  // 0.5 s: the delay is over
  EXPECT_FLOAT_EQ(progress, 0.0f);
  // The delay is not counted as progress: from 0 in the third frame, four more frames of 0.25
  // reach 1.
  frames(4);
  EXPECT_FLOAT_EQ(progress, 1.0f);
  EXPECT_EQ(calls.back(), "complete");
}

TEST_F(TweenSystemTurns, stopping_leaves_the_value_where_it_stands_and_never_completes) {
  float progress = -1;
  const engine::TweenId id = tweens.play(recordingTween(&progress));
  // Leaves the tween at 0.5. The five frames after the stop would be enough to finish it if it
  // were still running.
  frames(3);
  tweens.stop(id);
  frames(5);
  EXPECT_FLOAT_EQ(progress, 0.5f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 0);
  EXPECT_FALSE(tweens.isPlaying(id));
}

TEST_F(TweenSystemTurns, stopping_with_completion_jumps_to_the_end_at_once) {
  float progress = -1;
  const engine::TweenId id = tweens.play(recordingTween(&progress));
  frames(2);
  // Drops the two updates of the frames already run, so that the log holds only what the stop
  // itself causes.
  calls.clear();
  tweens.stop(id, true);
  // Checked before another frame runs: the final step, update and completion all happen inside the
  // stop call.
  EXPECT_FLOAT_EQ(progress, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete"}));
  // Stopping an id that has already ended does nothing, so the completion cannot come twice.
  tweens.stop(id, true);
  frames(3);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenSystemTurns, a_zero_duration_tween_completes_in_its_first_frame) {
  float progress = -1;
  TweenDef def = recordingTween(&progress);
  def.duration = 0;
  tweens.play(std::move(def));
  frames(1);
  // With no duration there is no frame at progress 0: the one step goes straight to 1, with a
  // single update before the completion.
  EXPECT_FLOAT_EQ(progress, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "complete"}));
}

TEST_F(TweenSystemTurns, under_time_scale_0_only_unscaled_tweens_move) {
  float scaled = -1, unscaled = -1;
  tweens.play({.duration = 1.0f, .ease = Ease::Linear, .onStep = [&](float p) { scaled = p; }});
  tweens.play({.duration = 1.0f,
               .ease = Ease::Linear,
               .clock = TweenClock::Unscaled,
               .onStep = [&](float p) { unscaled = p; }});
  // Set before the first frame, so the scaled tween gets its opening step at 0 and then stays
  // there, while the unscaled one reaches 0, 0.25, 0.5.
  engine.time().setTimeScale(0);
  frames(3);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  engine.time().setTimeScale(1);
  frames(1);
  // The three frames at scale 0 left no time to catch up on: one normal frame moves it by 0.25
  // only.
  EXPECT_FLOAT_EQ(scaled, 0.25f);
}

TEST_F(TweenSystemTurns, scaled_tweens_follow_slow_motion) {
  float progress = -1;
  tweens.play({.duration = 1.0f, .ease = Ease::Linear, .onStep = [&](float p) { progress = p; }});
  engine.time().setTimeScale(0.5f);
  // Each frame is worth 0.125 s of scaled time, so the three frames show 0, 0.125 and 0.25.
  frames(3);
  EXPECT_FLOAT_EQ(progress, 0.25f);
}

TEST_F(TweenSystemTurns, the_ease_shapes_the_progress_handed_to_the_step) {
  float progress = -1;
  tweens.play({.duration = 1.0f, .ease = Ease::InQuad, .onStep = [&](float p) { progress = p; }});
  // The linear progress is 0.5 in the third frame, and squaring it gives 0.25. A linear tween
  // would show 0.5 here.
  frames(3);
  EXPECT_FLOAT_EQ(progress, 0.25f);
}

TEST_F(TweenSystemTurns, a_tween_of_a_destroyed_object_ends_without_calling_back) {
  engine::GameObject& object = engine.world().createObject("Panel");
  float progress = -1;
  TweenDef def = recordingTween(&progress);
  def.target = &object;
  const engine::TweenId id = tweens.play(std::move(def));
  frames(2);
  object.destroy();
  frames(1);  // destruction takes effect at the end of this frame
  // Cleared only after the frame in which the object goes, since the tween may still call back
  // during that frame.
  calls.clear();
  // Long enough for a surviving tween to move on and complete, which would show in the log.
  frames(4);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(tweens.isPlaying(id));
}

TEST_F(TweenSystemTurns, a_tween_owned_by_a_destroyed_component_ends_and_cannot_be_completed) {
  engine::GameObject& object = engine.world().createObject("Label");
  struct Owner : engine::Component {};
  Owner& owner = object.addComponent<Owner>();
  float progress = -1;
  TweenDef def = recordingTween(&progress);
  def.owner = &owner;
  const engine::TweenId id = tweens.play(std::move(def));
  frames(1);
  owner.destroy();
  frames(1);
  calls.clear();
  // Even an explicit request to complete must not call back once the owner is gone, as the
  // callbacks may refer to it.
  tweens.stop(id, true);
  frames(4);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenSystemTurns, a_completion_may_start_the_next_tween_which_shows_its_start_at_once) {
  float second = -1;
  // Adds a tween while the system is in the middle of its turn, so the system has to cope with its
  // collection growing during a callback.
  tweens.play({.duration = 0.5f, .ease = Ease::Linear, .onComplete = [&] {
                 tweens.play({.duration = 1.0f, .ease = Ease::Linear, .onStep = [&](float p) { second = p; }});
               }});
  frames(3);  // the first ends in the third frame
  // The new tween takes its opening step in the same frame its predecessor ended, so there is no
  // frame in between without a value.
  EXPECT_FLOAT_EQ(second, 0.0f);
  frames(1);
  EXPECT_FLOAT_EQ(second, 0.25f);
  EXPECT_EQ(tweens.playingCount(), 1u);
}

TEST_F(TweenSystemTurns, a_callback_may_stop_its_own_tween) {
  // Declared ahead of the play call because the callback captures it by reference; it is assigned
  // before the first frame runs the callback.
  engine::TweenId id;
  int updates = 0;
  id = tweens.play({.duration = 1.0f, .onUpdate = [&] {
                      ++updates;
                      // The completing stop runs this callback again, which calls stop a second
                      // time. That inner call must find the tween already ended, or the two would
                      // call each other without end.
                      tweens.stop(id, true);
                    }});
  frames(3);
  // The stop's own completion step runs the update once more, and no more after.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(tweens.playingCount(), 0u);
}

// A tween system registers itself with the engine it is built on, so a world finds its own tweens,
// and a world without any gets null.
TEST_F(TweenSystemTurns, the_tweens_are_their_engines_and_no_other_engines) {
  EXPECT_EQ(engine.world().service<engine::TweenSystem>(), &tweens);
  engine::Engine other;
  EXPECT_EQ(other.world().service<engine::TweenSystem>(), nullptr);
}

// Draws nothing; writes down, when its turn to draw comes, what a value reads.
class DrawnValueRecorder : public engine::EngineSystem {
 public:
  // Joins the engine on construction and leaves it on destruction, so the engine must outlive it.
  // The value is kept by reference and read at each draw, so it must outlive the recorder too.
  DrawnValueRecorder(engine::Engine& engine, const float& value) : m_Engine(engine), m_Value(value) {
    m_Engine.addSystem(*this);
  }
  ~DrawnValueRecorder() override { m_Engine.removeSystem(*this); }
  void onDraw() override { drawn.push_back(m_Value); }

  std::vector<float> drawn;

 private:
  engine::Engine& m_Engine;
  const float& m_Value;
};

TEST(TweenSystemOrder, a_drawing_system_made_before_the_tweens_still_draws_this_frames_values) {
  engine::Engine engine;
  float progress = -1;
  // Registered ahead of the tweens on purpose. If systems simply ran whole, one after another, it
  // would record -1, 0, 0.25, one frame behind.
  DrawnValueRecorder drawing(engine, progress);
  engine::TweenSystem tweens(engine);
  tweens.play({.duration = 1.0f, .ease = Ease::Linear, .onStep = [&](float p) { progress = p; }});
  for (int i = 0; i < 3; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(drawing.drawn, (std::vector<float>{0.0f, 0.25f, 0.5f}));
}

}  // namespace
