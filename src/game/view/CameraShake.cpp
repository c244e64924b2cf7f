/*
 * Jolts the game camera for a given time: StartCameraShake sends the duration to the camera's
 * object, and CameraShake counts it down while adding a small wave to its position.
 */
#include "game/view/CameraShake.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Transform.h"
#include "game/app/ComfortSettings.h"
#include "game/view/GameCamera.h"

namespace game {

void StartCameraShake(engine::World& world, float seconds) {
  // A player who asked for less motion gets no jolts.
  if (ComfortSettings(world.engine()).IsMotionReduced()) return;
  if (GameCamera* camera = GameCamera::Singleton(world)) {
    engine::sendEvent(camera->gameObject(), &StartShakeReceiver::StartShake, seconds);
  }
}

void CameraShake::onUpdate() {
  if (m_TimeLeft <= 0) return;
  const engine::Time& time = engine().time();
  m_TimeLeft -= time.deltaTime();
  const double t = time.time();
  const auto wave = [t](float pace, double (*shape)(double)) { return kAmplitude * static_cast<float>(shape(pace * t)); };
  // Along x the jolt stays within 0.05; along y two waves add up, so it can come near 0.1.
  const engine::Vector3 jolt{wave(kWaveX, std::sin), wave(kWaveY1, std::sin) + wave(kWaveY2, std::cos), 0};
  transform().setPosition(transform().position() + jolt);
}

}  // namespace game
