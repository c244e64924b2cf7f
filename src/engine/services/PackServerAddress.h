#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the pack's game server answers, as the player or the settings give
// it: "https://pack.example.org" or "http://127.0.0.1:8787". Plain http is
// taken only for this machine's loopback addresses (127.0.0.0/8, ::1,
// localhost), since it would carry the player's secret in the clear; any
// other host must be reached over https. The address is a scheme, a host and
// an optional port, with nothing after them but an optional "/": no user, no
// path, no query, so that what the game sends can only go where it was told.
class PackServerAddress {
 public:
  // The address in the text, or none with why saying what is wrong in a few
  // words ("plain http is only for this machine (127.0.0.1, ::1, localhost);
  // use https").
  static std::optional<PackServerAddress> parse(std::string_view text, std::string& why);

  bool isSecure() const { return m_bSecure; }
  const std::string& host() const { return m_Host; }
  int port() const { return m_Port; }
  // "http://127.0.0.1:8787", "https://[::1]:443": what the HTTP client is given.
  std::string url() const;

 private:
  bool m_bSecure = false;
  std::string m_Host;
  int m_Port = 0;
};

}  // namespace engine
