#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A clip's frames read in order from where it stands, as a long clip plays
// from its file: stereo 16-bit frames at the mixer's rate.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  // Up to `frames` next frames, interleaved, into out; how many there were
  // (fewer at the end of the clip).
  virtual std::int64_t read(std::int16_t* out, std::int64_t frames) = 0;
  // Moves to a frame of the clip; false when the stream cannot.
  virtual bool seek(std::int64_t frame) = 0;
};

// A sound ready to mix: stereo 16-bit frames at the mixer's rate. A clip read
// from a file knows its length at once. A short one decodes its samples the
// first time they are asked for, then keeps them: a run without a sound
// device never pays for decoding what it does not hear. A long one (music)
// is streamed: each voice that plays it decodes the file's bytes as it
// goes, and nothing of it is kept whole decoded.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  using Decoder = std::function<std::vector<std::int16_t>()>;
  using StreamOpener = std::function<std::unique_ptr<AudioStream>()>;

  // A clip of interleaved stereo samples in [-1, 1], made in code.
  static std::shared_ptr<AudioClip> fromSamples(std::string name, const std::vector<float>& interleavedStereo);
  // A clip whose samples a decoder gives on first use; it must give
  // frameCount frames (fewer are padded with silence, more are cut).
  AudioClip(std::string name, std::int64_t frameCount, Decoder decoder);
  // A streamed clip of frameCount frames: every voice opens its own stream.
  // A stream that ends early is heard as silence to the end of the clip; one
  // that cannot open plays as silence.
  AudioClip(std::string name, std::int64_t frameCount, StreamOpener opener);

  const std::string& name() const { return m_Name; }
  std::int64_t frameCount() const { return m_FrameCount; }
  double lengthSeconds() const { return static_cast<double>(m_FrameCount) / kSampleRate; }

  // Interleaved left and right samples, decoded on the first call; none for
  // a streamed clip, which is read through its streams.
  const std::vector<std::int16_t>& samples() const;
  bool isDecoded() const { return !m_Decoder && !m_Opener; }
  bool isStreamed() const { return static_cast<bool>(m_Opener); }
  // A new stream at the clip's first frame; none for a clip kept in memory,
  // or when its file cannot be read again.
  std::unique_ptr<AudioStream> openStream() const { return m_Opener ? m_Opener() : nullptr; }

 private:
  std::string m_Name;
  std::int64_t m_FrameCount;
  mutable Decoder m_Decoder;
  StreamOpener m_Opener;
  mutable std::vector<std::int16_t> m_Samples;
};

// Sample conversions shared by the decoders, the mixer and the file writer.
std::int16_t toSample16(float value);
inline float fromSample16(std::int16_t value) { return static_cast<float>(value) * (1.0f / 32768.0f); }

}  // namespace engine
