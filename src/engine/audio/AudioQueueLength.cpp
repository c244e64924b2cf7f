/*
 * Adds a chunk per underrun and removes one per calm stretch, within both limits: 1764 grows to
 * 2276, then returns to 1764.
 */
#include "engine/audio/AudioQueueLength.h"

#include <algorithm>

namespace engine {

void AudioQueueLength::onUnderrun() {
  m_Frames = std::min(m_Frames + kChunkFrames, kLongestFrames);
  m_CalmFrames = 0;
}

void AudioQueueLength::onFramesQueued(int frames) {
  m_CalmFrames += std::max(0, frames);
  if (m_CalmFrames < kCalmFramesToShrink) return;
  m_CalmFrames = 0;
  m_Frames = std::max(m_Frames - kChunkFrames, kShortestFrames);
}

}  // namespace engine
