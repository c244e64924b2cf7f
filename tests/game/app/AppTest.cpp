/*
 * Checks how App loads, upgrades, resets and saves the player's record, and how it behaves when
 * the record, the store or analytics is missing or damaged. The record is read while createApp
 * runs, so a test puts its stored text, broken file or withdrawn service in place first. Most
 * tests then compare two views of one record: app.Data(), which changes in memory, and the text on
 * disk, which follows only when something saves. The gap between the two is often the point of a
 * test, as a launch is counted in memory before it is stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonRecord.h"
#include "game/app/App.h"
#include "game/support/GameFixture.h"

namespace game {
namespace {

using game_test::GameFixture;

// The application object alone, as the start-up scene makes it.
App& createApp(GameFixture& game) { return game.world().createObject("App").addComponent<App>(); }

// With exceptions turned off, text that is not JSON comes back as a discarded value instead of
// throwing out of the parse itself.
nlohmann::json parsed(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

// --- loading -------------------------------------------------------------

TEST(AppLoading, a_first_launch_keeps_the_defaults_and_saves_nothing_until_the_first_save) {
  GameFixture game;
  App& app = createApp(game);

  EXPECT_TRUE(game.log().has("New save"));
  EXPECT_EQ(app.Data().Version, 3);
  // The running launch is already counted in memory, although neither the key nor the file exists
  // yet.
  EXPECT_EQ(app.Data().Game.NbAppStart, 1);
  EXPECT_FALSE(game.preferences().hasKey("AppData"));
  EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / "prefs.json"));

  app.Save();
  // The count that was held only in memory reaches the disk with this first save.
  EXPECT_EQ(parsed(game.recordOnDisk())["Game"]["NbAppStart"], 1);
}

TEST(AppLoading, a_record_of_this_version_is_read_and_not_saved_again) {
  GameFixture game;
  const std::string stored = R"({"Version":3,"Score":{"BestScore":250},"Game":{"NbAppStart":4}})";
  game.storeRecord(stored);
  App& app = createApp(game);

  EXPECT_TRUE(game.log().has("Loading from key AppData"));
  EXPECT_EQ(app.Data().Score.BestScore, 250);
  EXPECT_EQ(app.Data().Game.NbAppStart, 5);
  // Memory now says 5 launches while the disk still says 4. Comparing the whole text shows that
  // loading a current record writes nothing, not even the same fields in another layout.
  EXPECT_EQ(game.recordOnDisk(), stored);
}

TEST(AppLoading, a_record_without_audio_has_every_sound_on) {
  GameFixture game;
  // The record has no Audio object at all, so the three flags below can only come from the
  // defaults, while the score beside them is still read.
  game.storeRecord(R"({"Version":3,"Score":{"BestScore":90}})");
  App& app = createApp(game);

  EXPECT_EQ(app.Data().Score.BestScore, 90);
  EXPECT_TRUE(app.Data().Audio.bAmbientOn);
  EXPECT_TRUE(app.Data().Audio.bMusicOn);
  EXPECT_TRUE(app.Data().Audio.bEffectOn);
}

TEST(AppLoading, logs_the_tutorial_and_sign_in_flags_as_words) {
  struct Case {
    const char* stored;
    const char* tutoLine;
    const char* signInLine;
  };
  // The first record names neither flag and so shows the words for the defaults; the second stores
  // the opposite of both, so a line with a fixed word fails in one of the two cases.
  const Case cases[] = {
      {R"({"Version":3})", "InGameTuto isEnabled: True", "bShouldSignInSocial isEnabled: False"},
      {R"({"Version":3,"Tuto":{"bShowInGameTuto":false},"bShouldSignInSocial":true})",
       "InGameTuto isEnabled: False", "bShouldSignInSocial isEnabled: True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    GameFixture game;
    game.storeRecord(c.stored);
    createApp(game);
    EXPECT_TRUE(game.log().has(c.tutoLine));
    EXPECT_TRUE(game.log().has(c.signInLine));
  }
}

TEST(AppUpgrade, records_of_other_versions_are_upgraded_and_saved_at_once) {
  struct Case {
    const char* stored;
    const char* logLine;
    // Expected value after the upgrade. In both cases it equals the stored bNeedTuto and is the
    // opposite of the stored bShowInGameTuto, so an upgrade that merely kept the old flag would
    // fail twice.
    bool bShowInGameTutoAfter;
  };
  const Case cases[] = {
      // Players of version 2 or older who passed the tutorial scene are not coached again...
      {R"({"Version":2,"Tuto":{"bNeedTuto":false,"bShowInGameTuto":true}})", "Updating data version from 2 to 3",
       false},
      // ...and those who still have to play it are.
      {R"({"Version":1,"Tuto":{"bNeedTuto":true,"bShowInGameTuto":false}})", "Updating data version from 1 to 3",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    GameFixture game;
    game.storeRecord(c.stored);
    App& app = createApp(game);

    EXPECT_TRUE(game.log().has(c.logLine));
    EXPECT_TRUE(game.log().has("Saving"));
    EXPECT_EQ(app.Data().Version, 3);
    EXPECT_EQ(app.Data().Tuto.bShowInGameTuto, c.bShowInGameTutoAfter);
    // The upgrade reads bNeedTuto to decide the other flag but must leave it as it was stored.
    EXPECT_TRUE(app.Data().Tuto.bNeedTuto == parsed(c.stored)["Tuto"]["bNeedTuto"]);
    // No Save is called in this test, so what is on disk here was written by the launch itself.
    const nlohmann::json onDisk = parsed(game.recordOnDisk());
    EXPECT_EQ(onDisk["Version"], 3);
    EXPECT_EQ(onDisk["Tuto"]["bShowInGameTuto"], c.bShowInGameTutoAfter);
  }
}

TEST(AppUpgrade, a_newer_record_keeps_its_version_and_is_never_brought_down_to_this_one) {
  GameFixture game;
  AppData stored;
  stored.Version = 4;
  stored.Score.BestScore = 3000;
  stored.Tuto = {true, false, false};
  stored.Audio.bMusicOn = false;
  stored.bShouldAskRateUs = false;
  // The stored text is made by the same serializer as the expected one, so the two can be compared
  // as whole strings at the end.
  game.storeRecord(engine::toJson(stored));
  App& app = createApp(game);

  EXPECT_FALSE(game.log().has("Saving")) << "nothing to upgrade, nothing saved at launch";
  EXPECT_EQ(app.Data().Version, 4);
  app.Save();
  AppData expected = stored;
  // The launch count is the one field allowed to differ. No frame runs between the launch and the
  // save, so no played time is added that would upset the comparison.
  expected.Game.NbAppStart = 1;
  EXPECT_EQ(game.recordOnDisk(), engine::toJson(expected));
}

TEST(AppCounts, stop_at_the_int_limit_instead_of_wrapping) {
  GameFixture game;
  // One count starts at the limit and the other one below it. The launch leaves the first at
  // 2147483647; the first call takes the second from 2147483646 to 2147483647, and the next call
  // leaves it there.
  game.storeRecord(R"({"Version":3,"Game":{"NbAppStart":2147483647,"NbClassicModeStarted":2147483646}})");
  App& app = createApp(game);

  EXPECT_EQ(app.Data().Game.NbAppStart, 2147483647);
  EXPECT_EQ(app.CountClassicModeStart(), 2147483647);
  EXPECT_EQ(app.CountClassicModeStart(), 2147483647);
}

// --- what cannot be read is kept ---------------------------------------------

TEST(AppUnreadableRecord, a_record_with_thousands_of_bad_values_is_told_in_one_short_line) {
  GameFixture game;
  std::string badList;
  // Each entry has text where an objective id belongs, so a message that told every bad value
  // would run to thousands of parts.
  for (int i = 0; i < 5000; ++i) badList += std::string(i ? "," : "") + R"({"Achievement":"x"})";
  game.storeRecord(R"({"Version":3,"Achievement":{"Version":26,"ActiveAchievements":[)" + badList + "]}}");
  std::vector<std::string> errors;
  // The listener holds a reference to the local vector and copies each error line into it, as a
  // string_view does not own its text.
  engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  createApp(game);
  // The listener must be gone before errors goes out of scope, or a later log line would write
  // into a destroyed vector.
  engine::Log::setListener({});

  ASSERT_EQ(errors.size(), 1u);
  // The tail counts what was not spelled out: 4993 of 5000 leaves a handful told in full. On
  // failure only the first 300 characters are printed, so that an overlong line does not flood the
  // test output.
  EXPECT_NE(errors[0].find("; and 4993 more"), std::string::npos) << errors[0].substr(0, 300);
  EXPECT_LT(errors[0].size(), 2000u);
}

TEST(AppUnreadableRecord, leaves_the_defaults_logs_an_error_and_keeps_a_copy_before_any_save) {
  // The list mixes text that is not JSON, such as an object cut off in the middle, with valid JSON
  // that is not an object, such as a list or a string. Both kinds must be treated alike.
  const char* unreadable[] = {R"({"Version":3,"Score":{"BestScore":9)", "[1,2,3]", R"("a string")", "", "garbage"};
  for (const char* text : unreadable) {
    SCOPED_TRACE(text);
    GameFixture game;
    game.storeRecord(text);
    App& app = createApp(game);

    EXPECT_EQ(game.log().count(engine::LogLevel::Error), 1u);
    // Comparing the serialized records checks all stored fields at once. The expected one is a
    // default record with this launch counted.
    EXPECT_EQ(engine::toJson(app.Data()), [] {
      AppData expected;
      expected.Game.NbAppStart = 1;
      return engine::toJson(expected);
    }());
    std::vector<std::string> copies;
    for (const std::string& name : game.dataFolderEntries()) {
      if (name.starts_with("prefs.json.AppData.corrupt-")) copies.push_back(name);
    }
    ASSERT_EQ(copies.size(), 1u);
    // The copy must hold the original bytes, since the next save replaces the stored text and the
    // copy is then what remains of it.
    EXPECT_EQ(platform_test::bytesOf(game.dataFolder() / copies.front()), text);
    // Nothing was written over the stored text yet.
    EXPECT_EQ(game.recordOnDisk(), text);
  }
}

TEST(AppUnreadableRecord, a_preference_file_that_cannot_be_read_is_kept_and_the_game_starts_as_new) {
  GameFixture game;
  // Here the preference file itself is cut short, not just the record inside it: neither the inner
  // text nor the outer object is closed.
  platform_test::writeBytes(game.dataFolder() / "prefs.json", "{\"AppData\": \"{\\\"Version\\\":3");
  // The file was written behind the store's back, so it has to be loaded again before App looks
  // for its record.
  game.preferences().load();
  App& app = createApp(game);

  EXPECT_TRUE(game.log().has("New save"));
  EXPECT_EQ(app.Data().Score.BestScore, 0);
  const auto entries = game.dataFolderEntries();
  // The kept name has no AppData part, unlike the copies of a bad record, because the whole file
  // is set aside rather than one key.
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                          [](const std::string& name) { return name.starts_with("prefs.json.corrupt-"); }));
}

TEST(AppWithoutStore, keeps_the_defaults_and_says_so) {
  GameFixture game;
  // The store is taken away before App is made, so loading already has to do without it.
  game.engine().setPreferences(nullptr);
  App& app = createApp(game);
  EXPECT_EQ(game.log().count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(app.Data().Version, 3);

  app.Save();
  // Save reports the missing store as well, with one more error, and the game goes on.
  EXPECT_EQ(game.log().count(engine::LogLevel::Error), 2u);
}

// --- reset -------------------------------------------------------------------

TEST(AppReset, erases_every_preference_and_stores_a_new_players_record_with_the_play_statistics) {
  GameFixture game;
  App& app = createApp(game);
  // A reference into the app, not a copy: the checks after Reset read the same object, so Reset
  // has to change the record in place.
  AppData& data = app.Data();
  data.Score.BestScore = 5120;
  data.Achievement.ActiveAchievements = {{EGameAchievement::ReachT4, true}};
  data.Tuto = {true, false, false};
  data.Audio = {false, false, false};
  data.bShouldAskRateUs = false;
  data.bShouldSignInSocial = true;
  data.Game.NbClassicModeStarted = 9;
  // A key that App does not own shows that the reset empties the whole store and not just the
  // record.
  game.preferences().setString("SomethingElse", "kept until the reset");
  app.Save();
  game.runSeconds(2);
  // Taken by value before the reset. The two seconds since the save are not in it yet, which is
  // why the check below expects them on top.
  const double timePlayed = data.Game.TimePlayed;

  app.Reset();

  EXPECT_EQ(data.Score.BestScore, 0);
  EXPECT_TRUE(data.Achievement.ActiveAchievements.empty());
  EXPECT_TRUE(data.Audio.bAmbientOn && data.Audio.bMusicOn && data.Audio.bEffectOn);
  EXPECT_FALSE(data.Tuto.bNeedTuto);
  EXPECT_TRUE(data.Tuto.bShowInGameTuto && data.Tuto.bShowHelpButton);
  EXPECT_TRUE(data.bShouldAskRateUs);
  EXPECT_FALSE(data.bShouldSignInSocial);
  EXPECT_EQ(data.Game.NbAppStart, 1);
  EXPECT_EQ(data.Game.NbClassicModeStarted, 9);
  EXPECT_NEAR(data.Game.TimePlayed, timePlayed + 2, 1e-9);
  EXPECT_FALSE(game.preferences().hasKey("SomethingElse"));
  // A second store reads the file afresh, so these checks pass only if the reset was written to
  // disk and not just done in memory.
  engine::PreferenceStore onDisk(game.preferences().file());
  onDisk.load();
  EXPECT_FALSE(onDisk.hasKey("SomethingElse"));
  EXPECT_EQ(onDisk.getString("AppData"), engine::toJson(data));
}

// --- played time -------------------------------------------------------------

TEST(AppPlayedTime, each_save_adds_the_time_since_the_previous_one_so_nothing_counts_twice) {
  GameFixture game;
  App& app = createApp(game);
  game.runSeconds(10);
  app.Save();
  EXPECT_NEAR(app.Data().Game.TimePlayed, 10, 1e-9);
  game.runSeconds(5);
  app.Save();
  // The second save adds just the 5 seconds since the first. Adding all the time since the launch
  // each time would give 10 + 15 = 25.
  EXPECT_NEAR(app.Data().Game.TimePlayed, 15, 1e-9);
  EXPECT_NEAR(parsed(game.recordOnDisk())["Game"]["TimePlayed"].get<double>(), 15, 1e-9);
}

TEST(AppPlayedTime, time_in_the_background_is_not_counted) {
  GameFixture game;
  createApp(game);
  game.runSeconds(4);

  game.engine().sendApplicationPause(true);
  // Going to the background saves by itself: 4 seconds are on disk with no call to Save.
  EXPECT_NEAR(parsed(game.recordOnDisk())["Game"]["TimePlayed"].get<double>(), 4, 1e-9);
  game.runSeconds(30);
  game.engine().sendApplicationPause(false);
  game.runSeconds(3);
  game.engine().quit();

  // 4 seconds before the pause and 3 after it make 7; the 30 in between are dropped, and the quit
  // stores the rest.
  EXPECT_NEAR(parsed(game.recordOnDisk())["Game"]["TimePlayed"].get<double>(), 7, 1e-9);
}

TEST(AppPlayedTime, a_quit_that_follows_the_save_on_the_way_to_the_background_adds_nothing) {
  GameFixture game;
  createApp(game);
  game.runSeconds(6);
  game.engine().sendApplicationPause(true);
  game.runSeconds(60);
  // The game is never resumed, so the quit finds 60 seconds of background time that must not be
  // added to the 6 already saved.
  game.engine().quit();

  EXPECT_NEAR(parsed(game.recordOnDisk())["Game"]["TimePlayed"].get<double>(), 6, 1e-9);
}

// --- start -------------------------------------------------------------------

TEST(AppStart, asks_for_sixty_frames_a_second_and_sends_the_first_interaction_with_the_version) {
  GameFixture game;
  createApp(game);
  // The frame rate and the event are looked at after one frame has run, not straight after App is
  // made.
  game.runFrames(1);

  EXPECT_EQ(game.engine().time().targetFrameRate(), 60);
  const auto& events = game.analytics().keptEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, engine::Analytics::kFirstInteraction);
  ASSERT_EQ(events[0].values.size(), 1u);
  EXPECT_EQ(events[0].values[0].first, "v");
  EXPECT_EQ(std::get<std::string>(events[0].values[0].second), TUNDREL_VERSION);
}

TEST(AppStart, runs_without_an_analytics_service) {
  GameFixture game;
  // Withdrawn before App is made, so App never finds the service and must still set the frame
  // rate.
  game.engine().services().withdraw(game.analytics());
  createApp(game);
  game.runFrames(1);
  EXPECT_EQ(game.engine().time().targetFrameRate(), 60);
}

}  // namespace
}  // namespace game
