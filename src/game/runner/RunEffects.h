#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/runner/RunEvents.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

// What the wolf's run sounds like (and, where given, looks like) at its
// moments: small components on the wolf that hear the pawn's events. Their
// sounds play only while sound effects are on; either part may be absent.
struct RunEffectParts {
  engine::Ref<engine::ParticleEmitter> ParticleSystem;
  engine::Ref<engine::AudioSource> AudioSource;
};

// Fever starts: a burst and a rising shimmer.
class FeverEffect : public engine::Component, public OnFeverStartReceiver {
 public:
  explicit FeverEffect(RunEffectParts parts) : m_ParticleSystem(parts.ParticleSystem), m_AudioSource(parts.AudioSource) {}
  void OnFeverStart(ShuttlePawn& pawn) override;

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

// A sweep: its swish starts as the wolf passes the bottom of the valley,
// before the take-off, and its burst comes with the take-off.
class SweepEffect : public engine::Component, public OnAboutToSweepReceiver, public OnSweepReceiver {
 public:
  explicit SweepEffect(RunEffectParts parts) : m_ParticleSystem(parts.ParticleSystem), m_AudioSource(parts.AudioSource) {}
  void OnAboutToSweep(ShuttlePawn& pawn) override;
  void OnSweep(ShuttlePawn& pawn) override;

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

// A crash: the camera jolts, snow flies and crunches. On the wolf, it starts
// at the wolf's crash.
class CrashEffect : public engine::Component, public OnCrashReceiver {
 public:
  static constexpr float kShakeSeconds = 0.15f;

  explicit CrashEffect(RunEffectParts parts) : m_ParticleSystem(parts.ParticleSystem), m_AudioSource(parts.AudioSource) {}
  void StartEffect();
  void OnCrash(ShuttlePawn& /*pawn*/) override { StartEffect(); }

 private:
  engine::Ref<engine::ParticleEmitter> m_ParticleSystem;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace game
