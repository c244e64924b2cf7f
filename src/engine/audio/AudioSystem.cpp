/*
 * Turns the engine's unscaled clock into blocks of sound. At each frame end the elapsed time
 * becomes a count of sound frames. For an output that renders nothing, the mixer's voices are only
 * moved on by that count; otherwise the output decides how many frames to mix, and each block is
 * mixed, measured and submitted. Voice starts and ends are reported on the same running frame
 * count.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The mix is made this many frames at a time.
constexpr int kBlockFrames = 1024;

}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioOutput> output)
    : m_Engine(engine), m_Output(output ? std::move(output) : std::make_unique<NullAudioOutput>()) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

AudioSystem::~AudioSystem() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
}

std::unique_ptr<AudioSystem> AudioSystem::forWindow(Engine& engine) {
  std::unique_ptr<AudioOutput> output = SdlAudioOutput::open();
  if (!output) {
    Log::info("The game plays without sound");
    output = std::make_unique<NullAudioOutput>();
  }
  return std::make_unique<AudioSystem>(engine, std::move(output));
}

std::optional<double> AudioSystem::peakDbfs() const {
  if (m_FramesMixed == 0) return std::nullopt;
  return m_Peak > 0 ? 20.0 * std::log10(static_cast<double>(m_Peak)) : -200.0;
}

void AudioSystem::onFrameEnd() {
  // The total time is rounded, not each frame's share, so rounding errors never add up: frames of
  // 1/128 s (344.53 sound frames) cover 345, then 344.
  const auto coveredUntil = static_cast<std::int64_t>(std::llround(m_Engine.time().unscaledTime() * AudioClip::kSampleRate));
  const int covered = static_cast<int>(std::max<std::int64_t>(0, coveredUntil - m_FramesCovered));
  m_FramesCovered = std::max(m_FramesCovered, coveredUntil);
  m_Mixer.setGameClockHeld(m_Engine.time().timeScale() <= 0);
  if (!m_Output->rendersSound()) {
    // Both lists are taken and dropped, or they would grow for the whole run.
    m_Mixer.takeStartedVoices();
    m_Mixer.advance(covered);
    m_Mixer.takeEndedVoices();
    return;
  }
  mixFrames(m_Output->framesToMix(covered, m_Engine.isLongFrameAhead()));
}

void AudioSystem::mixFrames(int frames) {
  const auto start = std::chrono::steady_clock::now();
  m_Block.resize(static_cast<std::size_t>(kBlockFrames) * 2);
  // Voices started this frame sound from its first mixed frame on.
  for (const StartedVoice& voice : m_Mixer.takeStartedVoices()) m_Output->voiceStarted(m_FramesMixed, voice);
  while (frames > 0) {
    const int count = std::min(frames, kBlockFrames);
    m_Mixer.mix(m_Block.data(), count);
    // atFrame counts from the start of this block, so it is added to m_FramesMixed before that
    // moves past the block.
    for (const EndedVoice& voice : m_Mixer.takeEndedVoices()) m_Output->voiceEnded(m_FramesMixed + voice.atFrame, voice.id);
    for (int i = 0; i < count * 2; ++i) m_Peak = std::max(m_Peak, std::fabs(m_Block[static_cast<std::size_t>(i)]));
    m_Output->submit(m_Block.data(), count);
    m_FramesMixed += count;
    frames -= count;
  }
  m_MixSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
