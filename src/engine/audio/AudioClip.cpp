/*
 * Keeps a clip's samples behind a decoder that runs once, on the first request, or leaves them to
 * an opener that makes streams. Either way the frame count is fixed when the clip is made.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::int16_t toSample16(float value) {
  // Clamped before scaling, so that 1.5 gives 32767 instead of leaving the 16-bit range.
  const float scaled = std::round(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
  return static_cast<std::int16_t>(scaled);
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, const std::vector<float>& interleavedStereo) {
  // An odd last sample has no partner and is dropped: 7 values keep 6, or 3 frames.
  std::vector<std::int16_t> samples(interleavedStereo.size() & ~std::size_t{1});
  std::transform(interleavedStereo.begin(), interleavedStereo.begin() + static_cast<std::ptrdiff_t>(samples.size()),
                 samples.begin(), toSample16);
  const auto frames = static_cast<std::int64_t>(samples.size() / kChannels);
  return std::make_shared<AudioClip>(std::move(name), frames,
                                     [samples = std::move(samples)]() mutable { return std::move(samples); });
}

AudioClip::AudioClip(std::string name, std::int64_t frameCount, Decoder decoder)
    : m_Name(std::move(name)), m_FrameCount(std::max<std::int64_t>(0, frameCount)), m_Decoder(std::move(decoder)) {}

AudioClip::AudioClip(std::string name, std::int64_t frameCount, StreamOpener opener)
    : m_Name(std::move(name)), m_FrameCount(std::max<std::int64_t>(0, frameCount)), m_Opener(std::move(opener)) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
  if (m_Decoder) {
    m_Samples = m_Decoder();
    m_Samples.resize(static_cast<std::size_t>(m_FrameCount) * kChannels, 0);
    // An empty decoder marks the clip as decoded. It must not run twice: the one from fromSamples
    // gives its samples away.
    m_Decoder = nullptr;
  }
  return m_Samples;
}

}  // namespace engine
