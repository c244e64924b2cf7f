#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"
#include "game/runner/RunEvents.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// On the player's wolf: the game controller in the player's hands shakes at
// a crash, at the start of a fever and at a hard landing, unless the player
// turned rumble off. Nothing happens when the player plays without one.
class ControllerRumble : public engine::Component,
                         public OnCrashReceiver,
                         public OnFeverStartReceiver,
                         public OnGroundStartReceiver {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::WolfEffects); }

  // How hard and how long each moment shakes.
  struct Shake {
    float Strength;
    double Seconds;
  };
  static constexpr Shake kCrash{0.8f, 0.25};
  static constexpr Shake kFever{0.5f, 0.4};
  static constexpr Shake kHardLanding{0.35f, 0.12};
  // A landing falling faster than this (m/s) is a hard one.
  static constexpr float kHardLandingFallSpeed = 22.0f;

  void OnCrash(ShuttlePawn& pawn) override;
  void OnFeverStart(ShuttlePawn& pawn) override;
  void OnGroundStart() override;

 protected:
  void onCreate() override;
  void onFixedUpdate() override;
  void onUpdate() override;

 private:
  void Play(Shake shake);

  engine::Ref<engine::Rigidbody2D> m_Body;
  // The wolf's fall speed at the last physics step: at the landing itself
  // the ground has already taken it.
  float m_FallSpeed = 0;
  // A landing told this frame, with the speed it fell at.
  std::optional<float> m_LandingFallSpeed;
};

}  // namespace game
