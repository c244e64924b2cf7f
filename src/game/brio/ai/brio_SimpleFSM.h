#pragma once

#include <functional>
#include <vector>

namespace game::Brio::AI {

// A stack of states, each with optional start, update and end callbacks: the
// interface controllers use it for their screens. A state pushed over another
// ends the one below without removing it; a pop starts the uncovered state
// again. States are owned by the caller and must outlive their time on the stack.
class brio_SimpleFSM {
 public:
  struct State {
    // The state that was on top before this one, or nullptr.
    std::function<void(State* previousState)> OnStart;
    std::function<void()> OnUpdate;
    // The state that comes on top after this one, or nullptr.
    std::function<void(State* nextState)> OnEnd;
  };

  // The top of the stack, or nullptr when it is empty.
  State* GetCurrentState() const { return m_StateStack.empty() ? nullptr : m_StateStack.back(); }
  void Update();

  // Ends the current state and puts state on top; with bPopAllStates the
  // stack is emptied first, else the ended state stays under the new one.
  void PushState(State& state, bool bPopAllStates);
  // Ends and removes the current state, then puts state on top.
  void ReplaceState(State& state);
  // Ends and removes the current state, and starts the one it uncovers.
  void PopState();

 private:
  void Start(State& state, State* previous);

  std::vector<State*> m_StateStack;
};

}  // namespace game::Brio::AI
