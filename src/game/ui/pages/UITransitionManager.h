#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/ui/pages/UITransition.h"

namespace game {

// A screen controller: it owns every UITransition below it and switches
// between named UI states ("Playing", "Paused", "Main"...). On a switch the
// transitions not visible in the new state hide and those visible show,
// each after its delay and over its duration, on the unscaled clock. A
// transition held back by its conditions is tried again every frame until
// it may show.
class UITransitionManager : public engine::Component {
 public:
  // Called by the controller whenever its UI state changes; seconds of the
  // unscaled clock. Earlier calls' routines still run at their own time,
  // with the state they were given, but never against the latest state: a
  // show still waiting when the state changed shows nothing the new state
  // hides (a pause in the first quarter second keeps the HUD away), and a
  // hide nothing it shows.
  void UpdateTransition(const std::string& state, float durationShow, float delayBeforeShow, float durationHide,
                        float delayBeforeHide);

  // The UI state last asked for (empty before the first), as the launcher's
  // report names the screen shown.
  const std::string& UIState() const { return m_UIState; }
  const std::vector<engine::Ref<UITransition>>& Transitions() const { return m_Transitions; }
  const std::vector<engine::Ref<UITransition>>& TransitionsThatNeedShowing() const {
    return m_TransitionsThatNeedShowing;
  }

 protected:
  // The set-up: collects the transitions below, inactive ones included. A
  // subclass that overrides it runs it first.
  void onCreate() override;
  // Shows the held-back transitions that may now show. A subclass that
  // overrides it runs it first.
  void onUpdate() override;

 private:
  engine::Routine HideTransitions(std::string state, float duration, float delay);
  engine::Routine ShowTransitions(std::string state, float duration, float delay);

  std::vector<engine::Ref<UITransition>> m_Transitions;
  std::vector<engine::Ref<UITransition>> m_TransitionsThatNeedShowing;
  std::string m_UIState;
};

}  // namespace game
