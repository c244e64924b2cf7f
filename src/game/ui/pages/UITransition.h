#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/ui/pages/IUITransitionCondition.h"

namespace game {

// An object that its screen controller (a UITransitionManager above it)
// shows and hides as a unit when the screen's UI state changes: it is
// visible in the states it lists. Show() activates the object and animates
// it in over Duration seconds, Hide() animates it out and deactivates it,
// both on the unscaled clock; the base class does neither (UIFader and the
// sliders do). Conditions on the objects it considers can hold its showing
// back.
class UITransition : public engine::Component {
 public:
  struct Definition {
    std::vector<std::string> Transitions{};  // the UI states it is visible in
    bool bAllowAutoTransition = true;
    std::vector<engine::Ref<engine::GameObject>> GOToConsidereForConditional{};
    float Duration = 0;
  };

  UITransition() = default;
  explicit UITransition(Definition definition);

  virtual void Show() {}
  virtual void Hide() {}

  float Duration() const { return m_Definition.Duration; }
  void Duration(float seconds) { m_Definition.Duration = seconds; }
  bool bAllowAutoTransition() const { return m_Definition.bAllowAutoTransition; }
  bool IsVisibleInState(const std::string& state) const;
  // True unless one of its conditions says not yet (asked in order).
  bool CanShow();

 protected:
  // The set-up every subclass runs first when it is created.
  void onCreate() override { SetUp(); }
  void SetUp();

 private:
  // Its scene's settings; the duration is the one a show or hide is given.
  Definition m_Definition;
  std::vector<engine::Ref<engine::Component>> m_Conditions;  // each an IUITransitionCondition
  bool m_bSetUp = false;
};

}  // namespace game
