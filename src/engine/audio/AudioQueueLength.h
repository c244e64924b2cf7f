#pragma once

namespace engine {

// How far ahead of the sound device the mix is queued. Short, about 40 ms,
// so that what the player hears follows what the game shows; each underrun
// (the game fell behind and the device ran dry) adds a device chunk, up to a
// ceiling, and once the game has kept up for a while the queue shrinks back,
// a chunk at a time, to the shortest. So a slow moment costs lag only while
// it lasts.
class AudioQueueLength {
 public:
  static constexpr int kShortestFrames = 1764;    // 40 ms at 44.1 kHz
  static constexpr int kChunkFrames = 512;        // what the device asks for at once (11.6 ms)
  static constexpr int kLongestFrames = 12288;    // 279 ms
  static constexpr int kCalmFramesToShrink = 441000;  // ten seconds without an underrun

  int frames() const { return m_Frames; }
  void onUnderrun();
  // Frames queued since the last call, none of them after an underrun.
  void onFramesQueued(int frames);

 private:
  int m_Frames = kShortestFrames;
  int m_CalmFrames = 0;
};

}  // namespace engine
