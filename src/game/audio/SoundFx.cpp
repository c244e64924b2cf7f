/*
 * Plays one clip on the audio source found beside it and stays enabled only while that lasts. Play
 * enables the component, and onUpdate polls the source and, once it is silent, disables the
 * component and hands it back to its bank.
 */
#include "game/audio/SoundFx.h"

#include "engine/core/GameObject.h"
#include "game/audio/EffectSound.h"
#include "game/common/PoolObjectBank.h"

namespace game {

void SoundFx::onCreate() { m_AudioSource = getComponent<engine::AudioSource>(); }

void SoundFx::OnCreatedByPool() {
  if (PoolObjectBank* bank = PoolObjectBankOwner()) {
    gameObject().setParent(&bank->gameObject());
    transform().setLocalPosition({0, 0, 0});
  }
}

void SoundFx::Play(const SoundClip& clip, float pitch) {
  engine::AudioSource* source = m_AudioSource.get();
  if (!source) return;
  source->setClip(clip);
  source->setPitch(pitch);
  source->setEnabled(true);
  PlayEffectSound(*source);
  setEnabled(true);
}

void SoundFx::onUpdate() {
  // A source that is gone counts as finished, so the player still returns to its bank.
  const engine::AudioSource* source = m_AudioSource.get();
  if (source && source->isPlaying()) return;
  setEnabled(false);
  if (PoolObjectBank* bank = PoolObjectBankOwner()) bank->MoveToPool(*this);
}

void SoundFx::OnMoveToPool() {
  if (engine::AudioSource* source = m_AudioSource.get()) {
    source->stop();
    source->setEnabled(false);
  }
  setEnabled(false);
}

}  // namespace game
