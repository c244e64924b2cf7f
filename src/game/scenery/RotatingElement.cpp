/*
 * Drives the tilt from a start time and a direction: StartTurn sets both with the opening pose,
 * and the update eases the tilt to the other end.
 */
#include "game/scenery/RotatingElement.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void RotatingElement::Hide(bool bImmediate) { StartTurn(false, bImmediate); }

void RotatingElement::Show(bool bImmediate) { StartTurn(true, bImmediate); }

void RotatingElement::StartTurn(bool bShowing, bool bImmediate) {
  m_bShowing = bShowing;
  m_bAnimating = true;
  m_StartTime = static_cast<float>(engine().time().time());
  if (bImmediate) {
    ApplyTurn(bShowing ? 0.0f : 1.0f);
    m_bAnimating = false;
  } else {
    // The turn always starts from the other end.
    ApplyTurn(bShowing ? 1.0f : 0.0f);
  }
}

void RotatingElement::onUpdate() {
  if (!m_bAnimating) return;
  const float elapsed = static_cast<float>(engine().time().time()) - m_StartTime;
  const float s = engine::smoothStep01(engine::clamp01(elapsed / kTurnSeconds));
  // The hidden share: 0 is upright, 1 edge-on, and 0.5, halfway through either turn, a tilt of 45.
  const float f = m_bShowing ? 1 - s : s;
  ApplyTurn(f);
  // The clamp holds s at exactly 1 once the time is up, so this exact comparison is met.
  if (f == (m_bShowing ? 0.0f : 1.0f)) m_bAnimating = false;
}

void RotatingElement::ApplyTurn(float f) { transform().setLocalTilt(f * kHiddenTilt); }

}  // namespace game
