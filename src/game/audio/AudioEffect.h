#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/audio/GameMusic.h"

namespace game {

// A one-shot sound player: plays one clip on the source of its object and
// destroys the object once the sound is over (or the source is gone).
class AudioEffect : public engine::Component {
 public:
  void PlayEffect(const SoundClip& clip);

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace game
