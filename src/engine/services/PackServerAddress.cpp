/*
 * Reads an address strictly from left to right: the scheme, one optional slash at the end, the
 * host, the port, and last the rule that ties plain http to loopback. The first rule broken puts a
 * short reason into why and ends the parse with no address. Nothing is looked up or connected to;
 * the text alone decides. url() writes the parts back with the port spelled out, also when the
 * text gave none.
 */
#include "engine/services/PackServerAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kPlainOnlyHere = "plain http is only for this machine (127.0.0.1, ::1, localhost); use https";

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// inet_pton wants all four decimal parts, so "127.1" is no IPv4 address here: it passes as a host
// name and is then refused over http.
bool isIpv4(const std::string& host) {
  in_addr address{};
  return ::inet_pton(AF_INET, host.c_str(), &address) == 1;
}

bool isIpv6(const std::string& host) {
  in6_addr address{};
  return ::inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

// A name as DNS writes it: letters, digits, dots and dashes.
bool isHostName(std::string_view host) {
  if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
  });
}

bool isLoopback(const std::string& host, bool bBracketed) {
  if (bBracketed) {
    in6_addr address{};
    return ::inet_pton(AF_INET6, host.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
  }
  // The prefix counts only once the host is known to be IPv4: a name such as "127.example.org"
  // starts the same way and may lead to another machine.
  if (isIpv4(host)) return host.starts_with("127.");
  std::string lower = host;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "localhost";
}

}  // namespace

std::optional<PackServerAddress> PackServerAddress::parse(std::string_view text, std::string& why) {
  PackServerAddress address;
  if (startsWithNoCase(text, "https://")) {
    address.m_bSecure = true;
    text.remove_prefix(8);
  } else if (startsWithNoCase(text, "http://")) {
    text.remove_prefix(7);
  } else {
    why = "an address starts with https:// (or http:// for this machine)";
    return std::nullopt;
  }
  if (text.ends_with('/')) text.remove_suffix(1);
  if (text.find_first_of("/?#@ \t\r\n\\") != std::string_view::npos) {
    why = "an address is a host and a port only, with no user, path or query";
    return std::nullopt;
  }
  bool bBracketed = false;
  std::string_view portText;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) {
      why = "an IPv6 host is closed by ]";
      return std::nullopt;
    }
    address.m_Host = std::string(text.substr(1, close - 1));
    bBracketed = true;
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) {
      why = "a host is followed by a port, as in :8787";
      return std::nullopt;
    }
    if (!rest.empty()) portText = rest.substr(1);
    if (!isIpv6(address.m_Host)) {
      why = "'" + address.m_Host + "' is no IPv6 address";
      return std::nullopt;
    }
  } else {
    // The first colon ends the host, so an IPv6 address must come in brackets: a bare "::1" gives
    // an empty host and is refused.
    const std::size_t colon = text.find(':');
    address.m_Host = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos) portText = text.substr(colon + 1);
    if (!isIpv4(address.m_Host) && !isHostName(address.m_Host)) {
      why = "the address names no host";
      return std::nullopt;
    }
  }
  address.m_Port = address.m_bSecure ? 443 : 80;
  // An empty portText usually means that no port was given and the default stays. The second test
  // catches "host:", whose empty port then fails to parse.
  if (!portText.empty() || text.ends_with(':')) {
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // The parse must reach the end of the text: "80a" yields 80 but stops before the a, so it is
    // refused.
    if (error != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535) {
      why = "a port is a number from 1 to 65535";
      return std::nullopt;
    }
    address.m_Port = port;
  }
  if (!address.m_bSecure && !isLoopback(address.m_Host, bBracketed)) {
    why = kPlainOnlyHere;
    return std::nullopt;
  }
  return address;
}

std::string PackServerAddress::url() const {
  const bool bIpv6 = m_Host.find(':') != std::string::npos;
  const std::string host = bIpv6 ? "[" + m_Host + "]" : m_Host;
  return std::string(m_bSecure ? "https://" : "http://") + host + ":" + std::to_string(m_Port);
}

}  // namespace engine
