#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where a voice reads its clip: straight from the samples of a clip kept in
// memory, or, for a streamed clip, from a window of its stream that moves on
// as the voice plays. The window is filled a little ahead on the thread that
// mixes, the game's, in pieces shorter than a 60 Hz frame's sound, so that the
// decoding is spread over the frames instead of one frame in five paying for
// a tenth of a second of it; a jump back, or a loop to the start, moves the
// stream there. Frames the stream does not have are silence, as a clip
// decoded whole pads them.
class ClipReader {
 public:
  // Frames decoded at a time into the window (23 ms).
  static constexpr std::int64_t kWindowFrames = 1024;

  explicit ClipReader(const AudioClip* clip = nullptr) : m_Clip(clip) {}

  // The frame at index (0 <= index < the clip's frame count): its left
  // sample, then its right. Valid until the next call.
  const std::int16_t* frame(std::int64_t index) {
    if (!m_Whole && (index < m_WindowStart || index >= m_WindowStart + m_WindowFrames)) fill(index);
    return m_Whole ? m_Whole + index * 2 : m_Window.data() + (index - m_WindowStart) * 2;
  }

 private:
  void fill(std::int64_t index);

  const AudioClip* m_Clip;
  const std::int16_t* m_Whole = nullptr;  // a clip kept in memory, once first heard
  std::unique_ptr<AudioStream> m_Stream;
  bool m_bOpened = false;
  std::vector<std::int16_t> m_Window;
  std::int64_t m_WindowStart = 0;
  std::int64_t m_WindowFrames = 0;
  std::int64_t m_StreamAt = 0;  // the frame the stream reads next
};

}  // namespace engine
