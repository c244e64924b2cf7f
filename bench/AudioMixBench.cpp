// What the sound costs the game: a timed run played by the autopilot with
// its music and wind, and eight effects sounding all along (looped, at
// pitches apart, so the mixer resamples them), mixed offline as a headless
// run with --audio-out mixes it. Counters, per second of run:
//   mix_percent_of_a_core  seconds spent mixing per second of sound, as a share of one core
//   sim_percent_of_a_core  the same for the rest of the frame's simulation
//   voices                 voices sounding at the end
// The time is that of one whole minute of run.

#include <benchmark/benchmark.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "game/common/SceneNames.h"

#include "HeadlessGame.h"

namespace {

constexpr int kFramesOfRun = 60 * 60;
constexpr int kEffects = 8;
constexpr const char* kEffectFiles[] = {"audio/fx/howl.wav", "audio/fx/fever.wav", "audio/fx/territory.wav",
                                        "audio/fx/levelup.wav"};

void MusicEffectsAndWind(benchmark::State& state) {
  double mixSeconds = 0;
  double simulationSeconds = 0;
  double soundSeconds = 0;
  std::size_t voices = 0;
  for (auto _ : state) {
    HeadlessGame game(7, true, std::make_unique<engine::RecordingAudioOutput>());
    engine::AudioSystem& audio = game.audio;
    game.launch(game::SceneNames::TimeRun);
    for (int effect = 0; effect < kEffects; ++effect) {
      audio.mixer().play(engine::AudioClipLibrary::load(kEffectFiles[effect % 4]),
                         {.volume = 0.1f, .pitch = 0.9f + 0.03f * static_cast<float>(effect), .loop = true});
    }
    for (int frame = 0; frame < kFramesOfRun; ++frame) {
      game.frame();
      simulationSeconds += game.engine.lastSimulationSeconds();
    }
    mixSeconds += audio.mixSeconds();
    soundSeconds += static_cast<double>(audio.framesMixed()) / engine::AudioClip::kSampleRate;
    voices = audio.mixer().activeVoiceCount();
  }
  // The frame's simulation time holds the mixing: the rest is the game's.
  state.counters["mix_percent_of_a_core"] = 100.0 * mixSeconds / soundSeconds;
  state.counters["sim_percent_of_a_core"] = 100.0 * (simulationSeconds - mixSeconds) / soundSeconds;
  state.counters["voices"] = static_cast<double>(voices);
}
BENCHMARK(MusicEffectsAndWind)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
