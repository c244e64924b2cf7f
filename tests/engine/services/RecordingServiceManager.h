#pragma once

#include <fnmatch.h>

#include <map>
#include <string>
#include <vector>

#include "engine/services/LocalNotifications.h"

namespace services_test {

// A user service manager that only writes down what it is asked and keeps
// the timers it was given, as systemd would: a unit's name taken twice is
// refused, a stop takes every loaded timer its pattern matches. No real
// timer is ever made.
class RecordingServiceManager {
 public:
  struct Timer {
    std::string onCalendar;
    std::vector<std::string> command;
  };

  std::vector<std::vector<std::string>> commands;
  std::map<std::string, Timer> timers;
  bool bManagerAnswers = true;

  engine::LocalNotifications::CommandRunner runner() {
    return [this](const std::vector<std::string>& arguments) { return run(arguments); };
  }

  int run(const std::vector<std::string>& arguments) {
    commands.push_back(arguments);
    if (arguments.at(0) == "systemctl") return systemctl(arguments);
    if (arguments.at(0) == "systemd-run") return systemdRun(arguments);
    return 127;
  }

  // How many of the commands started this program.
  int countOf(const std::string& program) const {
    int count = 0;
    for (const auto& command : commands) count += command.at(0) == program ? 1 : 0;
    return count;
  }

 private:
  int systemctl(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && arguments[3] == "show-environment") return bManagerAnswers ? 0 : 1;
    if (!bManagerAnswers) return 1;
    if (arguments.size() != 5 || arguments[1] != "--user" || arguments[3] != "stop") return 2;
    std::erase_if(timers, [&](const auto& timer) { return fnmatch(arguments[4].c_str(), timer.first.c_str(), 0) == 0; });
    return 0;
  }

  int systemdRun(const std::vector<std::string>& arguments) {
    if (!bManagerAnswers || arguments.at(1) != "--user") return 1;
    std::string unit;
    Timer timer;
    bool bCommand = false;
    for (const std::string& argument : arguments) {
      if (bCommand) {
        timer.command.push_back(argument);
      } else if (argument == "--") {
        bCommand = true;
      } else if (argument.rfind("--unit=", 0) == 0) {
        unit = argument.substr(7) + ".timer";
      } else if (argument.rfind("--on-calendar=", 0) == 0) {
        timer.onCalendar = argument.substr(14);
      }
    }
    if (unit.empty() || timer.onCalendar.empty() || timer.command.empty() || timers.contains(unit)) return 1;
    timers[unit] = timer;
    return 0;
  }
};

}  // namespace services_test
