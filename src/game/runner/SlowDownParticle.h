#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class ShuttlePawn;

// Snow sprayed under the player's finger while it presses the sliding wolf
// against a steep rise (the press brakes it there), with a small jolt of the
// camera every frame it lasts. On a child of the wolf's root; its emitter is
// on its own object, drawn behind the wolf.
class SlowDownParticle : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::WolfEffects); }

  // Rises steeper than this, in degrees, spray.
  static constexpr float kSteepRiseDegrees = 25;
  static constexpr float kShakeSeconds = 0.15f;
  static constexpr int kSortingOrder = -10;

  // How steeply the slope rises along its direction, in degrees above the
  // horizontal (below 0 on a descent).
  static float RiseDegrees(engine::Vector2 slopeDirection);

  void OnSlowDownStart();
  void OnSlowDownStop();

  bool bSpraying() const { return m_bWasPressingWhileUpHillLastFrame; }

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  bool IsPressingUphill() const;
  void FollowThePointer();

  engine::Ref<ShuttlePawn> m_Pawn;
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  bool m_bWasPressingWhileUpHillLastFrame = false;
};

}  // namespace game
