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

// Powder thrown up behind the wolf's paws exactly while it slides on the
// ground (the emitter on the component's own object); nothing while the wolf
// stands still.
class TrailOnGroundParticle : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::WolfEffects); }

  explicit TrailOnGroundParticle(ShuttlePawn* pawn) : m_Pawn(pawn) {}

  void SetColor(engine::Color color);
  bool IsPlaying() const { return m_IsPlaying; }

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  void Play(bool bPlay);

  engine::Ref<ShuttlePawn> m_Pawn;
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  bool m_IsPlaying = false;
};

}  // namespace game
