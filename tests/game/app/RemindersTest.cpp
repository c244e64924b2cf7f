/*
 * Checks that the game hands its reminders to the user's service manager only while the setting is
 * on, and renews them at each launch. Launches keeps one data folder and one recording manager
 * across several runs of the game, so what a run leaves behind is met by the next. Time is the
 * test's own: changing now moves the clock that the game reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LocalDateTime.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/RecordingServiceManager.h"
#include "game/GameAssembly.h"
#include "game/app/GameSettings.h"

namespace {

using engine::LocalDateTime;

const LocalDateTime kFirstLaunch = *LocalDateTime::FromCivil(2030, 3, 10, 18, 30);

// Launches of the game in one data folder, each a few frames long, with a
// service manager that keeps the timers it is given between launches as the
// user's systemd would; the wall clock is the test's.
struct Launches {
  // The clock reads now through this object, so it has to be taken down in the destructor before
  // the object is gone.
  Launches() { LocalDateTime::SetClock([this] { return now; }); }
  ~Launches() { LocalDateTime::SetClock({}); }

  void storeReminders(const char* value) {
    // Edits the file between launches through a store of its own. Loading first keeps the other
    // preferences, which the save would otherwise drop.
    engine::PreferenceStore store(folder / "prefs.json");
    store.load();
    store.setString(game::GameSettings::kKeyReminders, value);
    store.save();
  }
  void launch() {
    // The game lives only inside this call and is destroyed at its end, as when the player closes
    // it; the folder and the manager live on.
    game::GameAssembly game({.DataFolder = folder.path(), .bHeadless = true, .Language = "en",
                             .bAnalyticsInMemory = true, .ServiceManager = manager.runner()});
    game.launch("");
    for (int frame = 0; frame < 5; ++frame) game.engine().runFrame(1.0 / 60);
  }

  LocalDateTime now = kFirstLaunch;
  platform_test::TempFolder folder;
  services_test::RecordingServiceManager manager;
};

TEST(Reminders, two_launches_in_a_row_leave_three_reminders_the_earliest_a_day_after_the_latest_start) {
  Launches launches;
  launches.storeReminders("true");
  launches.launch();
  ASSERT_EQ(launches.manager.timers.size(), 3u);
  // 18:30 plus 5.25 hours is 23:45 on the same day. The reminders must move with it, to one, three
  // and five days after the second start, and still number three rather than six.
  launches.now = kFirstLaunch.AddHours(5.25);
  launches.launch();
  ASSERT_EQ(launches.manager.timers.size(), 3u);
  std::vector<std::string> times;
  for (const auto& [unit, timer] : launches.manager.timers) {
    EXPECT_EQ(timer.command.at(0), "notify-send") << unit;
    EXPECT_EQ(timer.command.at(timer.command.size() - 2), "The hills are calling");
    times.push_back(timer.onCalendar);
  }
  // The timers come in the order of their container, not of time. The year-first format with fixed
  // widths makes sorting the text the same as sorting the times.
  std::sort(times.begin(), times.end());
  EXPECT_EQ(times, (std::vector<std::string>{"2030-03-11 23:45:00", "2030-03-13 23:45:00", "2030-03-15 23:45:00"}));
}

TEST(Reminders, with_the_switch_off_nothing_is_made_outside_the_game_and_the_file_is_still_kept) {
  Launches launches;
  // Nothing has been stored yet, so this launch shows that the reminders are off by default; the
  // second one shows the same for a stored false.
  launches.launch();
  EXPECT_TRUE(launches.manager.commands.empty());
  EXPECT_TRUE(std::filesystem::exists(launches.folder / "notifications.bin"));
  launches.storeReminders("false");
  launches.launch();
  EXPECT_TRUE(launches.manager.commands.empty());
}

TEST(Reminders, the_settings_switch_hands_them_over_and_takes_them_back_and_is_remembered) {
  Launches launches;
  game::GameAssembly game({.DataFolder = launches.folder.path(), .bHeadless = true, .Language = "en",
                           .bAnalyticsInMemory = true, .ServiceManager = launches.manager.runner()});
  game.launch("");
  game.engine().runFrame(1.0 / 60);
  EXPECT_FALSE(game::GameSettings(game.engine()).AreRemindersOn());
  // Takes effect during the run: the timers are there without another launch, and switching off
  // again removes them all.
  game::GameSettings(game.engine()).ChooseReminders(true);
  EXPECT_EQ(launches.manager.timers.size(), 3u);
  EXPECT_EQ(game.preferences().getString(game::GameSettings::kKeyReminders, ""), "true");
  game::GameSettings(game.engine()).ChooseReminders(false);
  EXPECT_TRUE(launches.manager.timers.empty());
  EXPECT_EQ(game.preferences().getString(game::GameSettings::kKeyReminders, ""), "false");
}

}  // namespace
