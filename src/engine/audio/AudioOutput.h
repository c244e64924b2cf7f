#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioFiles.h"
#include "engine/audio/AudioQueueLength.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Where the mix goes. The audio system asks, each frame, how many frames to
// mix given how many the frame just simulated covers, and hands them over.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // False for an output that hears nothing: the mixer then only moves its
  // voices on, so that sounds still end when they would have.
  virtual bool rendersSound() const { return true; }
  // bLongFrameAhead: the next frame will be long (a scene loads at the end of
  // this one, the window changes its mode), so a device had better have more queued.
  virtual int framesToMix(int framesCovered, bool /*bLongFrameAhead*/) { return framesCovered; }
  virtual void submit(const float* interleavedStereo, int frames) = 0;
  // How often the device ran dry because the game fell behind; none for an
  // output that is not a device.
  virtual std::optional<int> underrunCount() const { return std::nullopt; }
  // A voice starts at this frame of the output.
  virtual void voiceStarted(std::int64_t /*atFrame*/, const StartedVoice& /*voice*/) {}
  // A voice went silent for good at this frame of the output.
  virtual void voiceEnded(std::int64_t /*atFrame*/, VoiceId /*voice*/) {}
};

// No sound device (tests, a machine without one, a headless run that keeps
// no sound): nothing is mixed and nothing fails.
class NullAudioOutput final : public AudioOutput {
 public:
  bool rendersSound() const override { return false; }
  void submit(const float* /*interleavedStereo*/, int /*frames*/) override {}
};

// The mix of a headless run, exactly the frames its simulation covers, kept
// in memory for whoever reads it (tests, benchmarks) or written to a file.
// The file marks where each effect sounds, as a region of its own named
// after the effect's file ("star" for audio/fx/star.wav), from the frame it
// starts to the frame it goes silent (cut short by a stop, or by a newer
// voice of the same clip).
class RecordingAudioOutput final : public AudioOutput {
 public:
  RecordingAudioOutput() = default;
  // Streams the mix into a 16-bit stereo WAV file as it comes.
  explicit RecordingAudioOutput(std::unique_ptr<WavFileWriter> file) : m_File(std::move(file)) {}

  void submit(const float* interleavedStereo, int frames) override;
  void voiceStarted(std::int64_t atFrame, const StartedVoice& voice) override;
  void voiceEnded(std::int64_t atFrame, VoiceId voice) override;
  // Keeps the samples in memory too (off by default: an hour of run is big).
  void keepSamples(bool keep) { m_bKeepSamples = keep; }
  const std::vector<float>& samples() const { return m_Samples; }
  // Completes the file, if there is one; false when it could not be written.
  bool finish() { return !m_File || m_File->finish(); }

 private:
  std::unique_ptr<WavFileWriter> m_File;
  // The file's regions of the effects still sounding, by voice.
  std::vector<std::pair<VoiceId, std::size_t>> m_OpenRegions;
  std::vector<float> m_Samples;
  bool m_bKeepSamples = false;
};

// The machine's sound device through SDL. The mix is made on the game's
// thread at the end of each frame and queued about 40 ms ahead of the
// device (AudioQueueLength), so there is nothing shared with the device's
// thread but SDL's own queue. Before a long frame (a scene load, a change of
// the window's mode), the queue is filled for half a second, so the music
// plays on through it. A frame that comes too late to keep the queue from
// running dry is an underrun: logged once per burst, and the queue is kept
// a chunk longer until the game has kept up for a while again.
class SdlAudioOutput final : public AudioOutput {
 public:
  // None when there is no sound device; the reason is logged as information.
  static std::unique_ptr<SdlAudioOutput> open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int framesToMix(int framesCovered, bool bLongFrameAhead) override;
  void submit(const float* interleavedStereo, int frames) override;
  std::optional<int> underrunCount() const override { return m_UnderrunCount; }

 private:
  explicit SdlAudioOutput(std::uint32_t device) : m_Device(device) {}

  std::uint32_t m_Device;
  AudioQueueLength m_QueueLength;
  bool m_bStarted = false;
  bool m_bInUnderrun = false;
  int m_UnderrunCount = 0;
};

}  // namespace engine
