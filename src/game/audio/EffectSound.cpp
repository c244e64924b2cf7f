#include "game/audio/EffectSound.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/audio/GameMusic.h"
#include "game/audio/GameSounds.h"

namespace game {

bool PlayEffectSound(engine::AudioSource& source, float pitch) {
  if (!GameMusic::IsAudioEffectOn(source.world())) return false;
  // What only sounds draws from the cosmetic stream: a sound never changes the run.
  engine::Random& random = source.engine().cosmeticRandom();
  const float detune = 1 + random.range(-GameMix::kEffectPitchSpread, GameMix::kEffectPitchSpread);
  const float gainDb = random.range(-GameMix::kEffectGainSpreadDb, GameMix::kEffectGainSpreadDb);
  source.playScaled(pitch * detune, std::pow(10.0f, gainDb / 20));
  return source.isPlaying();
}

}  // namespace game
