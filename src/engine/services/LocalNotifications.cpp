/*
 * Holds the game's reminders and raises an event for each one whose time comes while the game
 * runs; in desktop mode it also hands them to the user's systemd as timers that run notify-send.
 * m_Scheduled is the in-game record, and the timers mirror it whenever handsToDesktop says so.
 * Unit names are made from m_UnitPrefix and the reminder's id, which is how a later cancel or
 * wildcard stop finds them. Every outside program goes through m_Runner, so a caller can supply
 * its own runner in place of runProgram.
 */
#include "engine/services/LocalNotifications.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

// POSIX leaves this declaration to the program. runProgram passes it on, so that systemctl finds
// the user's session through the same variables as the game.
extern char** environ;

namespace engine {
namespace {

// A service manager that has not answered by then is taken as absent.
constexpr auto kProgramTimeLimit = std::chrono::seconds(5);
// How often the game looks for notifications whose time came: a second.
constexpr std::uint64_t kFramesBetweenChecks = 60;

// Fills the digits from the right and keeps leading zeros, so 42 gives "0000002a" and the prefix
// has a fixed length.
std::string Hex32(std::uint32_t value) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kHex[value & 0xF];
  return text;
}

// Empty PATH entries are skipped, and an unset PATH finds nothing. For the last folder find
// returns npos, so substr takes all that remains.
bool IsOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t end = rest.find(':');
    const std::string folder(rest.substr(0, end));
    if (!folder.empty() && access((folder + "/" + std::string(program)).c_str(), X_OK) == 0) return true;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return false;
}

}  // namespace

LocalNotifications::LocalNotifications(Engine& engine, Mode mode, std::string unitPrefix)
    : LocalNotifications(engine, runProgram, std::move(unitPrefix)) {
  // Set after the shared constructor has run. m_bRunsPrograms makes the desktop probe look for the
  // programs on PATH first, which would mean nothing for a caller's own runner.
  m_Mode = mode;
  m_bRunsPrograms = true;
}

LocalNotifications::LocalNotifications(Engine& engine, CommandRunner runner, std::string unitPrefix)
    : m_Engine(engine), m_Runner(std::move(runner)), m_UnitPrefix(std::move(unitPrefix)) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

// Stops no timers: reminders already handed over still fire after the game has closed.
LocalNotifications::~LocalNotifications() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
}

// Ties the unit names to one data folder, so that a wildcard stop leaves the timers of a game with
// another folder alone. Normalising makes "a/./b" and "a/b" hash alike, but a trailing slash still
// gives a different prefix.
std::string LocalNotifications::unitPrefixFor(const std::filesystem::path& dataFolder) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : dataFolder.lexically_normal().string()) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return "tundrel-reminder-" + Hex32(hash) + "-";
}

// Accepts the prefix followed by one to ten digits, enough for the largest int, 2147483647. With
// the prefix "p-", "p-12" passes while "p-" and "p-x" do not. The prefix may hold no "*", which
// systemctl would read as a wildcard.
bool LocalNotifications::isOurUnitName(std::string_view prefix, std::string_view unit) {
  if (prefix.empty() || unit.size() <= prefix.size() || unit.substr(0, prefix.size()) != prefix) return false;
  for (const char c : prefix) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  const std::string_view number = unit.substr(prefix.size());
  return number.size() <= 10 && number.find_first_not_of("0123456789") == std::string_view::npos;
}

// Refuses control characters, which include line breaks, and the signs systemd gives a meaning of
// its own in a unit's command: "%" for specifiers, "$" for variables and the backslash for
// escapes. Bytes from 0x80 up pass, so accented letters are fine.
bool LocalNotifications::isPlainText(std::string_view text) {
  if (!isValidUtf8(text)) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '%' || c == '$' || c == '\\') return false;
  }
  return true;
}

void LocalNotifications::setEnabled(bool bEnabled) {
  if (bEnabled == m_bEnabled) return;
  // Must come before the flag changes: handsToDesktop reads m_bEnabled, and once that is false the
  // timers would be left running.
  if (!bEnabled && handsToDesktop()) stopTimers(m_UnitPrefix + "*.timer");
  m_bEnabled = bEnabled;
  if (!handsToDesktop()) return;
  // What an earlier launch left goes first: only what the game holds now counts.
  stopTimers(m_UnitPrefix + "*.timer");
  for (const auto& [id, notification] : m_Scheduled) handOver(id, notification);
}

bool LocalNotifications::registerChannel(const NotificationChannel& channel) {
  if (channel.Id.empty()) {
    Log::error("[Reminders] A notification channel needs an id");
    return false;
  }
  m_Channels[channel.Id] = channel;
  return true;
}

int LocalNotifications::schedule(const ScheduledNotification& notification, std::optional<int> id) {
  // A missing or negative id takes m_NextId, which then stays above every id handed out. With
  // m_NextId at 3, an id of 7 is used as given and moves it to 8, while an id of 2 leaves it at 3.
  const int given = id && *id >= 0 ? *id : m_NextId;
  m_NextId = std::max(m_NextId, given + 1);
  // Kept in every mode, even while disabled, so that onFrameStart can raise it and setEnabled can
  // hand it over later.
  m_Scheduled[given] = notification;
  if (m_Mode == Mode::LogOnly) {
    Log::info(format("[Reminders] Would remind at {0}: {1} (a run without a window hands nothing to the desktop)",
                     notification.FireTime.ToText(), notification.Title));
  } else if (handsToDesktop()) {
    handOver(given, notification);
  }
  return given;
}

void LocalNotifications::cancel(int id) {
  m_Scheduled.erase(id);
  // Done even when the id is not in m_Scheduled, since an earlier launch may have left a timer of
  // that name.
  if (handsToDesktop()) stopTimers(m_UnitPrefix + std::to_string(id) + ".timer");
}

void LocalNotifications::cancelAll() {
  m_Scheduled.clear();
  if (handsToDesktop()) stopTimers(m_UnitPrefix + "*.timer");
}

void LocalNotifications::onFrameStart() {
  if (m_Scheduled.empty()) return;
  // After a check the next 60 frames just count down. The count stands still while nothing is
  // scheduled.
  if (m_FramesToNextCheck > 0) {
    --m_FramesToNextCheck;
    return;
  }
  m_FramesToNextCheck = kFramesBetweenChecks;
  const LocalDateTime now = LocalDateTime::Now();
  std::vector<Received> due;
  // Due entries leave the map before any handler hears of them, so a handler may schedule or
  // cancel without disturbing this walk. A time equal to now counts as due.
  std::erase_if(m_Scheduled, [&](const auto& entry) {
    if (entry.second.FireTime > now) return false;
    due.push_back({entry.first, entry.second.Channel, entry.second});
    return true;
  });
  for (const Received& received : due) m_OnReceived.raise(received);
}

// The probe comes last because it may start a program: a disabled service or a log-only run does
// not get that far.
bool LocalNotifications::handsToDesktop() { return m_bEnabled && m_Mode == Mode::Desktop && desktopCanTakeReminders(); }

bool LocalNotifications::desktopCanTakeReminders() {
  // The first answer stands for the life of the object, a "no" included, so the warning appears
  // once and a desktop that becomes ready later is not noticed.
  if (m_bDesktopReady) return *m_bDesktopReady;
  std::string missing;
  if (m_bRunsPrograms) {
    for (const char* program : {"systemd-run", "systemctl", "notify-send"}) {
      if (!IsOnPath(program)) missing = program;
    }
  }
  // Skipped when a program is missing. Any result but 0 counts as no service manager, including
  // the -1 runProgram gives on a timeout.
  if (missing.empty() && m_Runner({"systemctl", "--user", "--quiet", "show-environment"}) != 0) {
    missing = "a user service manager (systemctl --user)";
  }
  m_bDesktopReady = missing.empty();
  if (!missing.empty()) {
    Log::warning(format("[Reminders] This desktop cannot take reminders (no {0}): they stay in the game only", missing));
  }
  return *m_bDesktopReady;
}

void LocalNotifications::handOver(int id, const ScheduledNotification& notification) {
  const std::string unit = m_UnitPrefix + std::to_string(id);
  // A refusal here touches the desktop part alone: the entry stays in m_Scheduled and is still
  // raised in the game.
  if (!isOurUnitName(m_UnitPrefix, unit) || !isPlainText(notification.Title) || !isPlainText(notification.Body) ||
      !isPlainText(notification.Icon) || !notification.FireTime.IsValid()) {
    Log::error(format("[Reminders] The reminder {0} cannot be handed to the desktop as it stands: it stays in the game",
                      id));
    return;
  }
  const auto channel = m_Channels.find(notification.Channel);
  // A channel that was not registered gives normal urgency.
  const bool bHighPriority = channel != m_Channels.end() && channel->second.bHighPriority;
  // A list of arguments with no shell between, so spaces and quotes need no escaping. AccuracySec
  // narrows systemd's default window of a minute, and RemainAfterElapsed=no with --collect lets
  // the units unload once done, which frees their name.
  std::vector<std::string> command = {"systemd-run",
                                      "--user",
                                      "--quiet",
                                      "--collect",
                                      "--unit=" + unit,
                                      "--on-calendar=" + notification.FireTime.ToText(),
                                      "--timer-property=AccuracySec=1s",
                                      "--timer-property=RemainAfterElapsed=no",
                                      "--description=Tundrel reminder",
                                      "--",
                                      "notify-send",
                                      "--app-name=Tundrel",
                                      bHighPriority ? "--urgency=critical" : "--urgency=normal"};
  if (!notification.Icon.empty()) command.push_back("--icon=" + notification.Icon);
  // This second "--" ends notify-send's own options, so a title such as "-5 lives" is shown as
  // text.
  command.insert(command.end(), {"--", notification.Title, notification.Body});
  if (!run(command)) {
    Log::error(format("[Reminders] The desktop refused the reminder of {0}", notification.FireTime.ToText()));
  }
}

void LocalNotifications::stopTimers(const std::string& pattern) {
  // Stopping a timer that is not there is no failure: nothing is left either way.
  run({"systemctl", "--user", "--quiet", "stop", pattern});
}

bool LocalNotifications::run(const std::vector<std::string>& arguments) { return m_Runner(arguments) == 0; }

// Blocks the caller until the program ends or the time limit passes. Returns its exit code, or -1
// when it could not start, ran too long or was ended by a signal.
int LocalNotifications::runProgram(const std::vector<std::string>& arguments) {
  // posix_spawnp wants writable char pointers. They point into these copies, which must stay
  // unchanged until the call returns.
  std::vector<std::string> copies = arguments;
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t process = 0;
  const int failure = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + kProgramTimeLimit;
  int status = 0;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(process, SIGKILL);
      // Collects the killed process, which would otherwise remain as a zombie.
      waitpid(process, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
