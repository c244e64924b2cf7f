#pragma once

#include "engine/core/Math.h"

namespace game {

// Forces are given per unit of the physics step, a hundredth of a second.
inline constexpr float kForceScale = 100;

// The press as one physics step sees it.
struct PressInput {
  bool bListening = false;  // the player's input counts: the run is under way
  bool bPressing = false;   // the touch holds the wolf down (WolfTouch::bPressing)
  float ForceOnPress = 0;   // the vertical force of the press, negative: down
  float FixedDeltaTime = 0; // the physics step's length
};

// What one physics step of the press does to the player's wolf.
struct PressStep {
  bool bPressed = false;  // the wolf is pressed down, as its animation shows
  engine::Vector2 Force;  // on the wolf's body for this step; none unpressed
};

// The force a held press puts on the wolf's body over a physics step; what
// the wolf's flight is predicted with, as well.
engine::Vector2 PressForce(float forceOnPress, float fixedDeltaTime);

// Whether this step presses the wolf, and with what force. Nothing but its
// input decides it.
PressStep StepPress(const PressInput& press);

}  // namespace game
