#pragma once

#include "engine/core/Component.h"

namespace game {

// The event "StartShake": sent with a duration in seconds to the game
// camera's object (engine::sendEvent reaches its children too) by the effects
// that jolt the view — a fever start, a crash, a hard slow-down.
struct StartShakeReceiver {
  virtual ~StartShakeReceiver() = default;
  virtual void StartShake(float seconds) = 0;
};

// Asks the world's game camera for a shake of the given seconds ("StartShake"
// to its object and everything below it); nothing without a game camera, nor
// for a player who reduced motion.
void StartCameraShake(engine::World& world, float seconds);

// A short jitter of its own object. The offset is added each frame on top of
// wherever the object already is, and the follow step puts the view back in
// place, so a shake never leaves the camera off its wolf.
class CameraShake : public engine::Component, public StartShakeReceiver {
 public:
  // Reach of the jitter in world units, and its quick, slightly detuned waves.
  static constexpr float kAmplitude = 0.05f;
  static constexpr float kWaveX = 50;
  static constexpr float kWaveY1 = 49;
  static constexpr float kWaveY2 = 48;

  // A new shake replaces the time left of one under way; it does not add up.
  void StartShake(float seconds) override { m_TimeLeft = seconds; }
  float TimeLeft() const { return m_TimeLeft; }

 protected:
  void onUpdate() override;

 private:
  float m_TimeLeft = 0;
};

}  // namespace game
