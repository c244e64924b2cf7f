#include "game/runner/RunEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "game/audio/GameMusic.h"
#include "game/view/CameraShake.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

void PlayParticles(const engine::Ref<engine::ParticleEmitter>& particles) {
  if (engine::ParticleEmitter* emitter = particles.get()) emitter->play();
}

void PlaySound(const engine::Ref<engine::AudioSource>& sound) {
  engine::AudioSource* source = sound.get();
  if (source && GameMusic::IsAudioEffectOn()) source->play();
}

}  // namespace

void FeverEffect::OnFeverStart(ShuttlePawn& /*pawn*/) {
  PlayParticles(m_ParticleSystem);
  PlaySound(m_AudioSource);
}

void SweepEffect::OnAboutToSweep(ShuttlePawn& /*pawn*/) { PlaySound(m_AudioSource); }

void SweepEffect::OnSweep(ShuttlePawn& /*pawn*/) { PlayParticles(m_ParticleSystem); }

void CrashEffect::StartEffect() {
  if (GameCamera* camera = GameCamera::Singleton()) {
    engine::sendEvent(camera->gameObject(), &StartShakeReceiver::StartShake, kShakeSeconds);
  }
  PlayParticles(m_ParticleSystem);
  PlaySound(m_AudioSource);
}

}  // namespace game
