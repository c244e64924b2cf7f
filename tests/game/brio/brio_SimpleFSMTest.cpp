/*
 * Drives the state stack of brio_SimpleFSM through push, pop, replace and update, and compares the
 * callbacks that fire, in order, with expected lines of text. The tests bring a machine to a
 * starting position with pushes, clear the log, do the operation under test and then read the log
 * again. States are told apart by address, and GetCurrentState() hands back the address of the
 * state that was pushed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/brio/ai/brio_SimpleFSM.h"

namespace game::Brio::AI {
namespace {

using State = brio_SimpleFSM::State;
using Calls = std::vector<std::string>;

// Named states that write their callbacks down as "A start (from s)",
// "A end (to none)", "A update"; a state of the test's own is "unnamed".
struct RecordedStates {
  Calls calls;
  State A, B, s;

  RecordedStates() {
    name(A, "A");
    name(B, "B");
    name(s, "s");
  }

  // Compares addresses, so a copy of A would come out as "unnamed".
  std::string nameOf(const State* state) const {
    if (!state) return "none";
    if (state == &A) return "A";
    if (state == &B) return "B";
    return state == &s ? "s" : "unnamed";
  }

 private:
  void name(State& state, const std::string& label) {
    // The callbacks hold this, so a RecordedStates must stay where it was built. The label is
    // captured by value because the parameter is gone once name() returns.
    state.OnStart = [this, label](State* previous) { calls.push_back(label + " start (from " + nameOf(previous) + ")"); };
    state.OnUpdate = [this, label] { calls.push_back(label + " update"); };
    state.OnEnd = [this, label](State* next) { calls.push_back(label + " end (to " + nameOf(next) + ")"); };
  }
};

TEST(SimpleFSM, a_push_ends_the_state_below_and_keeps_it_a_pop_starts_it_again) {
  brio_SimpleFSM fsm;
  RecordedStates states;
  fsm.PushState(states.A, false);
  states.calls.clear();

  fsm.PushState(states.s, false);
  EXPECT_EQ(states.calls, (Calls{"A end (to s)", "s start (from A)"}));
  EXPECT_EQ(fsm.GetCurrentState(), &states.s);

  states.calls.clear();
  fsm.PopState();
  EXPECT_EQ(states.calls, (Calls{"s end (to A)", "A start (from s)"}));
  EXPECT_EQ(fsm.GetCurrentState(), &states.A);

  states.calls.clear();
  fsm.PopState();
  // Nothing lies below A, so its end callback gets a null next state.
  EXPECT_EQ(states.calls, (Calls{"A end (to none)"}));
  EXPECT_EQ(fsm.GetCurrentState(), nullptr);
}

TEST(SimpleFSM, a_push_that_pops_all_states_leaves_only_the_new_one) {
  brio_SimpleFSM fsm;
  RecordedStates states;
  fsm.PushState(states.A, false);
  fsm.PushState(states.B, false);
  states.calls.clear();

  fsm.PushState(states.s, true);
  // A gets no second end call: it was already ended when B went on top of it.
  EXPECT_EQ(states.calls, (Calls{"B end (to s)", "s start (from B)"}));
  states.calls.clear();
  fsm.PopState();
  EXPECT_EQ(states.calls, (Calls{"s end (to none)"}));
  EXPECT_EQ(fsm.GetCurrentState(), nullptr);
}

TEST(SimpleFSM, a_replace_removes_the_current_state) {
  brio_SimpleFSM fsm;
  RecordedStates states;
  fsm.ReplaceState(states.A);
  // With nothing to remove, a replace acts as a first push.
  EXPECT_EQ(states.calls, (Calls{"A start (from none)"}));

  fsm.PushState(states.B, false);
  states.calls.clear();
  fsm.ReplaceState(states.s);
  EXPECT_EQ(states.calls, (Calls{"B end (to s)", "s start (from B)"}));
  states.calls.clear();
  fsm.PopState();
  // Only B was replaced. A stayed below and starts again.
  EXPECT_EQ(states.calls, (Calls{"s end (to A)", "A start (from s)"}));
}

TEST(SimpleFSM, update_reaches_the_top_state_only) {
  brio_SimpleFSM fsm;
  RecordedStates states;
  fsm.PushState(states.A, false);
  fsm.PushState(states.B, false);
  states.calls.clear();
  fsm.Update();
  EXPECT_EQ(states.calls, Calls{"B update"});
}

TEST(SimpleFSM, a_state_may_leave_any_callback_unset) {
  brio_SimpleFSM fsm;
  // An update with no state at all must pass quietly.
  fsm.Update();
  RecordedStates states;
  State silent;
  fsm.PushState(states.B, false);
  fsm.PushState(silent, false);
  states.calls.clear();
  fsm.Update();
  fsm.PopState();
  // The silent state leaves no line of its own, yet B is still told that it came from a state.
  EXPECT_EQ(states.calls, Calls{"B start (from unnamed)"});
}

TEST(SimpleFSM, a_pop_on_an_empty_stack_is_refused_with_an_error) {
  brio_SimpleFSM fsm;
  fsm.PopState();
  EXPECT_EQ(fsm.GetCurrentState(), nullptr);
  EXPECT_EQ(engine::Log::errorCount(), 1u);
}

}  // namespace
}  // namespace game::Brio::AI
