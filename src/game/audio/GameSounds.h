#pragma once

#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/GameMusic.h"

namespace game {

// The game's sounds, by the moment they belong to: the files under
// assets/audio, made by the project's own scripts.
namespace GameSounds {
inline SoundClip Load(const char* path) { return engine::AudioClipLibrary::load(path); }
inline SoundClip Star() { return Load("audio/fx/star.wav"); }
inline SoundClip Boost() { return Load("audio/fx/boost.wav"); }
inline SoundClip Pickup() { return Load("audio/fx/pickup.wav"); }
inline SoundClip Fever() { return Load("audio/fx/fever.wav"); }
inline SoundClip Sweep() { return Load("audio/fx/sweep.wav"); }
inline SoundClip Crash() { return Load("audio/fx/crash.wav"); }
inline SoundClip Landing() { return Load("audio/fx/landing.wav"); }
inline SoundClip Howl() { return Load("audio/fx/howl.wav"); }
inline SoundClip Territory() { return Load("audio/fx/territory.wav"); }
inline SoundClip LevelUp() { return Load("audio/fx/levelup.wav"); }
inline std::vector<SoundClip> Buttons() { return {Load("audio/fx/button1.wav"), Load("audio/fx/button2.wav")}; }
inline std::vector<SoundClip> Musics() {
  return {Load("audio/music/first_snow.ogg"), Load("audio/music/pine_valley.ogg"),
          Load("audio/music/northern_lights.ogg")};
}
}  // namespace GameSounds

// Levels of the game's mix, as gains on the sources (the tracks are levelled
// to -17 LUFS, the effects peak at -6 to -13 dBFS). Set by measuring a timed
// run's music and effects apart in the 1-4 kHz band, where the ear is
// keenest: at 0.5 and 0.75 the effects stood a median 16 dB over the music,
// burying it; at these levels they stand about 6 dB over it, clear on top
// of a tune that still carries.
namespace GameMix {
inline constexpr float kMusicVolume = 0.7f;     // the music under everything
inline constexpr float kAmbientVolume = 0.38f;  // the wind under the music
inline constexpr float kEffectVolume = 0.35f;
// Every play of an effect is detuned by up to this share and made louder or
// softer by up to this many dB (EffectSound.h).
inline constexpr float kEffectPitchSpread = 0.02f;
inline constexpr float kEffectGainSpreadDb = 1.5f;
// At most this many voices of one effect sound at once: a burst of stars is
// a run of notes, not a wall of them.
inline constexpr int kMostVoicesOfOneEffect = 3;
}  // namespace GameMix

// A sound source for one of the run's effects on the given object, on the
// game clock (a paused game holds it).
inline engine::AudioSource& AddRunSound(engine::GameObject& object, SoundClip clip) {
  return object.addComponent<engine::AudioSource>(
      engine::AudioSource::Definition{.Clip = std::move(clip),
                                      .Volume = GameMix::kEffectVolume,
                                      .MaxVoicesOfClip = GameMix::kMostVoicesOfOneEffect});
}

}  // namespace game
