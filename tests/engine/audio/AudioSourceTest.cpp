/*
 * Plays AudioSource and ProceduralAudioSource components on worlds whose sound is mixed into
 * memory, and checks what they report after whole game frames of 1/60 s. The source tests compare
 * a component's own state with the mixer's voice count, because a stopped source reads as stopped
 * at once while its voice may still be fading. The wind tests measure a generator's loudness
 * directly, without an engine. The last test puts its own output under an AudioSystem to see what
 * a device is told before each mix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/WindGenerator.h"

namespace engine {
namespace {

using audio_test::constantClip;
using audio_test::OfflineAudio;

// Each call makes its own object, so two sources in one test can be switched off separately. The
// length is cut to whole sample frames: 0.5 s gives 22050.
AudioSource& addSource(OfflineAudio& audio, float seconds = 1) {
  GameObject& object = audio.engine().world().createObject("Sound");
  return object.addComponent<AudioSource>(
      AudioSource::Definition{.Clip = constantClip(0.25f, static_cast<int>(seconds * AudioClip::kSampleRate))});
}

TEST(AudioSources, a_played_source_plays_until_its_clip_ends) {
  OfflineAudio audio;
  AudioSource& source = addSource(audio, 0.5f);
  source.play();
  // At 735 sample frames a game frame, 29 frames reach 21315 of the clip's 22050, and the
  // thirtieth ends it exactly.
  audio.runFrames(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 29.0 / 60.0, 1e-6);
  audio.runFrames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSources, switching_a_source_or_its_object_off_stops_it) {
  OfflineAudio audio;
  AudioSource& bySwitch = addSource(audio);
  AudioSource& byObject = addSource(audio);
  bySwitch.play();
  byObject.play();
  bySwitch.setEnabled(false);
  byObject.gameObject().setActive(false);
  EXPECT_FALSE(bySwitch.isPlaying());
  EXPECT_FALSE(byObject.isPlaying());

  bySwitch.play();  // a switched-off source plays nothing
  EXPECT_FALSE(bySwitch.isPlaying());
}

TEST(AudioSources, a_destroyed_source_leaves_no_voice_behind) {
  OfflineAudio audio;
  AudioSource& source = addSource(audio);
  source.play();
  source.gameObject().destroy();
  // Destruction is carried out at the end of a frame, after drawing, so a second frame is run for
  // the voice to finish fading.
  audio.runFrames(1);
  audio.runFrames(1);
  EXPECT_EQ(audio.mixer().activeVoiceCount(), 0u);
}

TEST(AudioSources, pause_holds_the_place_its_fade_ends_at_and_unpause_goes_on_from_it) {
  OfflineAudio audio;
  AudioSource& source = addSource(audio);
  source.play();
  audio.runFrames(6);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  audio.runFrames(6);
  // A pause fades over kRampFrames and the clip moves on meanwhile, so the place held is 0.1 s
  // plus the ramp. The second set of six frames adds nothing, and the six after unPause add
  // another 0.1 s.
  const double fade = static_cast<double>(Mixer::kRampFrames) / AudioClip::kSampleRate;
  EXPECT_NEAR(source.time(), 0.1 + fade, 1e-6);
  source.unPause();
  audio.runFrames(6);
  EXPECT_NEAR(source.time(), 0.2 + fade, 1e-6);
}

TEST(AudioSources, a_playing_clip_moved_to_another_time_fades_out_there_and_rises_in_at_the_new_one) {
  OfflineAudio audio;
  AudioSource& source = addSource(audio);
  source.play();
  audio.runFrames(6);
  // The jump takes two voices: one fades out at the old place while another rises at the new one.
  // The source already reports the new time, before anything is mixed.
  source.setTime(0.5);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  EXPECT_EQ(audio.mixer().activeVoiceCount(), 2u);  // the old place still fading
  audio.runFrames(1);
  EXPECT_EQ(audio.mixer().activeVoiceCount(), 1u);
}

TEST(AudioSources, a_time_set_before_playing_is_where_the_play_starts) {
  OfflineAudio audio;
  AudioSource& source = addSource(audio);
  source.setTime(0.75);
  source.play();
  EXPECT_NEAR(source.time(), 0.75, 1e-6);
  // Stopping goes back to the clip's beginning, not to the 0.75 s set before the play.
  source.stop();
  EXPECT_DOUBLE_EQ(source.time(), 0.0);
}

TEST(AudioSources, a_new_clip_stops_the_one_playing) {
  OfflineAudio audio;
  AudioSource& source = addSource(audio);
  source.play();
  source.setClip(constantClip(0.1f, 100));
  EXPECT_FALSE(source.isPlaying());
}

// The engine here has no AudioSystem. play() must do nothing quietly, while settings such as the
// volume are still kept by the component.
TEST(AudioSources, without_an_audio_system_nothing_plays_and_nothing_fails) {
  Engine engine;
  AudioSource& source = engine.world().createObject("Sound").addComponent<AudioSource>(
      AudioSource::Definition{.Clip = constantClip(0.25f, 100)});
  source.play();
  source.setVolume(0.5f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
}

TEST(ProceduralSources, sound_only_while_switched_on) {
  OfflineAudio audio;
  GameObject& object = audio.engine().world().createObject("Wind");
  auto& wind = object.addComponent<ProceduralAudioSource>(
      ProceduralAudioSource::Definition{.Generator = std::make_shared<WindGenerator>()});
  // No play() call comes first: adding the component to an active object is enough to start it.
  EXPECT_TRUE(wind.isPlaying());
  wind.setEnabled(false);
  EXPECT_FALSE(wind.isPlaying());
  // Reading as not playing comes at once, but the voice leaves the mixer only when its fade has
  // been mixed.
  audio.runFrames(2);
  EXPECT_EQ(audio.mixer().activeVoiceCount(), 0u);
}

// Root mean square over both channels of the next frames of wind. It moves the generator on, so a
// second call on the same one measures a later stretch.
double rmsOf(WindGenerator& wind, int frames) {
  std::vector<float> block(static_cast<std::size_t>(frames) * 2);
  wind.generate(block.data(), frames);
  double sum = 0;
  for (float sample : block) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(block.size()));
}

TEST(Wind, blows_harder_when_driven_and_is_the_same_every_run) {
  WindGenerator calm;
  WindGenerator driven;
  driven.setDrive(1);
  // Holds sample frames, 264600 for six seconds, and not a number of seconds.
  const int seconds = 6 * AudioClip::kSampleRate;
  const double calmLevel = rmsOf(calm, seconds);
  const double drivenLevel = rmsOf(driven, seconds);
  EXPECT_GT(calmLevel, 0.005);
  EXPECT_GT(drivenLevel, calmLevel * 2);
  EXPECT_LT(drivenLevel, 0.5);

  // A fresh generator is needed, since calm has already moved on by six seconds. An equal level
  // shows that the noise starts from the same state in each generator.
  WindGenerator again;
  EXPECT_DOUBLE_EQ(rmsOf(again, seconds), calmLevel);
}

// A device that only says what it was asked for before each mix.
class AskedOutput final : public AudioOutput {
 public:
  // Keeps a reference, so the list must outlive the AudioSystem that owns this output; the test
  // declares the list first for that reason.
  explicit AskedOutput(std::vector<bool>& asked) : m_Asked(asked) {}
  int framesToMix(int framesCovered, bool bLongFrameAhead) override {
    m_Asked.push_back(bLongFrameAhead);
    // Asks for just the sound the frame covers, neither filling up nor draining a queue.
    return framesCovered;
  }
  void submit(const float* /*interleavedStereo*/, int /*frames*/) override {}

 private:
  std::vector<bool>& m_Asked;
};

TEST(AudioDevice, is_told_of_a_long_frame_ahead_for_that_frame_only) {
  Engine engine;
  std::vector<bool> asked;
  AudioSystem audio(engine, std::make_unique<AskedOutput>(asked));
  engine.runFrame(1.0 / 60.0);
  engine.expectLongFrame();  // the window changes its mode during this frame
  engine.runFrame(1.0 / 60.0);
  engine.runFrame(1.0 / 60.0);
  EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace engine
