#include <gtest/gtest.h>

#include "engine/audio/AudioQueueLength.h"

namespace engine {
namespace {

TEST(SoundQueue, starts_short_grows_a_chunk_an_underrun_up_to_its_ceiling_and_shrinks_back_once_the_game_keeps_up) {
  AudioQueueLength queue;
  EXPECT_EQ(queue.frames(), AudioQueueLength::kShortestFrames);  // 40 ms
  queue.onUnderrun();
  queue.onUnderrun();
  EXPECT_EQ(queue.frames(), AudioQueueLength::kShortestFrames + 2 * AudioQueueLength::kChunkFrames);
  for (int i = 0; i < 100; ++i) queue.onUnderrun();
  EXPECT_EQ(queue.frames(), AudioQueueLength::kLongestFrames);

  // Nearly ten seconds of keeping up change nothing; then a chunk goes each ten seconds.
  queue.onFramesQueued(AudioQueueLength::kCalmFramesToShrink - 1);
  EXPECT_EQ(queue.frames(), AudioQueueLength::kLongestFrames);
  queue.onFramesQueued(1);
  EXPECT_EQ(queue.frames(), AudioQueueLength::kLongestFrames - AudioQueueLength::kChunkFrames);
  // An underrun on the way starts the count again.
  queue.onFramesQueued(AudioQueueLength::kCalmFramesToShrink - 10);
  queue.onUnderrun();
  queue.onFramesQueued(20);
  EXPECT_EQ(queue.frames(), AudioQueueLength::kLongestFrames);
  for (int second = 0; second < 1000; ++second) queue.onFramesQueued(44100);
  EXPECT_EQ(queue.frames(), AudioQueueLength::kShortestFrames);
}

}  // namespace
}  // namespace engine
