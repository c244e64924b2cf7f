#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound ready to mix: stereo 16-bit frames at the mixer's rate. A clip read
// from a file knows its length at once and decodes its samples the first
// time they are asked for, then keeps them: a run without a sound device
// never pays for decoding music it does not hear.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  using Decoder = std::function<std::vector<std::int16_t>()>;

  // A clip of interleaved stereo samples in [-1, 1], made in code.
  static std::shared_ptr<AudioClip> fromSamples(std::string name, const std::vector<float>& interleavedStereo);
  // A clip whose samples a decoder gives on first use; it must give
  // frameCount frames (fewer are padded with silence, more are cut).
  AudioClip(std::string name, std::int64_t frameCount, Decoder decoder);

  const std::string& name() const { return m_Name; }
  std::int64_t frameCount() const { return m_FrameCount; }
  double lengthSeconds() const { return static_cast<double>(m_FrameCount) / kSampleRate; }

  // Interleaved left and right samples, decoded on the first call.
  const std::vector<std::int16_t>& samples() const;
  bool isDecoded() const { return !m_Decoder; }

 private:
  std::string m_Name;
  std::int64_t m_FrameCount;
  mutable Decoder m_Decoder;
  mutable std::vector<std::int16_t> m_Samples;
};

// Sample conversions shared by the decoders, the mixer and the file writer.
std::int16_t toSample16(float value);
inline float fromSample16(std::int16_t value) { return static_cast<float>(value) * (1.0f / 32768.0f); }

}  // namespace engine
