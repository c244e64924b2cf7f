/*
 * Brings the transitions below this object into line with a named UI state. UpdateTransition
 * records the state and starts two delayed routines, one that hides and one that shows, over the
 * list gathered in onCreate. What its conditions refuse waits in a second list, which onUpdate
 * polls.
 */
#include "game/ui/pages/UITransitionManager.h"

#include "engine/core/GameObject.h"

namespace game {

void UITransitionManager::onCreate() {
  std::vector<UITransition*> found;
  // The search starts at the children, so a transition on the manager's own object is not
  // collected through it.
  for (const engine::GameObject* child : gameObject().children()) child->collectComponentsInChildren(found);
  m_Transitions.assign(found.begin(), found.end());
}

void UITransitionManager::UpdateTransition(const std::string& state, float durationShow, float delayBeforeShow,
                                           float durationHide, float delayBeforeHide) {
  m_UIState = state;
  // Entries held back for the previous state must go, because onUpdate shows them without looking
  // at the state again.
  m_TransitionsThatNeedShowing.clear();
  startRoutine(HideTransitions(state, durationHide, delayBeforeHide));
  startRoutine(ShowTransitions(state, durationShow, delayBeforeShow));
}

// The state is taken by value, since the routine resumes after the caller's string may be gone.
engine::Routine UITransitionManager::HideTransitions(std::string state, float duration, float delay) {
  co_await engine::WaitForUnscaledSeconds{delay};
  for (const auto& held : m_Transitions) {
    UITransition* transition = held.get();
    if (!transition || !transition->bAllowAutoTransition() || !transition->gameObject().activeSelf()) continue;
    // A state asked for since may want it: the latest state has the last word.
    if (transition->IsVisibleInState(state) || transition->IsVisibleInState(m_UIState)) continue;
    transition->Duration(duration);
    transition->Hide();
  }
}

engine::Routine UITransitionManager::ShowTransitions(std::string state, float duration, float delay) {
  co_await engine::WaitForUnscaledSeconds{delay};
  for (const auto& held : m_Transitions) {
    UITransition* transition = held.get();
    if (!transition || !transition->bAllowAutoTransition() || transition->gameObject().activeSelf()) continue;
    // If Paused is followed by Playing within the delay, the older routine wakes with Paused while
    // m_UIState is Playing, and shows only what lists both.
    if (!transition->IsVisibleInState(state) || !transition->IsVisibleInState(m_UIState)) continue;
    if (transition->CanShow()) {
      transition->Duration(duration);
      transition->Show();
    } else {
      m_TransitionsThatNeedShowing.push_back(held);
    }
  }
}

void UITransitionManager::onUpdate() {
  // The index advances only past an entry that stays; after an erase the next one has moved into
  // the same slot.
  for (std::size_t i = 0; i < m_TransitionsThatNeedShowing.size();) {
    UITransition* transition = m_TransitionsThatNeedShowing[i].get();
    if (!transition) {
      m_TransitionsThatNeedShowing.erase(m_TransitionsThatNeedShowing.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (transition->CanShow()) {
      m_TransitionsThatNeedShowing.erase(m_TransitionsThatNeedShowing.begin() + static_cast<std::ptrdiff_t>(i));
      transition->Show();
    } else {
      ++i;
    }
  }
}

}  // namespace game
