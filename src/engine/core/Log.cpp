/*
 * Sends each line through one write function, which counts errors, prints to standard error and
 * calls the listener, all sharing a single state.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::size_t errorCount = 0;
  LogLevel printLevel = LogLevel::Info;
  Log::Listener listener;
};

LogState& state() {
  // Built on first use, so logging works even from another file's static initialisers.
  static LogState instance;
  return instance;
}

const char* prefixOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
  LogState& log = state();
  // Counted before the level test, so errors that are not printed still count.
  if (level == LogLevel::Error) ++log.errorCount;
  if (level >= log.printLevel) {
    // A string_view need not end in a null, so its length is passed explicitly.
    std::fprintf(stderr, "%s%.*s\n", prefixOf(level), static_cast<int>(line.size()), line.data());
  }
  if (log.listener) log.listener(level, line);
}

std::size_t Log::errorCount() { return state().errorCount; }
void Log::resetErrorCount() { state().errorCount = 0; }
void Log::setPrintLevel(LogLevel level) { state().printLevel = level; }
void Log::setListener(Listener listener) { state().listener = std::move(listener); }

}  // namespace engine
