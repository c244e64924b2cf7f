/*
 * Gathers the emitters and sources under its object once, silences them, and restarts them
 * together on each Play. The component is enabled only while something is alive or sounding: Play
 * turns it on, and onUpdate turns it off when IsPlaying finds nothing left.
 */
#include "game/brio/fx/brio_SpecialFXManaged.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

namespace Brio::FX {

void brio_SpecialFXManaged::onCreate() {
  std::vector<engine::ParticleEmitter*> emitters;
  gameObject().collectComponentsInChildren(emitters);
  for (engine::ParticleEmitter* emitter : emitters) {
    emitter->setPlayOnStart(false);
    emitter->stop();
    m_ParticleSystems.emplace_back(emitter);
  }
  std::vector<engine::AudioSource*> sources;
  gameObject().collectComponentsInChildren(sources);
  const float halfRange = m_PitchModulationRange / 2;
  engine::Random& random = engine().cosmeticRandom();
  for (engine::AudioSource* source : sources) {
    // With the default range of 0.4, this shifts the source's own pitch by up to 0.2 either way,
    // once for its lifetime.
    source->setPitch(source->pitch() + random.range(-halfRange, halfRange));
    source->setPlayOnCreate(false);
    source->stop();
    m_AudioSources.emplace_back(source);
  }
  setEnabled(false);
}

void brio_SpecialFXManaged::Play(bool bWithSound) {
  setEnabled(true);
  for (const auto& emitter : m_ParticleSystems) {
    if (!emitter) continue;
    // Particles left from an earlier play go first, so a quick restart does not show both.
    emitter->clear();
    emitter->play();
  }
  if (!bWithSound) return;
  // Each play also varies a little around that pitch, and in loudness, so
  // that an effect heard often never repeats itself exactly.
  const float halfRange = m_PitchModulationRange / 4;
  engine::Random& random = engine().cosmeticRandom();
  for (const auto& source : m_AudioSources) {
    if (!source) continue;
    const float pitch = 1 + random.range(-halfRange, halfRange);
    // Decibels become an amplitude factor here: -1.5 dB gives about 0.84 and +1.5 dB about 1.19.
    source->playScaled(pitch, std::pow(10.0f, random.range(-kGainSpreadDb, kGainSpreadDb) / 20));
  }
}

bool brio_SpecialFXManaged::IsPlaying() const {
  for (const auto& emitter : m_ParticleSystems) {
    if (emitter && emitter->isAlive()) return true;
  }
  for (const auto& source : m_AudioSources) {
    if (source && source->isPlaying()) return true;
  }
  return false;
}

void brio_SpecialFXManaged::onUpdate() {
  if (!IsPlaying()) setEnabled(false);
}

}  // namespace Brio::FX
