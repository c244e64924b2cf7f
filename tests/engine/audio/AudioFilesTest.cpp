/*
 * Checks sound files on disk: a WAV round trip, the resampling of raw samples, a music track
 * loaded without decoding, and files that cannot be loaded. Files the tests write go into a
 * temporary folder, while the music comes from the game's assets. The error test reads a counter
 * shared through Log, so it resets that before its first load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

TEST(SoundFiles, a_written_wav_reads_back_sample_for_sample) {
  platform_test::TempFolder folder;
  const std::string path = (folder.path() / "ramp.wav").string();
  std::vector<float> ramp;
  for (int i = 0; i < 2000; ++i) {
    ramp.push_back(static_cast<float>(i) / 2000.0f);
    ramp.push_back(-static_cast<float>(i) / 4000.0f);
  }
  {
    WavFileWriter writer(path);
    writer.write(ramp.data(), 1000);
    // write() counts frames, not floats: 1000 stereo frames take 2000 floats, so the second half
    // starts there.
    writer.write(ramp.data() + 2000, 1000);
    ASSERT_TRUE(writer.finish());
  }
  const std::shared_ptr<AudioClip> clip = loadAudioFile(path);
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->frameCount(), 2000);
  // Frame 1500 came in with the second write and holds 0.75 on the left and -0.375 on the right.
  EXPECT_EQ(clip->samples()[1500 * 2], toSample16(ramp[1500 * 2]));
  EXPECT_EQ(clip->samples()[1500 * 2 + 1], toSample16(ramp[1500 * 2 + 1]));
  // A 44-byte header, then 2000 frames of two 16-bit channels, 4 bytes a frame.
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 2000u * 4u);
}

TEST(SoundFiles, a_mono_file_at_another_rate_is_heard_in_both_ears_at_the_mixers_rate) {
  const std::vector<std::int16_t> mono(22050, 1000);
  const std::vector<std::int16_t> stereo = resampleInterleaved(mono, 1, 22050, 44100);
  EXPECT_EQ(stereo.size(), 44100u);
  EXPECT_EQ(stereo[30000], 1000);
}

TEST(SoundFiles, the_game_music_knows_its_length_before_it_is_decoded) {
  const std::shared_ptr<AudioClip> music = AudioClipLibrary::load("audio/music/first_snow.ogg");
  ASSERT_TRUE(music);
  EXPECT_FALSE(music->isDecoded());
  EXPECT_GT(music->lengthSeconds(), 60.0);
  EXPECT_LT(music->lengthSeconds(), 120.0);
}

TEST(SoundFiles, a_missing_or_broken_file_is_an_error_once_and_no_clip) {
  platform_test::TempFolder folder;
  const std::filesystem::path broken = folder.path() / "broken.ogg";
  std::ofstream(broken) << "not a sound";
  Log::resetErrorCount();
  EXPECT_FALSE(AudioClipLibrary::load(broken.string()));
  EXPECT_FALSE(AudioClipLibrary::load(broken.string()));
  EXPECT_FALSE(AudioClipLibrary::load((folder.path() / "missing.wav").string()));
  EXPECT_FALSE(loadAudioFile((folder.path() / "sound.mp3").string()));
  // Four failed loads give three errors: the broken file counts once for both tries, the missing
  // WAV once and the MP3 once.
  EXPECT_EQ(Log::errorCount(), 3u);
}

}  // namespace
}  // namespace engine
