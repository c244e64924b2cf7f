/*
 * Answers the moments of the wolf's run with particles, sounds and camera shakes, and watches two
 * things that end by themselves: the howl's animation and one-shot effect objects. The event
 * receivers act once per event and keep no state of their own, while HowlingDone and PSEffect poll
 * at each update. Parts are held as references that are checked at each use, so an absent one is
 * passed over and the rest of the effect still happens.
 */
#include "game/runner/RunEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "game/audio/EffectSound.h"
#include "game/audio/SoundFxManager.h"
#include "game/runner/ShuttleController.h"
#include "game/view/CameraShake.h"

namespace game {
namespace {

// Checked at the moment of playing, not when the effect is built, because the reference may yield
// no emitter by then.
void PlayParticles(const engine::Ref<engine::ParticleEmitter>& particles) {
  if (engine::ParticleEmitter* emitter = particles.get()) emitter->play();
}

void PlaySound(const engine::Ref<engine::AudioSource>& sound) {
  if (engine::AudioSource* source = sound.get()) PlayEffectSound(*source);
}

}  // namespace

void FeverMode::onCreate() { m_ParticleSystem = getComponent<engine::ParticleEmitter>(); }

void FeverMode::onUpdate() {
  engine::ParticleEmitter* emitter = m_ParticleSystem.get();
  if (!emitter) return;
  emitter->setSortingLayerName("Ship");
  emitter->setSortingOrder(kSortingOrder);
}

void FeverMode::OnFeverStart(ShuttlePawn& /*pawn*/) {
  PlayParticles(m_ParticleSystem);
  StartCameraShake(world(), kShakeSeconds);
}

void FeverMode::OnFeverStop() {
  if (engine::ParticleEmitter* emitter = m_ParticleSystem.get()) emitter->stop();
}

void FeverEffect::OnFeverStart(ShuttlePawn& /*pawn*/) {
  PlayParticles(m_ParticleSystem);
  PlaySound(m_AudioSource);
}

void SweepEffect::OnAboutToSweep(ShuttlePawn& /*pawn*/) { PlaySound(m_AudioSource); }

void SweepEffect::OnSweep(ShuttlePawn& /*pawn*/) { PlayParticles(m_ParticleSystem); }

void CrashEffect::StartEffect() {
  StartCameraShake(world(), kShakeSeconds);
  PlayParticles(m_ParticleSystem);
  PlaySound(m_AudioSource);
  // A crash ends the stars' streak too: the next star starts the scale again.
  if (SoundFxManager* effects = SoundFxManager::Singleton(world())) effects->Stars().Break();
}

void SoftLanding::StartEffect() { PlayParticles(m_ParticleSystem); }

// Tells the controller once per howl. The animator can stay in the howl's state past its end, so
// the flag blocks repeats: at normalized times 0.6, 0.98, 1.02 and 1.05 only the third update
// tells. Leaving the state arms the flag for the next howl, so a howl cut short before time 1 is
// never told.
void HowlingDone::onUpdate() {
  const engine::Animator* animator = getComponent<engine::Animator>();
  if (!animator) return;
  if (animator->currentStateName() != kHowlState) {
    m_bToldThisHowl = false;
  } else if (!m_bToldThisHowl && animator->normalizedTime() >= 1) {
    m_bToldThisHowl = true;
    OnHowlingDone();
  }
}

void HowlingDone::OnHowlingDone() {
  if (ShuttleController* controller = m_ShuttleController.get()) controller->OnHowlingDone();
}

// An absent part counts as done, so an object with neither goes at its first update, and one with
// both waits for the longer of the two.
void PSEffect::onUpdate() {
  const auto* particles = getComponent<engine::ParticleEmitter>();
  const auto* sound = getComponent<engine::AudioSource>();
  const bool bParticlesDone = !particles || !particles->isAlive();
  const bool bSoundDone = !sound || !sound->isPlaying();
  if (bParticlesDone && bSoundDone) gameObject().destroy();
}

}  // namespace game
