/*
 * Checks that a clip streamed from its file sounds exactly like the same clip held in memory, and
 * that streams are opened and read sparingly. Real music is played once as a stream and once from
 * a full copy, and the two mixes are compared. For the rest, a counting clip hands out streams of
 * known samples and records each opening and each seek, so the tests can see what the mixer asked
 * for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

using audio_test::OfflineAudio;

// A clip read whole from a stream of the given clip, as it would sound
// decoded in memory.
std::shared_ptr<AudioClip> wholeCopyOf(const AudioClip& streamed) {
  // Filled with zeros first, so whatever the stream does not deliver stays silent.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(streamed.frameCount()) * 2, 0);
  if (std::unique_ptr<AudioStream> stream = streamed.openStream()) stream->read(samples.data(), streamed.frameCount());
  // The decoder keeps its own copy of the samples, as the local vector is gone once this function
  // returns.
  return std::make_shared<AudioClip>(streamed.name() + " whole", streamed.frameCount(),
                                     AudioClip::Decoder([samples] { return samples; }));
}

// What one voice of the clip sounds like over a number of game frames.
std::vector<float> mixOf(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double from, int frames) {
  // Each call gets a fresh engine and mixer, so no earlier voice or limiter state can make two
  // mixes differ.
  OfflineAudio audio;
  audio.mixer().play(std::move(clip), settings, from);
  audio.runFrames(frames);
  return audio.samples();
}

// A stream of frames counting up, that tells how often it was opened and moved.
struct CountingStream final : AudioStream {
  std::int64_t at = 0;
  std::int64_t length;
  // Points to the counter in the CountingClip that opened this stream, which must outlive it.
  int* seeks;
  CountingStream(std::int64_t frames, int* seekCount) : length(frames), seeks(seekCount) {}
  std::int64_t read(std::int16_t* out, std::int64_t frames) override {
    // Gives no more than what is left, so a read near the end comes back short and one at the end
    // returns 0.
    const std::int64_t count = std::min(frames, length - at);
    for (std::int64_t i = 0; i < count; ++i) {
      // The remainder keeps the count within 16 bits: frame 30001 gives 1 on the left and -1 on
      // the right.
      out[i * 2] = static_cast<std::int16_t>((at + i) % 30000);
      out[i * 2 + 1] = static_cast<std::int16_t>(-((at + i) % 30000));
    }
    at += count;
    return count;
  }
  bool seek(std::int64_t frame) override {
    ++*seeks;
    at = frame;
    return true;
  }
};

struct CountingClip {
  int opens = 0;
  int seeks = 0;
  std::shared_ptr<AudioClip> clip;
  // The two lengths are separate so that a clip can promise more frames than its stream delivers.
  explicit CountingClip(std::int64_t frames, std::int64_t framesTheStreamHas) {
    // The opener keeps `this`, so a CountingClip must stay where it is while its clip can be
    // opened. The tests declare it before the mixer, which is therefore destroyed first.
    clip = std::make_shared<AudioClip>("counting", frames, AudioClip::StreamOpener([this, framesTheStreamHas] {
                                         ++opens;
                                         return std::make_unique<CountingStream>(framesTheStreamHas, &seeks);
                                       }));
  }
};

TEST(StreamedClips, the_game_music_plays_from_its_file_and_is_never_decoded_whole) {
  const std::shared_ptr<AudioClip> music = AudioClipLibrary::load("audio/music/pine_valley.ogg");
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->isStreamed());
  EXPECT_TRUE(music->samples().empty());
  EXPECT_FALSE(AudioClipLibrary::load("audio/fx/crash.wav")->isStreamed()) << "a short effect stays in memory";
}

TEST(StreamedClips, a_track_mixes_sample_for_sample_as_the_same_track_held_in_memory) {
  struct Case {
    const char* name;
    VoiceSettings settings;
    double from;  // seconds into the track
  };
  const std::shared_ptr<AudioClip> music = AudioClipLibrary::load("audio/music/first_snow.ogg");
  ASSERT_TRUE(music && music->isStreamed());
  const std::shared_ptr<AudioClip> whole = wholeCopyOf(*music);
  const double end = music->lengthSeconds();
  // Each case runs for 60 game frames, one second. Starting 0.3 s before the end makes the loop
  // wrap within that time, and starting 0.7 s before it leaves 0.3 s of silence after the track.
  const Case cases[] = {
      {"from_the_start", {.group = AudioGroup::Music}, 0},
      {"from_the_middle_after_a_seek", {.group = AudioGroup::Music}, 30.5},
      {"at_another_pitch", {.pitch = 1.37f, .group = AudioGroup::Music}, 12.25},
      {"looping_over_its_end", {.loop = true, .group = AudioGroup::Music}, end - 0.3},
      {"to_its_end", {.group = AudioGroup::Music}, end - 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> streamed = mixOf(music, c.settings, c.from, 60);
    const std::vector<float> inMemory = mixOf(whole, c.settings, c.from, 60);
    ASSERT_EQ(streamed.size(), inMemory.size());
    // Compared without tolerance: both clips go through the same mixing, so a single differing
    // sample means the stream delivered other data.
    EXPECT_TRUE(streamed == inMemory);
  }
}

TEST(StreamedClips, a_voice_reads_ahead_in_windows_and_opens_its_own_stream_only_once_heard) {
  // Three full windows and 100 frames more, so mixing three windows crosses window borders without
  // reaching the end.
  CountingClip counting(3 * ClipReader::kWindowFrames + 100, 3 * ClipReader::kWindowFrames + 100);
  Mixer mixer;
  mixer.play(counting.clip, {});
  mixer.advance(ClipReader::kWindowFrames);
  EXPECT_EQ(counting.opens, 0) << "no sound device: the voice only moves on";
  // Removes the voice that was only advanced; otherwise it would be mixed below and open a third
  // stream.
  mixer.stopAll();
  std::vector<float> block(static_cast<std::size_t>(ClipReader::kWindowFrames) * 2 * 3);
  mixer.play(counting.clip, {});
  mixer.play(counting.clip, {});
  mixer.mix(block.data(), 3 * static_cast<int>(ClipReader::kWindowFrames));
  EXPECT_EQ(counting.opens, 2) << "each voice its own stream";
  EXPECT_EQ(counting.seeks, 0) << "played in order, never moved";
}

TEST(StreamedClips, a_stream_that_ends_early_is_silence_to_the_end_of_the_clip) {
  CountingClip counting(2000, 1000);
  Mixer mixer;
  mixer.play(counting.clip, {});
  std::vector<float> block(2000 * 2);
  mixer.mix(block.data(), 2000);
  // The left sample of frame 998, near the end of what the stream has. Frame 0 would not do, as
  // its value is 0 anyway.
  EXPECT_NE(block[999 * 2 - 2], 0.0f);
  EXPECT_EQ(block[1500 * 2], 0.0f);
  EXPECT_EQ(block[1999 * 2 + 1], 0.0f);
}

}  // namespace
}  // namespace engine
