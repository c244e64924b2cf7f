#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/GameMusic.h"
#include "game/common/PoolObject.h"

namespace game {

// One pooled sound player: the sound-effect manager takes it from its pool to
// play a clip, and it goes back by itself once the clip has played.
class SoundFx : public PoolObject {
 public:
  void OnCreatedByPool() override;
  void OnMoveFromPool() override {}
  void OnMoveToPool() override;

  void Play(const SoundClip& clip, float pitch);
  engine::AudioSource* AudioSource() const { return m_AudioSource.get(); }

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace game
