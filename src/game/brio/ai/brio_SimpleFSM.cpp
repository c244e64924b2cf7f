/*
 * Keeps a stack of state pointers and calls their callbacks on each change: the old top ends
 * first, then the new top starts, each told of the other.
 */
#include "game/brio/ai/brio_SimpleFSM.h"

#include "engine/core/Log.h"

namespace game::Brio::AI {
namespace {

void end(brio_SimpleFSM::State& state, brio_SimpleFSM::State* next) {
  if (state.OnEnd) state.OnEnd(next);
}

}  // namespace

void brio_SimpleFSM::Update() {
  State* current = GetCurrentState();
  if (current && current->OnUpdate) current->OnUpdate();
}

void brio_SimpleFSM::Start(State& state, State* previous) {
  m_StateStack.push_back(&state);
  if (state.OnStart) state.OnStart(previous);
}

void brio_SimpleFSM::PushState(State& state, bool bPopAllStates) {
  State* previous = GetCurrentState();
  if (previous) {
    // Here OnEnd runs with the old state still on the stack; ReplaceState and PopState remove it
    // first. States further down already ended when they were covered, so clearing calls nothing
    // more.
    end(*previous, &state);
    if (bPopAllStates) m_StateStack.clear();
  }
  Start(state, previous);
}

void brio_SimpleFSM::ReplaceState(State& state) {
  State* previous = GetCurrentState();
  if (previous) {
    m_StateStack.pop_back();
    end(*previous, &state);
  }
  Start(state, previous);
}

void brio_SimpleFSM::PopState() {
  State* previous = GetCurrentState();
  if (!previous) {
    engine::Log::error("brio_SimpleFSM: PopState on an empty stack");
    return;
  }
  m_StateStack.pop_back();
  State* next = GetCurrentState();
  end(*previous, next);
  // The uncovered state is already on the stack; Start would push it twice.
  if (next && next->OnStart) next->OnStart(previous);
}

}  // namespace game::Brio::AI
