#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"

namespace engine {

// The engine's sound: one mixer, fed by the sound sources of the scenes, and
// the output it plays into. It mixes at the end of each frame, after all of
// the frame's game work, the frames that frame covers on the unscaled clock
// (a headless frame of 1/60 s is 735 frames of sound), so a run renders the
// same mix every time. One exists beside the engine; build it after the engine.
class AudioSystem : public EngineSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<AudioOutput> output);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The sound device when there is one, else a null output (nothing logged
  // as an error: a machine without sound plays silent).
  static std::unique_ptr<AudioSystem> forWindow(Engine& engine);

  Mixer& mixer() { return m_Mixer; }
  const Mixer& mixer() const { return m_Mixer; }
  bool rendersSound() const { return m_Output->rendersSound(); }
  // The sound device's underruns so far; none without a device.
  std::optional<int> underrunCount() const { return m_Output->underrunCount(); }

  // Frames of sound mixed so far, and the loudest sample among them.
  std::int64_t framesMixed() const { return m_FramesMixed; }
  float peak() const { return m_Peak; }
  // The loudest sample in dB of full scale; none when nothing was mixed.
  std::optional<double> peakDbfs() const;
  // Wall-clock seconds spent mixing so far (what the sound costs the game).
  double mixSeconds() const { return m_MixSeconds; }

  void onFrameEnd() override;

 private:
  void mixFrames(int frames);

  Engine& m_Engine;
  std::unique_ptr<AudioOutput> m_Output;
  Mixer m_Mixer;
  std::vector<float> m_Block;
  std::int64_t m_FramesCovered = 0;
  std::int64_t m_FramesMixed = 0;
  float m_Peak = 0;
  double m_MixSeconds = 0;
};

}  // namespace engine
