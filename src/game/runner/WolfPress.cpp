/*
 * Turns a held press into one physics step's force; with a step of 0.01, kForceScale makes the
 * factor exactly 1.
 */
#include "game/runner/WolfPress.h"

namespace game {

engine::Vector2 PressForce(float forceOnPress, float fixedDeltaTime) {
  return engine::Vector2{0, forceOnPress} * fixedDeltaTime * kForceScale;
}

PressStep StepPress(const PressInput& press) {
  if (!press.bListening || !press.bPressing) return {};
  return {.bPressed = true, .Force = PressForce(press.ForceOnPress, press.FixedDeltaTime)};
}

}  // namespace game
