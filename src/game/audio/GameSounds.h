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

// Levels of the game's mix, as gains on the sources (the files themselves
// are mastered: music near -18 dBFS RMS, effects peaking at -6 to -13 dBFS).
namespace GameMix {
inline constexpr float kMusicVolume = 0.5f;   // the music under everything
inline constexpr float kAmbientVolume = 0.38f;  // the wind under the music
inline constexpr float kEffectVolume = 0.75f;
}  // namespace GameMix

// A sound source for one of the run's effects on the given object, on the
// game clock (a paused game holds it).
inline engine::AudioSource& AddRunSound(engine::GameObject& object, SoundClip clip) {
  return object.addComponent<engine::AudioSource>(
      engine::AudioSource::Definition{.Clip = std::move(clip), .Volume = GameMix::kEffectVolume});
}

}  // namespace game
