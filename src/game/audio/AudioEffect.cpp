/*
 * Plays one clip on its object's AudioSource, then destroys the object at the first update that
 * finds no source or nothing playing.
 */
#include "game/audio/AudioEffect.h"

namespace game {

void AudioEffect::onCreate() { m_AudioSource = getComponent<engine::AudioSource>(); }

void AudioEffect::PlayEffect(const SoundClip& clip) {
  engine::AudioSource* source = m_AudioSource.get();
  if (!source) return;
  source->setClip(clip);
  source->play();
}

void AudioEffect::onUpdate() {
  const engine::AudioSource* source = m_AudioSource.get();
  if (!source || !source->isPlaying()) gameObject().destroy();
}

}  // namespace game
