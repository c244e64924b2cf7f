/*
 * Compares the pawn's ground contact with the remembered playing state each frame, and calls the
 * emitter only when they differ; a missing or immobilized pawn counts as off the ground.
 */
#include "game/runner/TrailOnGroundParticle.h"

#include "engine/render/ParticleEmitter.h"
#include "game/runner/ShuttlePawn.h"

namespace game {

void TrailOnGroundParticle::onCreate() { m_ParticleSystem = getComponent<engine::ParticleEmitter>(); }

void TrailOnGroundParticle::onUpdate() {
  const ShuttlePawn* pawn = m_Pawn.get();
  if (!pawn || pawn->bImmobilized()) {
    if (m_IsPlaying) Play(false);
    return;
  }
  if (pawn->bOnGround() != m_IsPlaying) Play(pawn->bOnGround());
}

void TrailOnGroundParticle::Play(bool bPlay) {
  if (engine::ParticleEmitter* emitter = m_ParticleSystem.get()) {
    if (bPlay) {
      emitter->play();
    } else {
      emitter->stop();
    }
  }
  // Recorded even without an emitter, so onUpdate doesn't retry every frame.
  m_IsPlaying = bPlay;
}

void TrailOnGroundParticle::SetColor(engine::Color color) {
  if (engine::ParticleEmitter* emitter = m_ParticleSystem.get()) emitter->setStartColor(color);
}

}  // namespace game
