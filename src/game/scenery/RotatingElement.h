#pragma once

#include "engine/core/Component.h"

namespace game {

// A piece of scenery that tilts away, edge-on, while the background changes
// territory, and back once the new colours are in: a one-second turn (smooth
// step) about its horizontal axis. The change takes the elements one after
// the other, waiting the element's pause after each.
class RotatingElement : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 1;
  static constexpr float kHiddenTilt = 90;

  struct Definition {
    float PauseBeforeNextOnHiding = 0.025f;
    float PauseBeforeNextOnShowing = 0.025f;
  };

  RotatingElement() = default;
  explicit RotatingElement(Definition definition) : m_Definition(definition) {}

  // Both turns start from the other end: showing an element already shown
  // turns it up again from edge-on.
  void Hide(bool bImmediate);
  void Show(bool bImmediate);

  float PauseBeforeNextOnHiding() const { return m_Definition.PauseBeforeNextOnHiding; }
  float PauseBeforeNextOnShowing() const { return m_Definition.PauseBeforeNextOnShowing; }
  bool bShowing() const { return m_bShowing; }
  bool bAnimating() const { return m_bAnimating; }

 protected:
  void onUpdate() override;

 private:
  void StartTurn(bool bShowing, bool bImmediate);
  void ApplyTurn(float f);

  Definition m_Definition;
  bool m_bShowing = true;
  bool m_bAnimating = false;
  float m_StartTime = 0;
};

}  // namespace game
