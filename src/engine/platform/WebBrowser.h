#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Opens web addresses (the game's pages) in the player's browser. Only
// absolute http and https addresses are accepted; anything else (a file, a
// command, an address with spaces or control characters) is refused and
// logged. On Linux the address goes to xdg-open as one argument of its own,
// never through a shell. A headless run opens nothing: it logs what it would
// have opened. When nothing can open an address, the log says so.
//
// It provides itself to its engine; code that opens an address asks its world
// for it, and a test may run without one.
class WebBrowser final : public EngineSystem {
 public:
  // Starts the opener with the address; returns the started process, or a
  // negative number (with errno set) when nothing could be started.
  using Launcher = std::function<int(const std::string& address)>;
  enum class Mode { Open, LogOnly };

  // The system's opener (xdg-open), or a log line only.
  WebBrowser(Engine& engine, Mode mode);
  // An opener of the caller's (tests).
  WebBrowser(Engine& engine, Launcher launcher);
  ~WebBrowser() override;
  WebBrowser(const WebBrowser&) = delete;
  WebBrowser& operator=(const WebBrowser&) = delete;

  // Whether an address may be opened: http:// or https://, a host, and no
  // spaces, quotes or control characters.
  static bool isOpenableAddress(std::string_view address);
  // The text as one value of an address's query: UTF-8 bytes other than
  // letters, digits and "-._~" percent-encoded (a space as %20).
  static std::string escapeQueryValue(std::string_view text);

  // True when the address was handed to the opener (or, headless, logged).
  bool open(std::string_view address);

  // Hears back from the openers started earlier, and logs those that failed.
  void onFrameStart() override;

 private:
  static int spawnXdgOpen(const std::string& address);
  void reapOpeners();

  Engine& m_Engine;
  Mode m_Mode;
  Launcher m_Launcher;
  struct Opener {
    int process;
    std::string address;
  };
  std::vector<Opener> m_Openers;
};

}  // namespace engine
