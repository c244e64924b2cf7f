/*
 * Checks the mixer sample by sample, mostly by playing clips of one constant value, so that each
 * gain, ramp or gap shows directly in the recorded output. OfflineAudio turns every game frame
 * into 735 sample frames, which lets a test work out where in the recording an event must appear.
 * Calls on the mixer between two runFrames take effect from the first sample of the next frame.
 * Levels are read after the opening ramp of kRampFrames unless the ramp itself is being tested. A
 * few tests use a bare Mixer or a silent output, where only voice bookkeeping matters.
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

// Looks at both channels, as the samples are interleaved, and gives 0 for an empty recording.
float peakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

TEST(OfflineMix, each_headless_frame_mixes_exactly_the_735_frames_of_sound_it_covers) {
  OfflineAudio audio;
  audio.runFrames(60);
  EXPECT_EQ(audio.system().framesMixed(), 44100);
  EXPECT_EQ(audio.samples().size(), 44100u * 2);
}

// The largest step between two neighbouring samples of the left channel.
float largestStep(const OfflineAudio& audio) {
  float step = 0;
  // Starts at the second frame, as each is compared with the one before; a recording of fewer than
  // two frames gives 0.
  for (std::size_t frame = 1; frame < audio.samples().size() / 2; ++frame) {
    step = std::max(step, std::fabs(audio.left(frame) - audio.left(frame - 1)));
  }
  return step;
}

TEST(OfflineMix, a_clip_started_in_a_frame_rises_in_from_that_frames_first_sample) {
  OfflineAudio audio;
  audio.runFrames(3);
  audio.mixer().play(constantClip(0.5f, 1000), {});
  audio.runFrames(2);

  // Three frames of silence put the start at sample frame 2205. The start is ramped, but the
  // clip's own end is not: frame 999 is still at full level and frame 1000 is exactly silent.
  const std::size_t start = 3 * kFramesPerGameFrame;
  EXPECT_EQ(audio.left(start - 1), 0.0f);
  EXPECT_GT(audio.left(start), 0.0f);
  EXPECT_LT(audio.left(start), 0.01f);
  EXPECT_NEAR(audio.left(start + Mixer::kRampFrames / 2), 0.25f, 0.01f);
  EXPECT_NEAR(audio.left(start + Mixer::kRampFrames), 0.5f, 1e-4);
  EXPECT_NEAR(audio.left(start + 999), 0.5f, 1e-4);
  EXPECT_EQ(audio.left(start + 1000), 0.0f);
}

TEST(OfflineMix, volumes_scale_each_voice_and_voices_add) {
  OfflineAudio audio;
  audio.mixer().play(constantClip(0.4f, 2000), {.volume = 0.5f});
  audio.mixer().play(constantClip(0.2f, 2000), {.volume = 1.5f});
  audio.runFrames(1);
  // 0.4 * 0.5 + 0.2 * 1.5 = 0.5, which stays below the limiter's ceiling so that it shows the
  // plain sum.
  EXPECT_NEAR(audio.left(Mixer::kRampFrames + 100), 0.4f * 0.5f + 0.2f * 1.5f, 1e-4);
}

TEST(OfflineMix, the_sum_of_loud_voices_never_passes_full_scale) {
  OfflineAudio audio;
  // Six voices of 0.9 would add up to 5.4. The panned negative one makes the channels differ and,
  // by ending after 1000 frames, changes the load on the limiter in mid-play.
  for (int i = 0; i < 6; ++i) audio.mixer().play(constantClip(0.9f, 30000), {});
  audio.mixer().play(constantClip(-0.9f, 1000), {.pan = -1});
  audio.runFrames(60);
  EXPECT_LE(peakOf(audio.samples()), Mixer::kCeiling + 1e-6);
  // The lower bound matters as well: a limiter that turned the mix down too far would pass the
  // check above.
  EXPECT_GT(peakOf(audio.samples()), Mixer::kCeiling - 0.01f);
  EXPECT_LE(*audio.system().peakDbfs(), -0.3);
}

TEST(OfflineMix, the_limiter_leaves_a_quiet_mix_untouched) {
  OfflineAudio audio;
  audio.mixer().play(constantClip(0.3f, 44100), {});
  audio.mixer().play(constantClip(0.3f, 44100), {});
  audio.runFrames(30);
  // Two voices of 0.3 sum to 0.6, under the ceiling, so the limiter must apply no gain. Frame
  // 20000 lies well past the ramp and within the 22050 mixed.
  EXPECT_NEAR(audio.left(20000), 0.6f, 1e-4);
}

TEST(OfflineMix, a_volume_change_glides_over_the_next_frame_instead_of_jumping) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 44100), {});
  audio.runFrames(1);
  audio.mixer().setVolume(voice, 0);
  audio.runFrames(1);
  // The glide takes one game frame of 735: full level at its start, half near frame 367, and about
  // 0.5 / 735 = 0.0007 on its last sample.
  const std::size_t start = kFramesPerGameFrame;
  EXPECT_NEAR(audio.left(start), 0.5f, 1e-3);
  EXPECT_NEAR(audio.left(start + kFramesPerGameFrame / 2), 0.25f, 2e-3);
  EXPECT_LT(audio.left(start + kFramesPerGameFrame - 1), 0.002f);
}

TEST(OfflineMix, a_stop_fades_out_over_its_fade_and_reads_as_stopped_at_once) {
  struct Case {
    int fadeFrames;
    int expectedFrames;
  };
  // A fade of 0 is lengthened to kRampFrames, since cutting off at once would click; a longer one
  // is kept as asked.
  for (const Case& c : {Case{0, Mixer::kRampFrames}, Case{Mixer::kRampFrames, Mixer::kRampFrames}, Case{3000, 3000}}) {
    OfflineAudio audio;
    const VoiceId voice = audio.mixer().play(constantClip(0.5f, 44100), {});
    audio.runFrames(1);
    audio.mixer().stop(voice, c.fadeFrames);
    // isPlaying turns false before any mixing, while activeVoiceCount below reaches 0 only after
    // the fade has run out.
    EXPECT_FALSE(audio.mixer().isPlaying(voice));
    audio.runFrames(6);
    const std::size_t start = kFramesPerGameFrame;
    const auto half = static_cast<std::size_t>(c.expectedFrames / 2);
    EXPECT_NEAR(audio.left(start), 0.5f, 0.01f) << c.fadeFrames;
    EXPECT_NEAR(audio.left(start + half), 0.25f, 0.01f) << c.fadeFrames;
    EXPECT_EQ(audio.left(start + static_cast<std::size_t>(c.expectedFrames)), 0.0f) << c.fadeFrames;
    EXPECT_EQ(audio.mixer().activeVoiceCount(), 0u) << c.fadeFrames;
  }
}

TEST(OfflineMix, no_start_stop_pause_or_hold_steps_by_more_than_a_ramp_allows) {
  OfflineAudio audio;
  // Four seconds of clip outlast the one second mixed, so its unramped end can't add a step of its
  // own. The ten-frame stretches are play, hold, play, pause, play and stop; the levels are read
  // in the middle of the second, third and fourth.
  const VoiceId game = audio.mixer().play(constantClip(0.8f, 44100 * 4), {.clock = AudioClock::Game});
  audio.runFrames(10);
  audio.engine().time().setTimeScale(0);
  audio.runFrames(10);
  audio.engine().time().setTimeScale(1);
  audio.runFrames(10);
  audio.mixer().setPaused(game, true);
  audio.runFrames(10);
  audio.mixer().setPaused(game, false);
  audio.runFrames(10);
  audio.mixer().stop(game);
  audio.runFrames(10);
  // Full scale climbs a ramp in kRampFrames steps; 0.8 a little less.
  EXPECT_LE(largestStep(audio), 0.8f / Mixer::kRampFrames + 1e-5f);
  EXPECT_NEAR(audio.left(15 * kFramesPerGameFrame), 0.0f, 1e-6);  // held
  EXPECT_NEAR(audio.left(25 * kFramesPerGameFrame), 0.8f, 1e-4);  // going on
  EXPECT_NEAR(audio.left(35 * kFramesPerGameFrame), 0.0f, 1e-6);  // paused
}

TEST(OfflineMix, a_voice_past_its_clips_limit_fades_out_the_oldest_of_that_clip) {
  OfflineAudio audio;
  const auto star = constantClip(0.1f, 44100);
  // Same content and same name as star, yet a separate clip: the limit counts voices by clip
  // object.
  const auto other = constantClip(0.1f, 44100);
  std::vector<VoiceId> voices;
  for (int i = 0; i < 5; ++i) {
    // The fourth play pushes out voice 0 and the fifth voice 1, which leaves 2, 3 and 4. Voices
    // fading out no longer count towards the limit.
    voices.push_back(audio.mixer().play(star, {.maxVoicesOfClip = 3}));
    audio.runFrames(1);
  }
  const VoiceId unlimited = audio.mixer().play(other, {});
  EXPECT_EQ(audio.mixer().playingCount(star.get()), 3);
  EXPECT_FALSE(audio.mixer().isPlaying(voices[0]));
  EXPECT_FALSE(audio.mixer().isPlaying(voices[1]));
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(audio.mixer().isPlaying(voices[static_cast<std::size_t>(i)])) << i;
  EXPECT_TRUE(audio.mixer().isPlaying(unlimited));
}

TEST(OfflineMix, a_started_voice_tells_its_clips_name) {
  Mixer mixer;
  mixer.play(AudioClip::fromSamples("star", std::vector<float>(20, 0.1f)), {});
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Music});
  // The list is filled by play() itself, in order of starting, so no mix is needed first.
  const std::vector<StartedVoice> started = mixer.takeStartedVoices();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].name, "star");
  EXPECT_EQ(started[1].name, "constant");
  EXPECT_EQ(started[1].group, AudioGroup::Music);
}

TEST(OfflineMix, pitch_two_plays_a_clip_twice_as_fast) {
  OfflineAudio audio;
  // 2000 frames at pitch 2 last 1000 output frames: past the first game frame's 735, but over
  // within the second's 1470.
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 2000), {.pitch = 2});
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
  // Frames 299 to 301 straddle a seam of the 100-frame clip, where a ramp repeated at each loop
  // would show as a dip; 1469 is the last frame mixed.
  for (std::size_t frame : {299u, 300u, 301u, 1469u}) EXPECT_NEAR(audio.left(frame), 0.25f, 1e-4) << frame;
}

TEST(OfflineMix, pan_takes_a_voice_out_of_the_other_ear) {
  OfflineAudio audio;
  audio.mixer().play(constantClip(0.5f, 1000), {.pan = 1});
  audio.runFrames(1);
  // The left must be exactly silent, and the right stays at 0.5: panning does not boost the side
  // it favours.
  EXPECT_EQ(audio.samples()[300 * 2], 0.0f);
  EXPECT_NEAR(audio.samples()[300 * 2 + 1], 0.5f, 1e-4);
}

TEST(OfflineMix, game_clock_voices_hold_while_the_game_is_stopped_and_unscaled_ones_play_on) {
  OfflineAudio audio;
  const VoiceId game = audio.mixer().play(constantClip(0.25f, 44100), {.clock = AudioClock::Game});
  const VoiceId menu = audio.mixer().play(constantClip(0.25f, 44100), {.clock = AudioClock::Unscaled});
  audio.engine().time().setTimeScale(0);
  audio.runFrames(30);
  EXPECT_TRUE(audio.mixer().isPlaying(game));
  EXPECT_DOUBLE_EQ(audio.mixer().positionSeconds(game), 0.0);
  EXPECT_NEAR(audio.mixer().positionSeconds(menu), 0.5, 1e-9);
  EXPECT_NEAR(audio.left(1000), 0.25f, 1e-4);  // only the unscaled voice sounds

  audio.engine().time().setTimeScale(1);
  // The held voice goes on from 0, where it was stopped, so half a second later it stands at 0.5 s
  // and not at 1 s.
  audio.runFrames(30);
  EXPECT_NEAR(audio.mixer().positionSeconds(game), 0.5, 1e-9);
}

TEST(OfflineMix, a_slowed_game_does_not_slow_its_sounds) {
  OfflineAudio audio;
  const VoiceId voice = audio.mixer().play(constantClip(0.25f, 44100), {});
  audio.engine().time().setTimeScale(0.25f);
  audio.runFrames(30);
  // Thirty frames are half a second of real time but only 0.125 s of game time; the voice must
  // follow the former.
  EXPECT_NEAR(audio.mixer().positionSeconds(voice), 0.5, 1e-9);
}

TEST(OfflineMix, a_freed_voice_slot_reused_does_not_answer_to_the_old_id) {
  Mixer mixer;
  const VoiceId first = mixer.play(constantClip(0.1f, 10), {});
  std::vector<float> out(2 * 64);
  // 64 frames run past the 10-frame clip, which ends the first voice and frees its slot.
  mixer.mix(out.data(), 64);
  const VoiceId second = mixer.play(constantClip(0.1f, 1000), {});
  EXPECT_EQ(first.index, second.index);
  EXPECT_FALSE(mixer.isPlaying(first));
  EXPECT_TRUE(mixer.isPlaying(second));
  // A stale id must be harmless: stopping through it may not touch the voice now in that slot.
  mixer.stop(first);
  EXPECT_TRUE(mixer.isPlaying(second));
}

TEST(SilentAudio, without_a_sound_device_sounds_still_end_when_they_would_have) {
  Engine engine;
  AudioSystem audio(engine, std::make_unique<NullAudioOutput>());
  const VoiceId voice = audio.mixer().play(constantClip(0.5f, 44100), {});
  for (int frame = 0; frame < 59; ++frame) engine.runFrame(1.0 / 60.0);
  EXPECT_TRUE(audio.mixer().isPlaying(voice));
  engine.runFrame(1.0 / 60.0);
  EXPECT_FALSE(audio.mixer().isPlaying(voice));
  // Voices still advance by the time that passes, 43365 of 44100 frames after 59 game frames,
  // although nothing is mixed and there is no peak to report.
  EXPECT_EQ(audio.framesMixed(), 0);
  EXPECT_FALSE(audio.peakDbfs().has_value());
}

TEST(SilentAudio, the_mixer_counts_what_it_started_by_group) {
  Mixer mixer;
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Effects});
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Effects});
  mixer.play(constantClip(0.1f, 10), {.group = AudioGroup::Music});
  // An empty clip pointer starts nothing and so is not counted.
  mixer.play(std::shared_ptr<const AudioClip>(), {.group = AudioGroup::Effects});
  EXPECT_EQ(mixer.startedCount(AudioGroup::Effects), 2);
  EXPECT_EQ(mixer.startedCount(AudioGroup::Music), 1);
  EXPECT_EQ(mixer.startedCount(AudioGroup::Ambient), 0);
}

}  // namespace
}  // namespace engine
