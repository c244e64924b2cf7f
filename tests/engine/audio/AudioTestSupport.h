#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace audio_test {

inline constexpr int kFramesPerGameFrame = engine::AudioClip::kSampleRate / 60;  // 735

// A clip holding one value on both channels for `frames` frames.
inline std::shared_ptr<engine::AudioClip> constantClip(float value, int frames) {
  return engine::AudioClip::fromSamples("constant", std::vector<float>(static_cast<std::size_t>(frames) * 2, value));
}

// An engine whose sound is mixed into memory, 1/60 s a frame as a headless run.
class OfflineAudio {
 public:
  OfflineAudio() {
    auto output = std::make_unique<engine::RecordingAudioOutput>();
    output->keepSamples(true);
    m_Output = output.get();
    m_Audio = std::make_unique<engine::AudioSystem>(m_Engine, std::move(output));
  }

  engine::Engine& engine() { return m_Engine; }
  engine::Mixer& mixer() { return m_Audio->mixer(); }
  engine::AudioSystem& system() { return *m_Audio; }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) m_Engine.runFrame(1.0 / 60.0);
  }
  const std::vector<float>& samples() const { return m_Output->samples(); }
  float left(std::size_t frame) const { return samples()[frame * 2]; }

 private:
  engine::Engine m_Engine;
  engine::RecordingAudioOutput* m_Output;
  std::unique_ptr<engine::AudioSystem> m_Audio;
};

}  // namespace audio_test
