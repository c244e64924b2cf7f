/*
 * Checks the pitch climb of successive star pickups and the random variation put on every effect
 * play. The first test walks one StarStreak through a timed list of pickups, so each expected note
 * depends on the picks before it. The second plays one source repeatedly through PlayEffectSound
 * and reads what reached the mixer from its list of started voices. That list is emptied on each
 * read, so it has to be drained before the plays that are to be measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/app/App.h"
#include "game/audio/EffectSound.h"
#include "game/audio/GameMusic.h"
#include "game/audio/GameSounds.h"
#include "game/audio/StarStreak.h"
#include "game/support/GameFixture.h"

namespace game {
namespace {

// Turns a pitch ratio into equal-tempered semitones: 1 gives 0 and 2 gives 12, the octave.
float semitones(float pitch) { return 12 * std::log2(pitch); }

TEST(StarStreak, stars_close_together_climb_the_pentatonic_to_the_octave_and_a_gap_or_a_crash_starts_again) {
  struct Pick {
    double at;
    bool bCrashBefore;
    float semitonesUp;
  };
  // Picks 0.1 s apart keep the streak, while the 0.6 s from 10.6 to 11.2 ends it. The pick at 11.4
  // comes only 0.1 s after the one before, so its return to 0 can come only from Break().
  const std::vector<Pick> picks{
      {10.0, false, 0}, {10.1, false, 2}, {10.2, false, 4}, {10.3, false, 7}, {10.4, false, 9},
      {10.5, false, 12}, {10.6, false, 12},  // the top holds
      {11.2, false, 0},                      // a gap past the break
      {11.3, false, 2}, {11.4, true, 0},     // a crash
      {11.5, false, 2},
  };
  StarStreak streak;
  for (const Pick& pick : picks) {
    if (pick.bCrashBefore) streak.Break();
    EXPECT_NEAR(semitones(streak.NextPitch(pick.at)), pick.semitonesUp, 1e-4) << "at " << pick.at;
  }
}

TEST(EffectSound, every_play_is_detuned_and_louder_or_softer_within_the_spreads_and_none_while_effects_are_off) {
  game_test::GameFixture game;
  App& app = game.world().createObject("App").addComponent<App>();
  game.world().createObject("GameMusic").addComponent<GameMusic>(GameMusic::Definition{});
  engine::AudioSource& source = game.world().createObject("Sound").addComponent<engine::AudioSource>(
      engine::AudioSource::Definition{.Clip = engine::AudioClip::fromSamples("fx", std::vector<float>(2000, 0.1f)),
                                      .Volume = 0.5f});
  engine::Mixer& mixer = game.audio().mixer();
  // Drops whatever started during set-up, so the loop sees only its own plays.
  mixer.takeStartedVoices();
  std::set<float> pitches;
  std::set<float> volumes;
  for (int play = 0; play < 20; ++play) {
    ASSERT_TRUE(PlayEffectSound(source, 2));
    for (const engine::StartedVoice& voice : mixer.takeStartedVoices()) {
      // The pitch spread is relative, so its tolerance doubles with the requested pitch of 2; the
      // gain spread is in decibels around the source's volume of 0.5.
      EXPECT_NEAR(voice.pitch, 2, 2 * GameMix::kEffectPitchSpread + 1e-5f);
      EXPECT_NEAR(20 * std::log10(voice.volume / 0.5f), 0, GameMix::kEffectGainSpreadDb + 1e-3f);
      pitches.insert(voice.pitch);
      volumes.insert(voice.volume);
    }
  }
  // Values are random, so a few equal ones among the twenty plays are tolerated; a fixed pitch or
  // volume would leave a set of one.
  EXPECT_GT(pitches.size(), 15u);
  EXPECT_GT(volumes.size(), 15u);
  EXPECT_FLOAT_EQ(source.pitch(), 1);  // the source keeps its own settings
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);

  // The last pass of the loop already drained the mixer, so a voice found after this could only
  // come from the refused play.
  app.Data().Audio.bEffectOn = false;
  source.stop();
  EXPECT_FALSE(PlayEffectSound(source));
  EXPECT_TRUE(mixer.takeStartedVoices().empty());
}

}  // namespace
}  // namespace game
