/*
 * Plays one clip on the object's own source, then destroys the object at the first update that
 * finds the source silent.
 */
#include "game/audio/AudioEffect.h"

#include "game/audio/EffectSound.h"

namespace game {

void AudioEffect::onCreate() { m_AudioSource = getComponent<engine::AudioSource>(); }

void AudioEffect::PlayEffect(const SoundClip& clip) {
  engine::AudioSource* source = m_AudioSource.get();
  if (!source) return;
  source->setClip(clip);
  PlayEffectSound(*source);
}

// A play that never started, as when effects are off, ends here too.
void AudioEffect::onUpdate() {
  const engine::AudioSource* source = m_AudioSource.get();
  if (!source || !source->isPlaying()) gameObject().destroy();
}

}  // namespace game
