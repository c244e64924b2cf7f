#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace Brio::FX {

// A named one-shot effect that is started again and again where it is
// wanted: the particle emitters and sound sources among its children, stopped
// until Play starts them all. Each copy keeps a slight detune of its own,
// drawn once from the cosmetic random numbers, so that the same effect heard
// from two copies is not the same.
class brio_SpecialFXManaged : public engine::Component {
 public:
  // The detune's range, as a share of the pitch: ±half of it.
  explicit brio_SpecialFXManaged(float pitchModulationRange = 0.4f) : m_PitchModulationRange(pitchModulationRange) {}

  // Restarts every emitter and, with bWithSound, every sound source.
  void Play(bool bWithSound);
  bool IsPlaying() const;

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  std::vector<engine::Ref<engine::ParticleEmitter>> m_ParticleSystems;
  std::vector<engine::Ref<engine::AudioSource>> m_AudioSources;
  float m_PitchModulationRange;
  // Each play is louder or softer by up to this many dB.
  static constexpr float kGainSpreadDb = 1.5f;
};

}  // namespace Brio::FX
