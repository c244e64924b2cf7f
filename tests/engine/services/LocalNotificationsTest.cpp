/*
 * Checks how reminders are kept by the game and handed to the desktop as timers. A recording
 * manager stands in for the service manager, so the tests read commands and timers from memory;
 * the test near the end runs real processes, but against scripts put first on PATH. Scheduling
 * keeps a reminder in the service, and the switch decides whether it is also handed over. Timer
 * names are made of a prefix, the reminder's id and ".timer", and that prefix is how the service
 * tells its own timers from others. The log listener, the clock and PATH are shared by the whole
 * process, so tests that change them put them back.
 */
#include "engine/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/services/RecordingServiceManager.h"

namespace {

using engine::LocalDateTime;
using engine::LocalNotifications;

constexpr const char* kPrefix = "tundrel-reminder-0000abcd-";

// Times count from noon on 1 January 2030, so 24 hours ahead is 2030-01-02 12:00:00, the text the
// timer checks look for.
engine::ScheduledNotification Reminder(int hoursAhead, std::string title = "The hills are calling") {
  return {.Title = std::move(title),
          .Body = "Your wolf is waiting: come back!",
          .Channel = "game_channel_0",
          .Icon = "org.tundrel.Tundrel",
          .FireTime = LocalDateTime::FromCivil(2030, 1, 1, 12)->AddHours(hoursAhead)};
}

// Collects warnings and errors and passes over Info lines. The listener captures this object, so
// the destructor must remove it.
struct Lines {
  Lines() {
    engine::Log::setListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) all.emplace_back(line);
    });
  }
  ~Lines() { engine::Log::setListener({}); }
  std::vector<std::string> all;
};

// The order of the members matters: notifications is built from the two above it, so it has to be
// created after them and destroyed before them.
struct Desktop {
  engine::Engine engine;
  services_test::RecordingServiceManager manager;
  LocalNotifications notifications{engine, manager.runner(), kPrefix};
};

TEST(DesktopReminders, with_the_switch_off_nothing_reaches_the_desktop_and_turning_it_on_hands_over_what_is_kept) {
  Desktop desktop;
  // Cancelling while the switch is off must also stay silent, which the empty command list below
  // confirms.
  desktop.notifications.cancelAll();
  const int id = desktop.notifications.schedule(Reminder(24));
  EXPECT_TRUE(desktop.manager.commands.empty()) << "not even a question to the service manager";
  EXPECT_EQ(desktop.notifications.scheduled().size(), 1u);

  desktop.notifications.setEnabled(true);
  // Ends the test if there is no timer, since the next line dereferences begin().
  ASSERT_EQ(desktop.manager.timers.size(), 1u);
  const auto& [unit, timer] = *desktop.manager.timers.begin();
  EXPECT_EQ(unit, std::string(kPrefix) + std::to_string(id) + ".timer");
  EXPECT_EQ(timer.onCalendar, "2030-01-02 12:00:00");
  // The "--" ends the options, so a title that begins with a dash is still taken as text.
  const std::vector<std::string> shown = {"notify-send", "--app-name=Tundrel", "--urgency=normal",
                                          "--icon=org.tundrel.Tundrel", "--",  "The hills are calling",
                                          "Your wolf is waiting: come back!"};
  EXPECT_EQ(timer.command, shown) << "each text one argument of its own";

  desktop.notifications.setEnabled(false);
  EXPECT_TRUE(desktop.manager.timers.empty()) << "turning the switch off takes back what was handed over";
  EXPECT_EQ(desktop.notifications.scheduled().size(), 1u) << "the game still holds it";
}

TEST(DesktopReminders, cancelling_all_stops_every_timer_of_this_data_folder_those_of_an_earlier_launch_too) {
  Desktop desktop;
  // Planted by hand to look like timers already on the desktop: one with this prefix from an
  // earlier launch, one with another folder's prefix, and one that has nothing to do with the
  // game.
  desktop.manager.timers["tundrel-reminder-0000abcd-7.timer"] = {"2029-01-01 00:00:00", {"notify-send"}};
  desktop.manager.timers["tundrel-reminder-ffff0000-1.timer"] = {"2029-01-01 00:00:00", {"notify-send"}};
  desktop.manager.timers["backup.timer"] = {"daily", {"backup"}};
  desktop.notifications.setEnabled(true);
  desktop.notifications.cancelAll();
  EXPECT_FALSE(desktop.manager.timers.contains("tundrel-reminder-0000abcd-7.timer"));
  EXPECT_TRUE(desktop.manager.timers.contains("tundrel-reminder-ffff0000-1.timer")) << "another data folder's";
  EXPECT_TRUE(desktop.manager.timers.contains("backup.timer"));

  const int first = desktop.notifications.schedule(Reminder(24));
  desktop.notifications.schedule(Reminder(72));
  desktop.notifications.cancel(first);
  // Two foreign timers were left, two reminders were added and one was cancelled, which makes
  // three.
  EXPECT_EQ(desktop.manager.timers.size(), 3u);
  EXPECT_FALSE(desktop.manager.timers.contains(std::string(kPrefix) + std::to_string(first) + ".timer"));
}

TEST(DesktopReminders, a_desktop_without_a_service_manager_is_said_once_and_asked_nothing_more) {
  // Declared before the desktop so that it is still listening when the service is destroyed.
  Lines lines;
  Desktop desktop;
  desktop.manager.bManagerAnswers = false;
  desktop.notifications.setEnabled(true);
  desktop.notifications.schedule(Reminder(24));
  desktop.notifications.schedule(Reminder(72));
  desktop.notifications.cancelAll();
  // Enabling, scheduling twice and cancelling share this single command: once the manager has
  // failed to answer, the service stops asking.
  EXPECT_EQ(desktop.manager.commands.size(), 1u) << "one question, then nothing";
  ASSERT_EQ(lines.all.size(), 1u);
  EXPECT_NE(lines.all[0].find("cannot take reminders"), std::string::npos) << lines.all[0];
}

TEST(DesktopReminders, texts_a_unit_would_read_as_more_than_text_are_never_handed_over) {
  Lines lines;
  Desktop desktop;
  desktop.notifications.setEnabled(true);
  // Each title holds one thing that would not survive as plain text: a variable, a percent
  // specifier, a backslash escape, a line break, and a byte that opens a two-byte UTF-8 character
  // with no valid second byte.
  for (const char* title : {"$HOME", "100%", "a\\nb", "line\nbreak", "\xC3("}) {
    desktop.notifications.schedule(Reminder(24, title));
  }
  EXPECT_TRUE(desktop.manager.timers.empty());
  // One line for each refused title.
  EXPECT_EQ(lines.all.size(), 5u);
  // Accents are not the problem: an apostrophe and non-breaking spaces in valid UTF-8 are
  // accepted.
  EXPECT_TRUE(LocalNotifications::isPlainText("Ton loup t'attend\xC2\xA0: reviens\xC2\xA0!"));
}

TEST(DesktopReminders, unit_names_are_the_games_own) {
  EXPECT_TRUE(LocalNotifications::isOurUnitName(kPrefix, std::string(kPrefix) + "12"));
  // In turn: no number, shell characters, a path, a foreign prefix, and a number of eleven digits,
  // too large for a 32-bit int.
  for (const std::string& unit : {std::string(kPrefix), std::string(kPrefix) + "1;rm", std::string(kPrefix) + "../x",
                                 std::string("other-12"), std::string(kPrefix) + "12345678901"}) {
    EXPECT_FALSE(LocalNotifications::isOurUnitName(kPrefix, unit)) << unit;
  }
  // The name does start with its prefix, but the prefix itself has a space and capitals, so it is
  // refused.
  EXPECT_FALSE(LocalNotifications::isOurUnitName("Bad Prefix-", "Bad Prefix-1"));
  const std::string prefix = LocalNotifications::unitPrefixFor("/home/player/.local/share/tundrel");
  // A prefix derived from a folder must pass the service's own check, or it could not recognise
  // the timers it made.
  EXPECT_TRUE(LocalNotifications::isOurUnitName(prefix, prefix + "3"));
  EXPECT_NE(prefix, LocalNotifications::unitPrefixFor("/tmp/other"));
}

TEST(DesktopReminders, a_run_without_a_window_only_logs_what_it_would_schedule) {
  engine::Engine engine;
  LocalNotifications notifications(engine, LocalNotifications::Mode::LogOnly, kPrefix);
  notifications.setEnabled(true);
  EXPECT_EQ(notifications.schedule(Reminder(24)), 1);
  EXPECT_EQ(notifications.schedule(Reminder(72), 40), 40);
  // An id given by the caller moves the numbering on: 1 is handed out, 40 is taken as asked, and
  // the next one is 41.
  EXPECT_EQ(notifications.schedule(Reminder(120)), 41);
  EXPECT_EQ(notifications.scheduled().size(), 3u);
}

TEST(DesktopReminders, a_reminder_whose_time_comes_while_the_game_runs_is_received) {
  Desktop desktop;
  const LocalDateTime now = *LocalDateTime::FromCivil(2030, 1, 1, 12);
  // The clock is global and this lambda refers to a local, so it must be replaced before the test
  // ends. The switch is never turned on here: receiving a reminder does not depend on the desktop.
  LocalDateTime::SetClock([&now] { return now; });
  engine::ScheduledNotification soon = Reminder(0);
  soon.FireTime = now.AddSeconds(30);
  const int id = desktop.notifications.schedule(soon);
  std::vector<int> received;
  desktop.notifications.onReceived().add([&](const LocalNotifications::Received& r) { received.push_back(r.Id); });
  desktop.engine.runFrame(1.0 / 60);
  EXPECT_TRUE(received.empty());
  LocalDateTime::SetClock([&now] { return now.AddSeconds(31); });
  // The clock now stands one second past the reminder's time. 61 frames of 1/60 s add up to about
  // 1.017 s, enough for a check that is made only once a second.
  for (int frame = 0; frame < 61; ++frame) desktop.engine.runFrame(1.0 / 60);
  LocalDateTime::SetClock({});
  EXPECT_EQ(received, std::vector<int>{id});
  EXPECT_TRUE(desktop.notifications.scheduled().empty());
}

// The system's own way of running programs, against stand-ins for systemd's
// and the notification sender put first on PATH: each writes down its
// arguments, one a line, so nothing is ever scheduled on this machine.
TEST(DesktopReminders, the_programs_are_started_with_their_arguments_as_they_are) {
  platform_test::TempFolder folder;
  const std::filesystem::path record = folder / "commands.txt";
  for (const char* program : {"systemctl", "systemd-run", "notify-send"}) {
    const std::filesystem::path stand_in = folder / program;
    // The script appends, because several programs share one record, and printf with %s writes
    // backslashes unchanged. The temporary stream closes at the end of this statement, so the file
    // is complete before anything runs it.
    std::ofstream(stand_in) << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                            << record.string() << "'\necho ---  >> '" << record.string() << "'\n";
    std::filesystem::permissions(stand_in, std::filesystem::perms::owner_all);
  }
  const char* path = std::getenv("PATH");
  // Copied, because the setenv below may invalidate the pointer that getenv returned.
  const std::string savedPath = path ? path : "";
  setenv("PATH", (folder.path().string() + ":" + savedPath).c_str(), 1);
  {
    engine::Engine engine;
    LocalNotifications notifications(engine, LocalNotifications::Mode::Desktop, kPrefix);
    notifications.setEnabled(true);
    // Quotes, an ampersand, a semicolon and backticks all mean something to a shell, so the title
    // would arrive changed if one read it.
    notifications.schedule(Reminder(24, "It's time: \"go\" & run; `now`"));
  }
  setenv("PATH", savedPath.c_str(), 1);
  std::ifstream in(record);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Compares whole lines, so a split argument is not found. It shows that a line is present, not
  // where it stands among the others.
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(at("show-environment"));
  EXPECT_TRUE(at(std::string(kPrefix) + "*.timer")) << "what an earlier launch left is stopped first";
  EXPECT_TRUE(at("--unit=" + std::string(kPrefix) + "1"));
  EXPECT_TRUE(at("--on-calendar=2030-01-02 12:00:00"));
  EXPECT_TRUE(at("It's time: \"go\" & run; `now`")) << "the title reached the program whole, as one argument";
}

}  // namespace
