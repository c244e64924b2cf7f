/*
 * Checks the mixer by the samples it produces. An OfflineAudio records what the engine mixes, 735
 * sound frames for each game frame, so a test can start voices, run frames and look up the exact
 * sample where a change should be heard. Samples are interleaved, left then right, and left()
 * picks the left one of a frame. The slot and group-count tests use a Mixer alone, and the silent
 * one an output that takes no samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

using audio_test::constantClip;
using audio_test::kFramesPerGameFrame;
using audio_test::OfflineAudio;

// Takes absolute values, so a negative swing counts as much as a positive one; an empty list gives
// 0.
float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

TEST(OfflineMix, each_headless_frame_mixes_exactly_the_735_frames_of_sound_it_covers) {
  OfflineAudio audio;
  audio.runFrames(60);
  EXPECT_EQ(audio.system().framesMixed(), 44100);
  // 60 game frames of 735 make 44100 sound frames, with two floats for each.
  EXPECT_EQ(audio.samples().size(), 44100u * 2);
}

TEST(OfflineMix, a_clip_started_in_a_frame_sounds_from_that_frames_first_sample) {
  OfflineAudio audio;
  audio.runFrames(3);
  audio.mixer().play(constantClip(0.5f, 1000), {});
  // The clip's 1000 frames outlast one game frame of 735, so a second is needed to hear its end.
  audio.runFrames(2);

  // Three frames have already been mixed, so the clip's first sample lands at frame 2205.
  const std::size_t start = 3 * kFramesPerGameFrame;
  EXPECT_EQ(audio.left(start - 1), 0.0f);
  EXPECT_NEAR(audio.left(start), 0.5f, 1e-4);
  EXPECT_NEAR(audio.left(start + 999), 0.5f, 1e-4);
  EXPECT_EQ(audio.left(start + 1000), 0.0f);
}

TEST(OfflineMix, volumes_scale_each_voice_and_voices_add) {
  OfflineAudio audio;
  audio.mixer().play(constantClip(0.4f, 2000), {.volume = 0.5f});
  audio.mixer().play(constantClip(0.2f, 2000), {.volume = 1.5f});
  audio.runFrames(1);
  // 0.2 and 0.3 add up to 0.5; a volume above 1 makes a voice louder than its clip.
  EXPECT_NEAR(audio.left(100), 0.4f * 0.5f + 0.2f * 1.5f, 1e-4);
}

TEST(OfflineMix, the_sum_of_loud_voices_never_passes_full_scale) {
  OfflineAudio audio;
  // Six voices of 0.9 add up to 5.4, far past full scale. The seventh has the opposite sign, is
  // panned to one side and ends after 1000 frames, so the sum differs between the ears and changes
  // midway.
  for (int i = 0; i < 6; ++i) audio.mixer().play(constantClip(0.9f, 30000), {});
  audio.mixer().play(constantClip(-0.9f, 1000), {.pan = -1});
  audio.runFrames(60);
  EXPECT_LE(peakOf(audio.samples()), Mixer::kCeiling + 1e-6);
  // The lower bound matters too: a limiter that turned the mix down too far would pass the first
  // check alone.
  EXPECT_GT(peakOf(audio.samples()), Mixer::kCeiling - 0.01f);
  EXPECT_LE(*audio.system().peakDbfs(), -0.3);
}

TEST(OfflineMix, the_limiter_leaves_a_quiet_mix_untouched) {
  OfflineAudio audio;
  audio.mixer().play(constantClip(0.3f, 44100), {});
  audio.mixer().play(constantClip(0.3f, 44100), {});
  audio.runFrames(30);
  // 30 game frames give 22050 sound frames, so frame 20000 is well inside, and 0.6 is below the
  // ceiling.
  EXPECT_NEAR(audio.left(20000), 0.6f, 1e-4);
}

TEST(OfflineMix, a_volume_change_glides_over_the_next_frame_instead_of_jumping) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 44100), {});
  // One frame at full volume first, so that the glide has a level of 0.5 to start from.
  audio.runFrames(1);
  audio.mixer().setVolume(voice, 0);
  audio.runFrames(1);
  const std::size_t start = kFramesPerGameFrame;
  EXPECT_NEAR(audio.left(start), 0.5f, 1e-3);
  // The glide is a straight line over 735 frames: halfway it is at 0.25, and on the last frame
  // about 0.5 / 735, or 0.0007.
  EXPECT_NEAR(audio.left(start + kFramesPerGameFrame / 2), 0.25f, 2e-3);
  EXPECT_LT(audio.left(start + kFramesPerGameFrame - 1), 0.002f);
}

TEST(OfflineMix, a_stop_fades_out_in_a_few_milliseconds_and_reads_as_stopped_at_once) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 44100), {});
  audio.runFrames(1);
  audio.mixer().stop(voice);
  // The voice reads as stopped before anything more is mixed, although its fade is still to be
  // heard.
  EXPECT_FALSE(audio.mixer().isPlaying(voice));
  audio.runFrames(1);
  const std::size_t start = kFramesPerGameFrame;
  EXPECT_NEAR(audio.left(start), 0.5f, 1e-3);
  // The middle of the fade must still be audible, which tells a fade from a cut. The whole fade
  // has to fit into the one frame that was run.
  EXPECT_GT(audio.left(start + Mixer::kStopFadeFrames / 2), 0.2f);
  EXPECT_EQ(audio.left(start + Mixer::kStopFadeFrames), 0.0f);
}

TEST(OfflineMix, pitch_two_plays_a_clip_twice_as_fast) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 2000), {.pitch = 2});
  // At pitch 2 the 2000 clip frames last 1000 output frames: the first game frame reads 1470 of
  // them and the second the rest.
  audio.runFrames(1);
  EXPECT_TRUE(audio.mixer().isPlaying(voice));
  audio.runFrames(1);
  EXPECT_FALSE(audio.mixer().isPlaying(voice));
  EXPECT_NEAR(audio.left(999), 0.5f, 1e-4);
  EXPECT_EQ(audio.left(1000), 0.0f);
}

TEST(OfflineMix, a_looping_voice_starts_over_without_a_gap) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.25f, 100), {.loop = true});
  audio.runFrames(2);
  EXPECT_TRUE(audio.mixer().isPlaying(voice));
  // Frames 99 to 101 lie around the first seam of the 100-frame loop, and 1469 is the last frame
  // mixed.
  for (std::size_t frame : {99u, 100u, 101u, 1469u}) EXPECT_NEAR(audio.left(frame), 0.25f, 1e-4) << frame;
}

TEST(OfflineMix, pan_takes_a_voice_out_of_the_other_ear) {
  OfflineAudio audio;
  audio.mixer().play(constantClip(0.5f, 1000), {.pan = 1});
  audio.runFrames(1);
  EXPECT_EQ(audio.samples()[10 * 2], 0.0f);
  EXPECT_NEAR(audio.samples()[10 * 2 + 1], 0.5f, 1e-4);
}

TEST(OfflineMix, game_clock_voices_hold_while_the_game_is_stopped_and_unscaled_ones_play_on) {
  OfflineAudio audio;
  const VoiceId game = audio.mixer().play(constantClip(0.25f, 44100), {.clock = AudioClock::Game});
  const VoiceId menu = audio.mixer().play(constantClip(0.25f, 44100), {.clock = AudioClock::Unscaled});
  audio.engine().time().setTimeScale(0);
  // Half a second passes with the game stopped: the game voice stays at 0 while the unscaled one
  // reaches 0.5.
  audio.runFrames(30);
  EXPECT_TRUE(audio.mixer().isPlaying(game));
  EXPECT_DOUBLE_EQ(audio.mixer().positionSeconds(game), 0.0);
  EXPECT_NEAR(audio.mixer().positionSeconds(menu), 0.5, 1e-9);
  EXPECT_NEAR(audio.left(1000), 0.25f, 1e-4);  // only the unscaled voice sounds

  audio.engine().time().setTimeScale(1);
  audio.runFrames(30);
  EXPECT_NEAR(audio.mixer().positionSeconds(game), 0.5, 1e-9);
}

TEST(OfflineMix, a_slowed_game_does_not_slow_its_sounds) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.25f, 44100), {});
  audio.engine().time().setTimeScale(0.25f);
  audio.runFrames(30);
  // The time scale does not stretch a voice: 30 frames move it 0.5 s, not the 0.125 s of game
  // time.
  EXPECT_NEAR(audio.mixer().positionSeconds(voice), 0.5, 1e-9);
}

TEST(OfflineMix, a_freed_voice_slot_reused_does_not_answer_to_the_old_id) {
  Mixer mixer;
  const VoiceId first = mixer.play(constantClip(0.1f, 10), {});
  std::vector<float> out(2 * 64);
  // 64 frames outlast the 10-frame clip, so the first voice ends and its slot is free for the next
  // play().
  mixer.mix(out.data(), 64);
  const VoiceId second = mixer.play(constantClip(0.1f, 1000), {});
  // Both ids share an index, so an id has to carry more than that to tell the voices apart.
  // Otherwise stopping the old one would silence the new.
  EXPECT_EQ(first.index, second.index);
  EXPECT_FALSE(mixer.isPlaying(first));
  EXPECT_TRUE(mixer.isPlaying(second));
  mixer.stop(first);
  EXPECT_TRUE(mixer.isPlaying(second));
}

TEST(SilentAudio, without_a_sound_device_sounds_still_end_when_they_would_have) {
  Engine engine;
  AudioSystem audio(engine, std::make_unique<NullAudioOutput>());
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 44100), {});
  // 59 frames cover 43365 of the clip's 44100 frames; the sixtieth reaches the end. Voices move on
  // although nothing is mixed, so code waiting for a sound to end still goes on.
  for (int frame = 0; frame < 59; ++frame) engine.runFrame(1.0 / 60.0);
  EXPECT_TRUE(audio.mixer().isPlaying(voice));
  engine.runFrame(1.0 / 60.0);
  EXPECT_FALSE(audio.mixer().isPlaying(voice));
  EXPECT_EQ(audio.framesMixed(), 0);
  EXPECT_FALSE(audio.peakDbfs().has_value());
}

TEST(SilentAudio, the_mixer_counts_what_it_started_by_group) {
  Mixer mixer;
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Effects});
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Effects});
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Music});
  // A play without a clip starts nothing, so Effects stays at 2 after three calls.
  mixer.play(std::shared_ptr<const AudioClip>(), {.group = AudioGroup::Effects});
  EXPECT_EQ(mixer.startedCount(AudioGroup::Effects), 2);
  EXPECT_EQ(mixer.startedCount(AudioGroup::Music), 1);
  EXPECT_EQ(mixer.startedCount(AudioGroup::Ambient), 0);
}

}  // namespace
}  // namespace engine
