#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: plain lines, written to standard error and, when a
// listener is set (tests, tools), handed to it too. Lines logged as errors are
// counted so that a run can report how many went wrong.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view line);
  static void warning(std::string_view line);
  static void error(std::string_view line);
  static void write(LogLevel level, std::string_view line);

  static std::size_t errorCount();
  static void resetErrorCount();

  // Lines below this level are not printed (they still reach the listener).
  static void setPrintLevel(LogLevel level);
  static void setListener(Listener listener);
};

}  // namespace engine
