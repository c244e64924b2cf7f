/*
 * Checks web addresses and hands them to a launcher, by default one that starts xdg-open as a
 * child process. open() refuses what isOpenableAddress() does not accept, then either logs the
 * address or launches it and remembers the process. onFrameStart() later collects the children
 * that have ended, without blocking, so a failure of the opener itself is logged some frames after
 * open() returned true.
 */
#include "engine/platform/WebBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

}  // namespace

WebBrowser::WebBrowser(Engine& engine, Mode mode) : m_Engine(engine), m_Mode(mode), m_Launcher(spawnXdgOpen) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

WebBrowser::WebBrowser(Engine& engine, Launcher launcher)
    : m_Engine(engine), m_Mode(Mode::Open), m_Launcher(std::move(launcher)) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

WebBrowser::~WebBrowser() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
  // Openers still running (a browser xdg-open waits on) are left to finish on their own.
  reapOpeners();
}

bool WebBrowser::isOpenableAddress(std::string_view address) {
  std::size_t hostStart = 0;
  if (startsWithNoCase(address, "https://")) {
    hostStart = 8;
  } else if (startsWithNoCase(address, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (address.size() > 2048) return false;
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') {
      return false;
    }
  }
  // A host must follow: not empty, not starting with a separator.
  const std::string_view rest = address.substr(hostStart);
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#' && rest.front() != '@' &&
         rest.front() != ':';
}

std::string WebBrowser::escapeQueryValue(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (char c : text) {
    // Unsigned, because a UTF-8 byte above 0x7F could be negative as a char and would then index
    // outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool bUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                             (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (bUnreserved) {
      escaped += c;
    } else {
      escaped += '%';
      // The high half of the byte comes first: a space, 0x20, gives "%20", and the two bytes C3 A9
      // of "é" give "%C3%A9".
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

bool WebBrowser::open(std::string_view address) {
  const std::string text(address);
  if (!isOpenableAddress(address)) {
    Log::warning(format("[Web] \"{0}\" is not a web address (http or https): it is not opened", text));
    return false;
  }
  if (m_Mode == Mode::LogOnly) {
    Log::info(format("[Web] Would open {0} (nothing is opened in a run without a window)", text));
    return true;
  }
  const int process = m_Launcher(text);
  if (process < 0) {
    Log::warning(format("[Web] Nothing can open {0}: {1}", text, std::strerror(errno)));
    return false;
  }
  Log::info(format("[Web] Opening {0}", text));
  // A launcher may return 0 for "started, nothing to wait for". It must not be stored, since
  // waitpid(0) would wait for any child of the process group.
  if (process > 0) m_Openers.push_back({process, text});
  return true;
}

int WebBrowser::spawnXdgOpen(const std::string& address) {
  // The address is one argument of xdg-open's own: no shell ever reads it.
  std::string program = "xdg-open";
  std::string argument = address;
  // posix_spawnp wants writable strings and a null pointer at the end of the list, hence the local
  // copies.
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t process = 0;
  const int failure = posix_spawnp(&process, "xdg-open", nullptr, nullptr, arguments, environ);
  if (failure != 0) {
    // posix_spawnp returns its error instead of promising to set errno, which is where open()
    // looks for the reason.
    errno = failure;
    return -1;
  }
  return static_cast<int>(process);
}

void WebBrowser::onFrameStart() {
  if (!m_Openers.empty()) reapOpeners();
}

void WebBrowser::reapOpeners() {
  std::erase_if(m_Openers, [](const Opener& opener) {
    int status = 0;
    // WNOHANG returns 0 at once for a running child, so the frame never waits. Collecting an ended
    // one also frees its entry in the process table.
    const pid_t done = waitpid(opener.process, &status, WNOHANG);
    if (done == 0) return false;  // still running
    // Death by a signal counts as failure, as does a non-zero exit code. If waitpid itself fails,
    // the entry is dropped without a warning, since the outcome is unknown.
    if (done == opener.process && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
      Log::warning(format("[Web] Nothing could open {0} (xdg-open failed)", opener.address));
    }
    return true;
  });
}

}  // namespace engine
