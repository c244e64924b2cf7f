/*
 * Drives the music keeper and the effect players through whole seconds of engine time and checks
 * volumes, playing states and pool counts against the fade curve. MusicFixture builds a small
 * world by hand, with the audio switches set before the keeper exists; the last test launches the
 * real game instead. The keeper has two players that trade the roles of current and last, so a
 * cross-fade is watched through both. Several checks come straight after a call, with no frame
 * between, to show that the call itself did the work; the rest need frames to run first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/app/App.h"
#include "game/audio/AudioEffect.h"
#include "game/audio/GameMusic.h"
#include "game/audio/GameSounds.h"
#include "game/audio/SoundFx.h"
#include "game/audio/SoundFxManager.h"
#include "game/common/PoolObjectBank.h"
#include "game/flow/GameModeManager.h"
#include "game/support/GameFixture.h"

namespace game {
namespace {

using game_test::GameFixture;

// Below 1 on purpose of the checks: a fade that rose to 1 instead of to the player's own volume
// would miss every expected value.
constexpr float kMusicVolume = 0.8f;

// Samples are interleaved stereo at 44100 Hz, hence the doubling: half a second is 22050 frames
// and 44100 floats.
SoundClip silentClip(const char* name, double seconds) {
  return engine::AudioClip::fromSamples(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100) * 2, 0.0f));
}

// Counts how often the music keeper switches it, standing for the wind.
class AmbientProbe : public engine::Component {
 public:
  // Both counts must still be zero when the fixture is ready, since the tests compare them with
  // absolute numbers.
  int enables = 0;
  int disables = 0;

 protected:
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
};

// The music keeper and the effect players as the start-up scene makes them,
// with tracks of silence of known lengths, over a sound system that hears
// nothing but keeps time: the headless game's.
class MusicFixture {
 public:
  // The defaults leave music, ambient and effects on; a test names only the switch it wants off.
  // Tracks of 30 s are long enough that none ends by itself unless a test asks for shorter ones.
  explicit MusicFixture(AudioData switches = {}, double trackSeconds = 30) {
    App& app = m_Game.world().createObject("App").addComponent<App>();
    // The switches go in before the music keeper is created, so its very first frame already obeys
    // them.
    app.Data().Audio = switches;
    engine::World& world = m_Game.world();
    // Groups the creations that follow until the constructor ends. The probe is disabled inside
    // the group, and creating it adds nothing to its counts.
    engine::World::CreationBatch batch(world);
    engine::GameObject& musicObject = world.createObject("GameMusic");
    // Both players are children of the music object and start at the same volume, so a fade has
    // the same target whichever of them is current.
    auto player = [&](const char* name) {
      return &world.createObject(name, &musicObject)
                  .addComponent<engine::AudioSource>(engine::AudioSource::Definition{.Volume = kMusicVolume});
    };
    engine::GameObject& ambient = world.createObject("Ambient", &musicObject);
    m_Ambient = &ambient.addComponent<AmbientProbe>();
    m_Ambient->setEnabled(false);
    // Three tracks leave two to choose from after any one of them. The three up clips have
    // distinct names so that the order they are handed out in can be read.
    m_Music = &musicObject.addComponent<GameMusic>(GameMusic::Definition{
        .Musics = {silentClip("a", trackSeconds), silentClip("b", trackSeconds), silentClip("c", trackSeconds)},
        .AudioOnUpAsButton = {silentClip("up0", 1), silentClip("up1", 1), silentClip("up2", 1)},
        .EffectPrefab =
            [](engine::World& target) -> AudioEffect& {
              engine::GameObject& object = target.createObject("AudioEffect");
              object.addComponent<engine::AudioSource>();
              return object.addComponent<AudioEffect>();
            },
        .Source1 = player("Source1"),
        .Source2 = player("Source2"),
        .AmbientSound = m_Ambient,
    });
    engine::GameObject& effects = world.createObject("SoundFxManager");
    // One player is ready from the start. A PooledCount of 0 therefore means that one effect holds
    // it, and 1 that nothing has been taken.
    m_Pool = &effects.addComponent<PoolObjectBank>(PoolObjectBank::Definition{
        .PoolObjectPrefab =
            [](engine::World& target) -> engine::GameObject& {
              engine::GameObject& object = target.createObject("SoundFx");
              object.addComponent<engine::AudioSource>();
              object.addComponent<SoundFx>();
              return object;
            },
        .PoolSizeOnAwake = 1});
    // Sits on the same object as the pool it draws its players from.
    m_Effects = &effects.addComponent<SoundFxManager>(SoundFxManager::Definition{
        .ButtonClips = {silentClip("click", 0.1)}, .LevelUpClip = silentClip("levelup", 1.5)});
  }

  GameFixture& game() { return m_Game; }
  GameMusic& music() { return *m_Music; }
  SoundFxManager& effects() { return *m_Effects; }
  PoolObjectBank& pool() { return *m_Pool; }
  AmbientProbe& ambient() { return *m_Ambient; }
  void runSeconds(double seconds) { m_Game.runSeconds(seconds); }
  void runFrames(int frames) { m_Game.runFrames(frames); }
  // Asks the keeper for its player on each call, because the two swap roles at a change of track
  // and a kept pointer could end up on the wrong one.
  float currentVolume() { return m_Music->CurrentAudioSource()->volume(); }
  float lastVolume() { return m_Music->LastAudioSource()->volume(); }

 private:
  // Owns the world in which the components below live; those are plain pointers, valid only as
  // long as this member.
  GameFixture m_Game;
  GameMusic* m_Music;
  SoundFxManager* m_Effects;
  PoolObjectBank* m_Pool;
  AmbientProbe* m_Ambient;
};

// The expected fade curve, for t from 0 to 1; it does not clamp, so callers must. It starts and
// ends flat and passes the middle at one half: 0.25 gives 0.15625, 0.5 gives 0.5 and 0.9 gives
// 0.972.
float smoothStep(float t) { return t * t * (3 - 2 * t); }

// --- tracks and cross-fades -----------------------------------------------

TEST(GameMusicTracks, the_first_frame_chooses_a_track_that_rises_to_full_volume_over_the_fade) {
  MusicFixture fixture;
  // No track is chosen while the world is being built; -1 stands until the first frame.
  EXPECT_EQ(fixture.music().CurrentMusicIndex(), -1);
  fixture.runFrames(1);
  EXPECT_GE(fixture.music().CurrentMusicIndex(), 0);
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_LT(fixture.currentVolume(), 0.01f);
  EXPECT_TRUE(fixture.music().bFadeIn());
  // Half way through the curve gives half the volume, 0.4. The tolerance covers the frame already
  // run, since the curve is steepest here.
  fixture.runSeconds(0.5);
  EXPECT_NEAR(fixture.currentVolume(), kMusicVolume / 2, 0.05f);
  fixture.runSeconds(0.6);
  EXPECT_FLOAT_EQ(fixture.currentVolume(), kMusicVolume);
  EXPECT_FALSE(fixture.music().bFadeIn());
}

// With three tracks, a free draw would repeat one time in three, so forty changes without a repeat
// are next to impossible unless the current track is excluded.
TEST(GameMusicTracks, two_tracks_in_a_row_are_never_the_same) {
  MusicFixture fixture;
  fixture.runFrames(1);
  for (int next = 0; next < 40; ++next) {
    const int before = fixture.music().CurrentMusicIndex();
    fixture.music().PlayNextMusic();
    EXPECT_NE(fixture.music().CurrentMusicIndex(), before);
    fixture.runSeconds(1.5);  // the cross-fade is over
  }
}

// Nothing asks for the next track here: the keeper has to notice by itself that the two-second one
// has run out.
TEST(GameMusicTracks, a_track_that_ends_is_followed_by_another) {
  MusicFixture fixture({}, 2.0);
  fixture.runFrames(1);
  const int first = fixture.music().CurrentMusicIndex();
  fixture.runSeconds(2.05);
  EXPECT_NE(fixture.music().CurrentMusicIndex(), first);
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
}

// The two volumes must add up to 0.8 on every frame: 0.125 and 0.675 after a quarter of a second,
// 0.4 and 0.4 after half.
TEST(GameMusicCrossFade, the_new_track_rises_as_the_old_one_falls_over_a_second) {
  MusicFixture fixture;
  fixture.runSeconds(1.5);
  fixture.music().PlayNextMusic();
  // Taken after the change and before any frame, so elapsed time and the fade share their zero
  // point.
  const double start = fixture.game().engine().time().time();
  EXPECT_FLOAT_EQ(fixture.currentVolume(), 0.0f);
  for (int frame = 1; frame <= 48; ++frame) {
    fixture.runFrames(1);
    const auto elapsed = static_cast<float>(fixture.game().engine().time().time() - start);
    const float incoming = kMusicVolume * smoothStep(std::min(1.0f, elapsed));
    // Once the old track would be at or under the end volume the fade-out is over and its player
    // is stopped, so the curve no longer describes it.
    if (kMusicVolume - incoming <= GameMusic::kFadeEndVolume) break;
    EXPECT_NEAR(fixture.currentVolume(), incoming, 1e-4) << "at " << elapsed << " s";
    EXPECT_NEAR(fixture.lastVolume(), kMusicVolume - incoming, 1e-4) << "at " << elapsed << " s";
    EXPECT_TRUE(fixture.music().LastAudioSource()->isPlaying());
  }
}

// At 0.8 s the old track stands at 0.8 x 0.104 = 0.083 and still plays; at 0.9 s it would be at
// 0.022, under the limit, so it has stopped.
TEST(GameMusicCrossFade, ends_when_the_old_track_is_down_to_five_hundredths_not_at_zero) {
  MusicFixture fixture;
  fixture.runSeconds(1.5);
  fixture.music().PlayNextMusic();
  // 0.8 x (1 - s(t)) reaches 0.05 at about t = 0.84 s, well before the full second.
  fixture.runSeconds(0.8);
  EXPECT_TRUE(fixture.music().LastAudioSource()->isPlaying());
  fixture.runSeconds(0.1);
  EXPECT_FALSE(fixture.music().LastAudioSource()->isPlaying());
  // The new track goes on rising to the end of its second, without a jump.
  EXPECT_NEAR(fixture.currentVolume(), kMusicVolume * smoothStep(0.9f), 0.02f);
  fixture.runSeconds(0.2);
  EXPECT_FLOAT_EQ(fixture.currentVolume(), kMusicVolume);
}

// After 0.1 s the rising track has reached only about 0.022. A fade-out that began from the full
// 0.8 would jump up audibly, and the bound of 0.1 catches it.
TEST(GameMusicCrossFade, a_track_still_rising_fades_out_from_where_it_stands) {
  MusicFixture fixture;
  fixture.runSeconds(1.5);
  fixture.music().PlayNextMusic();
  fixture.runSeconds(0.1);
  fixture.music().PlayNextMusic();
  // The track that had only begun to rise leaves from there, not from full volume.
  fixture.runFrames(1);
  EXPECT_LT(fixture.lastVolume(), 0.1f);
  fixture.runSeconds(0.2);
  // The same rule for a pause: about 0.2 s into the rise the volume is near 0.09, and the fade-out
  // must begin there, under the bound of 0.125.
  fixture.music().PauseGame(false, 1);
  fixture.runFrames(1);
  EXPECT_LT(fixture.currentVolume(), kMusicVolume * smoothStep(0.25f));
}

// --- pause and resume -----------------------------------------------------

TEST(GameMusicPause, a_pause_fades_out_over_a_second_and_stays_silent) {
  // The first 1.5 s let the opening fade-in finish, so the pause starts from full volume.
  MusicFixture fixture;
  fixture.runSeconds(1.5);
  fixture.music().PauseGame(false, 1);
  fixture.runSeconds(0.5);
  EXPECT_NEAR(fixture.currentVolume(), kMusicVolume * (1 - smoothStep(0.5f)), 0.03f);
  fixture.runSeconds(0.5);
  EXPECT_TRUE(fixture.music().bMute());
  EXPECT_FALSE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_FLOAT_EQ(fixture.currentVolume(), kMusicVolume);  // ready for the next track
  // Elsewhere a player that has stopped brings on the next track; while muted it must not, however
  // many frames go by.
  fixture.runSeconds(3);
  EXPECT_FALSE(fixture.music().CurrentAudioSource()->isPlaying());
}

TEST(GameMusicPause, a_resume_starts_a_different_track_that_fades_in) {
  // An ordinary pause and a flat stretch must resume alike when the flag given to the resume
  // matches that of the pause.
  for (const bool bFlatLevel : {false, true}) {
    MusicFixture fixture;
    fixture.runSeconds(1.5);
    fixture.music().PauseGame(bFlatLevel, 1);
    fixture.runSeconds(1.1);
    const int before = fixture.music().CurrentMusicIndex();
    fixture.music().ResumeGame(bFlatLevel);
    // No frame has run since the resume, so the call itself must clear the mute, pick the track
    // and start it from near silence. The old player stays stopped, as there is nothing left to
    // cross-fade with.
    EXPECT_FALSE(fixture.music().bMute()) << bFlatLevel;
    EXPECT_NE(fixture.music().CurrentMusicIndex(), before) << bFlatLevel;
    EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying()) << bFlatLevel;
    EXPECT_FALSE(fixture.music().LastAudioSource()->isPlaying()) << bFlatLevel;
    EXPECT_LT(fixture.currentVolume(), 0.01f) << bFlatLevel;
    // At 0.3 s the curve gives 0.216, a volume of about 0.17, under the bound of 0.27; a track
    // started at full volume would fail here.
    fixture.runSeconds(0.3);
    EXPECT_LT(fixture.currentVolume(), kMusicVolume / 3) << bFlatLevel;
    fixture.runSeconds(0.8);
    EXPECT_FLOAT_EQ(fixture.currentVolume(), kMusicVolume) << bFlatLevel;
  }
}

// With only two players, a third track has to take over the one still fading out. That leaves
// three voices for a while: the newest track, the half-risen one now falling, and the one cut
// loose in the mixer.
TEST(GameMusicTracks, a_track_asked_for_during_a_cross_fade_lets_the_fading_one_go_on_its_own) {
  MusicFixture fixture;
  fixture.runSeconds(1.5);
  fixture.music().PlayNextMusic();
  fixture.runSeconds(0.5);
  fixture.music().PlayNextMusic();
  // The player that was fading out took the newest track; what it sounded
  // still fades away in the mixer instead of stopping dead.
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_TRUE(fixture.music().LastAudioSource()->isPlaying());
  EXPECT_EQ(fixture.game().audio().mixer().activeVoiceCount(), 3u);
  // By now the voice cut loose is gone, while the other two are still in the middle of their
  // cross-fade.
  fixture.runSeconds(0.4);
  EXPECT_EQ(fixture.game().audio().mixer().activeVoiceCount(), 2u);
}

// The resume comes 0.3 s into a one-second fade-out. Running on for 1.5 s goes past the point
// where that fade would have ended, so one left active would have lowered or stopped the new
// track.
TEST(GameMusicPause, a_resume_before_the_fade_out_ends_plays_the_new_track_at_full_volume) {
  MusicFixture fixture;
  fixture.runFrames(1);
  fixture.music().PauseGame(false, 1);
  fixture.runSeconds(0.3);
  fixture.music().ResumeGame(false);
  fixture.runSeconds(1.5);
  EXPECT_FALSE(fixture.music().bFadeOff());
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_FALSE(fixture.music().LastAudioSource()->isPlaying());
  EXPECT_FLOAT_EQ(fixture.currentVolume(), kMusicVolume);
}

// Only a resume with the flat flag set ends a flat stretch; the plain one in between must leave
// the music silent.
TEST(GameMusicPause, a_flat_stretch_holds_the_music_until_its_own_end) {
  MusicFixture fixture;
  fixture.runFrames(1);
  fixture.music().PauseGame(true, 1);
  fixture.runSeconds(1.1);
  fixture.music().ResumeGame(false);  // a pause screen closing in the middle of the stretch
  EXPECT_FALSE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_TRUE(fixture.music().bFlatLevelNoMusic());
  fixture.music().ResumeGame(true);
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_FALSE(fixture.music().bFlatLevelNoMusic());
  // The hold is kept as a pair of start and end times. Time passes only in the 1.1 s run between
  // the pause and the two resumes, so that is its length, fade-out included.
  ASSERT_EQ(fixture.music().FlatLevelHolds().size(), 1u);
  EXPECT_NEAR(fixture.music().FlatLevelHolds()[0].second - fixture.music().FlatLevelHolds()[0].first, 1.1, 0.02);
}

// With the switch off no track was ever chosen, so the index stays at -1 through both calls.
TEST(GameMusicPause, with_music_off_a_pause_starts_no_fade_and_a_resume_no_track) {
  MusicFixture fixture({.bMusicOn = false});
  fixture.runFrames(3);
  fixture.music().PauseGame(false, 1);
  EXPECT_FALSE(fixture.music().bFadeOff());
  fixture.music().ResumeGame(false);
  EXPECT_EQ(fixture.music().CurrentMusicIndex(), -1);
  EXPECT_FALSE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_FALSE(fixture.music().LastAudioSource()->isPlaying());
}

// --- the switches -----------------------------------------------------------

TEST(AudioSwitches, music_off_stops_the_music_and_nothing_else) {
  MusicFixture fixture;
  fixture.runFrames(1);
  // Takes the only pooled player, so a count of 0 further down shows that the effect is still
  // holding it.
  fixture.effects().PlayLevelUpFx();
  ASSERT_EQ(fixture.pool().PooledCount(), 0u);
  fixture.music().bPlayMusic(false);
  EXPECT_FALSE(App::Singleton(fixture.game().world())->Data().Audio.bMusicOn);
  EXPECT_FALSE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_FALSE(fixture.music().LastAudioSource()->isPlaying());
  EXPECT_EQ(fixture.ambient().disables, 0);
  fixture.runFrames(1);
  EXPECT_EQ(fixture.pool().PooledCount(), 0u);  // the level-up still plays
  // Long enough for any fade to end and for many frames to look for a next track; none may start
  // while the switch is off.
  fixture.runSeconds(2);
  EXPECT_FALSE(fixture.music().CurrentAudioSource()->isPlaying());
}

// Four seconds into the track, a player that merely went on would report a time near 4. The same
// index with a time of 0 shows a restart rather than a resume or a new choice.
TEST(AudioSwitches, music_on_again_starts_the_current_track_from_its_beginning) {
  MusicFixture fixture;
  fixture.runFrames(1);
  fixture.runSeconds(4);
  const int track = fixture.music().CurrentMusicIndex();
  fixture.music().bPlayMusic(false);
  fixture.music().bPlayMusic(true);
  EXPECT_EQ(fixture.music().CurrentMusicIndex(), track);
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
  EXPECT_NEAR(fixture.music().CurrentAudioSource()->time(), 0.0, 1e-9);
}

// There is no track to restart at index -1, so switching on only allows the choice, and the frame
// after it makes it.
TEST(AudioSwitches, music_on_with_no_track_yet_lets_the_next_frame_choose_one) {
  MusicFixture fixture({.bMusicOn = false});
  fixture.runFrames(2);
  fixture.music().bPlayMusic(true);
  fixture.runFrames(1);
  EXPECT_GE(fixture.music().CurrentMusicIndex(), 0);
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
}

TEST(AudioSwitches, the_ambient_switch_moves_the_wind_only_when_it_changes) {
  MusicFixture fixture;
  fixture.runFrames(1);
  EXPECT_EQ(fixture.ambient().enables, 1);  // switched on when the music keeper starts
  // Repeating the state already set must leave the counts alone, in both directions.
  fixture.music().bPlayAmbient(true);
  EXPECT_EQ(fixture.ambient().enables, 1);
  fixture.music().bPlayAmbient(false);
  EXPECT_EQ(fixture.ambient().disables, 1);
  EXPECT_FALSE(App::Singleton(fixture.game().world())->Data().Audio.bAmbientOn);
  fixture.music().bPlayAmbient(false);
  EXPECT_EQ(fixture.ambient().disables, 1);
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
}

// The probe begins disabled, so a count of 0 after some frames means that the keeper read the
// switch before enabling it.
TEST(AudioSwitches, with_ambient_off_the_wind_never_starts) {
  MusicFixture fixture({.bAmbientOn = false});
  fixture.runFrames(3);
  EXPECT_EQ(fixture.ambient().enables, 0);
}

TEST(AudioSwitches, effects_off_play_nothing_and_take_no_player) {
  MusicFixture fixture({.bEffectOn = false});
  fixture.runFrames(1);
  fixture.effects().PlayButtonFx();
  fixture.music().PlayAudioEffect(silentClip("boom", 1));
  // The pool still has its one player, and no object was made from the effect prefab: the switch
  // is checked before anything is taken or created.
  EXPECT_EQ(fixture.pool().PooledCount(), 1u);
  EXPECT_FALSE(fixture.game().world().findObject("AudioEffect"));
  EXPECT_TRUE(fixture.music().CurrentAudioSource()->isPlaying());
}

// --- effects ----------------------------------------------------------------

TEST(SoundEffects, a_pooled_player_goes_back_when_its_sound_ends_and_is_used_again) {
  MusicFixture fixture;
  fixture.effects().PlayButtonFx();
  EXPECT_EQ(fixture.pool().PooledCount(), 0u);
  // Twice the length of the click, which leaves room for a detuned play that runs a little longer.
  fixture.runSeconds(0.2);
  EXPECT_EQ(fixture.pool().PooledCount(), 1u);
  fixture.effects().PlayButtonFx();
  fixture.effects().PlayButtonFx();  // two at once: the pool grows by one
  fixture.runSeconds(0.2);
  EXPECT_EQ(fixture.pool().PooledCount(), 2u);
  // Both players are back and no third one exists, so the first was used again and the pool grew
  // only by what was needed at once.
  EXPECT_EQ(fixture.game().world().findComponents<SoundFx>().size(), 2u);
}

// Pitch varies in two stages. A button's own variation is set on the source, and the spread common
// to all effects is added only to the voice. Reading sources first and voices second tells the two
// apart.
TEST(SoundEffects, buttons_are_detuned_a_little_and_the_level_up_only_by_the_spread_of_every_effect) {
  MusicFixture fixture;
  engine::Mixer& mixer = fixture.game().audio().mixer();
  mixer.takeStartedVoices();
  // No frame runs between the presses, so no player is returned and each of the forty plays keeps
  // its own source to inspect.
  for (int press = 0; press < 20; ++press) {
    fixture.effects().PlayButtonFx();
    fixture.effects().PlayLevelUpFx();
  }
  int levelUps = 0;
  for (const SoundFx* player : fixture.game().world().findComponents<SoundFx>()) {
    const float pitch = player->AudioSource()->pitch();
    if (player->AudioSource()->clip()->name() == "levelup") {
      ++levelUps;
      EXPECT_FLOAT_EQ(pitch, 1.0f);
    } else {
      EXPECT_GE(pitch, 1 - SoundFxManager::kButtonPitchVariation);
      EXPECT_LE(pitch, 1 + SoundFxManager::kButtonPitchVariation);
    }
  }
  EXPECT_EQ(levelUps, 20);
  const float most = (1 + SoundFxManager::kButtonPitchVariation) * (1 + GameMix::kEffectPitchSpread);
  const std::vector<engine::StartedVoice> played = mixer.takeStartedVoices();
  ASSERT_EQ(played.size(), 40u);
  for (const engine::StartedVoice& voice : played) {
    const float spread = voice.name == "levelup" ? 1 + GameMix::kEffectPitchSpread : most;
    EXPECT_LE(voice.pitch, spread) << voice.name;
    // Mirrors the upper limit around 1. With spreads of 0.1 and 0.02, say, the limits are 1.122
    // and 0.878, just outside the lowest true product of 0.9 x 0.98 = 0.882.
    EXPECT_GE(voice.pitch, 2 - spread) << voice.name;
  }
}

// These effects are not pooled: each gets an object of its own from the prefab, found here by
// name, and the object has to leave the world once the clip is over.
TEST(SoundEffects, a_one_shot_effect_removes_itself_when_it_has_played) {
  MusicFixture fixture;
  fixture.runFrames(1);
  fixture.music().PlayAudioEffect(silentClip("boom", 0.5));
  fixture.runFrames(1);
  EXPECT_TRUE(fixture.game().world().findObject("AudioEffect"));
  // Half a second, give or take the few hundredths each play is detuned by.
  fixture.runSeconds(0.5 * (1 + GameMix::kEffectPitchSpread));
  EXPECT_FALSE(fixture.game().world().findObject("AudioEffect"));
}

// Three calls go once through the three clips, and the last of them shows the wrap back to the
// first.
TEST(SoundEffects, the_up_clips_are_handed_out_in_turn_from_the_second) {
  MusicFixture fixture;
  EXPECT_EQ(fixture.music().GetAudioOnUpAsButton()->name(), "up1");
  EXPECT_EQ(fixture.music().GetAudioOnUpAsButton()->name(), "up2");
  EXPECT_EQ(fixture.music().GetAudioOnUpAsButton()->name(), "up0");
}

// --- the game's own music keeper -----------------------------------------

TEST(GameMusicAcrossScenes, the_menus_music_carries_into_a_run_and_cross_fades_to_a_new_track) {
  // Runs the game's own scenes rather than the hand-built world, because what matters here is that
  // the keeper outlives the scene that held it.
  GameFixture game;
  game.launch("Menu");
  game.runSeconds(2);
  GameMusic* music = GameMusic::Instance(game.world());
  ASSERT_NE(music, nullptr);
  const int menuTrack = music->CurrentMusicIndex();
  ASSERT_TRUE(music->CurrentAudioSource()->isPlaying());

  GameModeManager::Singleton(game.world())->GoToTimeRun();
  // Ends just after the switch, while the cross-fade is still under way; a much longer run would
  // find the menu's track already stopped.
  game.runSeconds(GameModeManager::kSceneSwitchSeconds + 0.1);
  ASSERT_EQ(game.activeScene(), "TimeRun");
  // The same object, not an equal one: the pointer taken in the menu has to stay valid in the new
  // scene.
  EXPECT_EQ(GameMusic::Instance(game.world()), music);
  EXPECT_NE(music->CurrentMusicIndex(), menuTrack);
  EXPECT_TRUE(music->CurrentAudioSource()->isPlaying());
  EXPECT_TRUE(music->LastAudioSource()->isPlaying());  // the menu's track fading out
  game.runSeconds(1);
  EXPECT_FALSE(music->LastAudioSource()->isPlaying());
}

}  // namespace
}  // namespace game
