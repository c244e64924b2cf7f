#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Listeners.h"
#include "engine/core/LocalDateTime.h"

namespace engine {

// A notification the desktop shows at its time, whether the game runs then
// or not.
struct ScheduledNotification {
  std::string Title;
  std::string Body;
  std::string Channel;
  std::string Icon;  // an icon theme's name, or empty
  LocalDateTime FireTime;
  int Number = 0;  // a count shown with it where the desktop can, -1 for none
};

// How a channel's notifications show.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool bHighPriority = false;  // shown even to a player who asked not to be disturbed
};

// The desktop's local notifications. Each scheduled one becomes a systemd
// user timer (`systemd-run --user`) that shows it through the freedesktop
// notification service (`notify-send`) at its local time, so it comes even
// when the game is not running; cancelling stops the timer
// (`systemctl --user stop`), those an earlier launch left included. Every
// program is started with an argument list, never through a shell; the
// units are named by the game alone ("<prefix><id>.timer", the prefix made
// from the data folder, so two data folders never cancel each other's) and
// texts that a unit's command line would read as more than text are refused.
//
// Nothing reaches the desktop while the player's switch is off: what is
// scheduled is only kept, and handed over when the switch comes on; turning
// it off cancels what was handed over. A desktop without a user service
// manager or without a notification sender is said once in the log, and
// reminders then stay in the game. A headless run only logs what it would
// have scheduled. Scheduled notifications whose time comes while the game
// runs are told to onReceived.
class LocalNotifications final : public EngineSystem {
 public:
  // Runs a program (arguments[0], found on PATH) with its arguments, its
  // output discarded, and waits for it: its exit status, or -1 when it could
  // not be started or did not end in time.
  using CommandRunner = std::function<int(const std::vector<std::string>& arguments)>;
  enum class Mode { Desktop, LogOnly };

  struct Received {
    int Id = 0;
    std::string Channel;
    ScheduledNotification Notification;
  };

  // unitPrefix: the start of every unit's name (see unitPrefixFor). The
  // switch starts off.
  LocalNotifications(Engine& engine, Mode mode, std::string unitPrefix);
  // Programs run by the caller's runner (tests: a recording service manager).
  LocalNotifications(Engine& engine, CommandRunner runner, std::string unitPrefix);
  ~LocalNotifications() override;
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  // "tundrel-reminder-<8 hex digits of the folder's path>-".
  static std::string unitPrefixFor(const std::filesystem::path& dataFolder);
  // A unit name of ours: the prefix's letters (a-z, 0-9, -) and a number.
  static bool isOurUnitName(std::string_view prefix, std::string_view unit);
  // A text a unit's command line carries as it is: UTF-8, no control
  // characters, no '%', '$' or '\' (which systemd would expand).
  static bool isPlainText(std::string_view text);

  // The player's switch.
  void setEnabled(bool bEnabled);
  bool isEnabled() const { return m_bEnabled; }

  // False (and nothing kept) for a channel without an id.
  bool registerChannel(const NotificationChannel& channel);
  // Keeps the notification and, the switch on, hands it to the desktop;
  // returns its id (the one given, else a new one).
  int schedule(const ScheduledNotification& notification, std::optional<int> id = std::nullopt);
  void cancel(int id);
  // Every notification of this game, those scheduled by an earlier launch too.
  void cancelAll();

  const std::map<int, ScheduledNotification>& scheduled() const { return m_Scheduled; }
  Listeners<const Received&>& onReceived() { return m_OnReceived; }

  void onFrameStart() override;

 private:
  bool handsToDesktop();
  bool desktopCanTakeReminders();
  void handOver(int id, const ScheduledNotification& notification);
  void stopTimers(const std::string& pattern);
  bool run(const std::vector<std::string>& arguments);
  static int runProgram(const std::vector<std::string>& arguments);

  Engine& m_Engine;
  Mode m_Mode = Mode::Desktop;
  CommandRunner m_Runner;
  bool m_bRunsPrograms = false;  // the system's programs, not a caller's runner
  std::string m_UnitPrefix;
  bool m_bEnabled = false;
  std::optional<bool> m_bDesktopReady;  // known once asked
  std::map<std::string, NotificationChannel> m_Channels;
  std::map<int, ScheduledNotification> m_Scheduled;
  int m_NextId = 1;
  std::uint64_t m_FramesToNextCheck = 0;
  Listeners<const Received&> m_OnReceived;
};

}  // namespace engine
