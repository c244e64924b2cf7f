#include "game/runner/ControllerRumble.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/app/GameSettings.h"

namespace game {

void ControllerRumble::onCreate() { m_Body = getComponent<engine::Rigidbody2D>(); }

void ControllerRumble::onFixedUpdate() {
  if (const engine::Rigidbody2D* body = m_Body.get()) m_FallSpeed = std::max(0.0f, -body->velocity().y);
}

void ControllerRumble::onUpdate() {
  if (m_LandingFallSpeed && *m_LandingFallSpeed > kHardLandingFallSpeed) Play(kHardLanding);
  m_LandingFallSpeed.reset();
}

void ControllerRumble::OnCrash(ShuttlePawn& /*pawn*/) {
  // A crash is a landing too: it shakes once, as a crash.
  m_LandingFallSpeed.reset();
  Play(kCrash);
}

void ControllerRumble::OnFeverStart(ShuttlePawn& /*pawn*/) { Play(kFever); }

// The pawn may tell a crash right after the landing: the hard landing waits
// for the frame's update, so that a crash does not shake twice.
void ControllerRumble::OnGroundStart() { m_LandingFallSpeed = m_FallSpeed; }

void ControllerRumble::Play(Shake shake) {
  engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input || input->lastInputDevice() != engine::InputDevice::Controller || !GameSettings(engine()).IsRumbleOn()) return;
  input->rumble(shake.Strength, shake.Seconds);
}

}  // namespace game
