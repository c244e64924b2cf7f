/*
 * Tests sound files from both ends: WAV files written and read back, down to the regions marked in
 * a recorded mix, and loading of good, damaged and unreadable sounds. Files made for a test live
 * in a temporary folder, while the music tests also need the game's own assets. Tests that expect
 * errors reset the log's shared error count first and then compare it, so an unrelated error
 * logged in between would fail them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

// The right channel falls at half the slope of the rising left one, so swapped channels or a lost
// sign would show.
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
    // The pointer moves by floats and the length counts stereo frames: 2000 floats are the first
    // 1000 frames.
    writer.write(ramp.data() + 2000, 1000);
    ASSERT_TRUE(writer.finish());
  }
  const std::shared_ptr<AudioClip> clip = loadAudioFile(path);
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->frameCount(), 2000);
  // Frame 1500 lies in the second write, so this also shows that the two writes join without a
  // gap: 0.75 on the left, -0.375 on the right.
  EXPECT_EQ(clip->samples()[1500 * 2], toSample16(ramp[1500 * 2]));
  EXPECT_EQ(clip->samples()[1500 * 2 + 1], toSample16(ramp[1500 * 2 + 1]));
  // A header of 44 bytes, then 2000 frames of two 16-bit samples, 4 bytes a frame: 8044 in all.
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 2000u * 4u);
}

// A region as the file marks it: its cue point, its length and its label.
struct MarkedRegion {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
  std::string label;
  std::string note;
};

std::uint32_t readU32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // WAV numbers are little-endian, so the highest byte is taken first: 44 AC 00 00 gives 0xAC44,
  // or 44100.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// The regions of a WAV file, by cue id, read the way a sound editor reads them.
std::map<std::uint32_t, MarkedRegion> readRegions(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::map<std::uint32_t, MarkedRegion> regions;
  // The first 12 bytes are "RIFF", the size and "WAVE". After them come chunks, each with a
  // four-letter kind and a 4-byte size ahead of its content.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string kind = bytes.substr(at, 4);
    const std::uint32_t size = readU32(bytes, at + 4);
    if (kind == "cue ") {
      for (std::uint32_t i = 0; i < readU32(bytes, at + 8); ++i) {
        // After the count come entries of 24 bytes each, with the id first and the position in
        // frames 4 bytes on.
        regions[readU32(bytes, at + 12 + 24 * i)].start = readU32(bytes, at + 12 + 24 * i + 4);
      }
    } else if (kind == "LIST" && bytes.substr(at + 8, 4) == "adtl") {
      for (std::size_t inner = at + 12; inner + 8 <= at + 8 + size;) {
        const std::string sub = bytes.substr(inner, 4);
        const std::uint32_t subSize = readU32(bytes, inner + 4);
        // Each of these sub-chunks opens with the cue id it belongs to. Indexing creates a region
        // not seen yet, so the list may stand before or after the cue chunk.
        MarkedRegion& region = regions[readU32(bytes, inner + 8)];
        if (sub == "ltxt") region.length = readU32(bytes, inner + 12);
        // The text ends at a zero byte; c_str() cuts there what substr() took up to the end of the
        // file.
        if (sub == "labl") region.label = bytes.substr(inner + 12).c_str();
        if (sub == "note") region.note = bytes.substr(inner + 12).c_str();
        inner += 8 + subSize + (subSize & 1);
      }
    }
    // A chunk of odd size is followed by a padding byte that its size leaves out: a size of 5
    // takes 6 bytes. Without this step every later chunk would be read one byte off.
    at += 8 + size + (size & 1);
  }
  return regions;
}

TEST(SoundFiles, a_recorded_mix_names_each_effects_region_and_ends_it_where_the_voice_fell_silent) {
  platform_test::TempFolder folder;
  const std::filesystem::path path = folder.path() / "run.wav";
  {
    // The inner scope destroys the audio system, and the writer it owns, before the file is read.
    Engine engine;
    AudioSystem audio(engine, std::make_unique<RecordingAudioOutput>(std::make_unique<WavFileWriter>(path.string())));
    const auto star = AudioClip::fromSamples("audio/fx/star.wav", std::vector<float>(44100 * 2, 0.1f));
    const auto music = AudioClip::fromSamples("audio/music/song.ogg", std::vector<float>(44100 * 2, 0.1f));
    audio.mixer().play(music, {.group = AudioGroup::Music});
    for (int i = 0; i < 4; ++i) {
      // One engine frame of 1/60 second is 735 sample frames at 44100 Hz, so the stars start 735
      // apart at pitches 1, 1.25, 1.5 and 1.75. With three voices allowed for the clip, the fourth
      // has to end the first.
      audio.mixer().play(star, {.pitch = 1 + 0.25f * static_cast<float>(i), .maxVoicesOfClip = 3});
      engine.runFrame(1.0 / 60.0);
    }
    audio.mixer().play(AudioClip::fromSamples("audio/fx/crash.wav", std::vector<float>(735 * 2, 0.1f)), {});
    // Another second is recorded so that each effect can end by itself: the second star, the last
    // to finish, ends at 735 + 35280 = 36015 of 47040 frames.
    for (int i = 0; i < 60; ++i) engine.runFrame(1.0 / 60.0);
  }
  const std::map<std::uint32_t, MarkedRegion> regions = readRegions(path);
  ASSERT_EQ(regions.size(), 5u);  // the music is no effect
  const std::vector<std::string> labels{"star", "star", "star", "star", "crash"};
  std::size_t index = 0;
  // The map is sorted by cue id, so this also checks that ids follow the order in which the
  // effects started.
  for (const auto& [id, region] : regions) EXPECT_EQ(region.label, labels[index++]) << id;
  // The first star was cut short by the fourth, a ramp after it started.
  EXPECT_EQ(regions.at(1).start, 0u);
  EXPECT_EQ(regions.at(1).length, 3u * 735u + Mixer::kRampFrames);
  EXPECT_EQ(regions.at(2).length, 35280u);  // 44100 frames played at pitch 1.25
  EXPECT_EQ(regions.at(2).note, "pitch 1.25 volume 1");
  EXPECT_EQ(regions.at(5).length, 735u);
}

TEST(SoundFiles, a_mono_file_at_another_rate_is_heard_in_both_ears_at_the_mixers_rate) {
  const std::vector<std::int16_t> mono(22050, 1000);
  const std::vector<std::int16_t> stereo = resampleInterleaved(mono, 1, 22050, 44100);
  EXPECT_EQ(stereo.size(), 44100u);
  EXPECT_EQ(stereo[30000], 1000);
}

// Loading has to find the length without decoding the samples; isDecoded() is asked before
// anything could have caused that.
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
  // Four loads, three errors: the second try at broken.ogg is silent, and the missing WAV and the
  // MP3 add one each.
  EXPECT_EQ(Log::errorCount(), 3u);
}

// Every sound is read through the one reader of regular files: nothing in a
// sound's place is waited on.
TEST(SoundFiles, what_stands_in_a_sounds_place_and_is_no_regular_file_is_an_error_at_once) {
  platform_test::TempFolder folder;
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a loader
  // that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((folder / "pipe.ogg").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.ogg");
  for (const char* name : {"pipe.ogg", "pipe.wav", "folder.ogg"}) {
    SCOPED_TRACE(name);
    Log::resetErrorCount();
    EXPECT_FALSE(loadAudioFile((folder / name).string()));
    EXPECT_EQ(Log::errorCount(), 1u);
  }
}

// A copy that stopped part way keeps a valid start and loses the page that ends the stream.
TEST(SoundFiles, music_cut_short_is_said_once_and_plays_what_is_left) {
  platform_test::TempFolder folder;
  const std::string whole = platform_test::bytesOf(assetsFolder() / "audio/music/first_snow.ogg");
  ASSERT_GT(whole.size(), 100000u);
  platform_test::writeBytes(folder / "half.ogg", std::string_view(whole).substr(0, whole.size() / 2));
  platform_test::writeBytes(folder / "whole.ogg", whole);
  const struct {
    const char* name;
    unsigned errors;
  } cases[] = {{"whole.ogg", 0}, {"half.ogg", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::resetErrorCount();
    const std::string path = (folder / c.name).string();
    const std::shared_ptr<AudioClip> clip = AudioClipLibrary::load(path);
    // Unlike a file that is no sound at all, a stream cut in half still has to give a clip.
    ASSERT_TRUE(clip);
    // The second load must add no error, so the half file stays at one and the whole file at none.
    EXPECT_TRUE(AudioClipLibrary::load(path));
    EXPECT_EQ(Log::errorCount(), c.errors);
    const std::unique_ptr<AudioStream> stream = clip->openStream();
    ASSERT_TRUE(stream);
    std::vector<std::int16_t> frames(2 * 4096);
    std::int64_t heard = 0;
    while (const std::int64_t read = stream->read(frames.data(), 4096)) heard += read;
    // The length the clip states must be what can really be played, also for the half file: a
    // longer one would promise frames that never come.
    EXPECT_EQ(heard, clip->frameCount());
  }
}

}  // namespace
}  // namespace engine
