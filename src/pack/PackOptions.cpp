/*
 * Turns the command line into PackOptions or the first fault found. parseOptions walks the
 * arguments as pairs of flag and value and hands each value to the reader that a table keeps for
 * its flag. The readers write straight into the options. Settings that depend on one another are
 * checked once all the arguments are read.
 */
#include "pack/PackOptions.h"

#include <arpa/inet.h>

#include <charconv>
#include <functional>
#include <map>

namespace pack {
namespace {

std::optional<long> wholeNumber(const std::string& text, long low, long high) {
  long value = 0;
  auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be reached too: "80x"
  // is refused, as is a number too large for a long.
  if (text.empty() || fault != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Plain http only where nobody else can listen: 127.0.0.0/8 and ::1.
bool isLoopback(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  // These two are compared as text, so a longer spelling of ::1 does not count as loopback.
  return host == "::1" || host == "localhost";
}

std::optional<OptionsFault> readListen(const std::string& value, ServerSettings& server) {
  // The last colon divides host from port, because an IPv6 host holds colons itself: "[::1]:8787"
  // gives "[::1]" and 8787.
  std::size_t colon = value.rfind(':');
  if (colon == std::string::npos || colon == 0) return OptionsFault{"--listen takes HOST:PORT, not \"" + value + "\""};
  std::string host = value.substr(0, colon);
  // The brackets come off because isLoopback compares with the bare ::1.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  std::optional<long> port = wholeNumber(value.substr(colon + 1), 0, 65535);
  if (!port) return OptionsFault{"--listen needs a port from 0 to 65535, not \"" + value.substr(colon + 1) + "\""};
  server.host = host;
  server.port = static_cast<int>(*port);
  return std::nullopt;
}

std::optional<OptionsFault> readRate(const std::string& flag, const std::string& value, double& rate) {
  std::optional<long> number = wholeNumber(value, 1, 1'000'000);
  if (!number) return OptionsFault{flag + " takes a whole number of requests per second from 1 to 1000000"};
  rate = static_cast<double>(*number);
  return std::nullopt;
}

using Reader = std::function<std::optional<OptionsFault>(const std::string&, PackOptions&)>;

const std::map<std::string, Reader>& readers() {
  // Built on the first call and kept. An option added here also needs its line in usage().
  static const std::map<std::string, Reader> table{
      {"--db", [](const std::string& v, PackOptions& o) -> std::optional<OptionsFault> {
         if (v.empty()) return OptionsFault{"--db needs a file or a postgresql:// address"};
         o.database = v;
         return std::nullopt;
       }},
      {"--listen", [](const std::string& v, PackOptions& o) { return readListen(v, o.server); }},
      {"--tls-cert", [](const std::string& v, PackOptions& o) -> std::optional<OptionsFault> {
         o.server.tlsCertificate = v;
         return std::nullopt;
       }},
      {"--tls-key", [](const std::string& v, PackOptions& o) -> std::optional<OptionsFault> {
         o.server.tlsKey = v;
         return std::nullopt;
       }},
      {"--rate-per-address",
       [](const std::string& v, PackOptions& o) { return readRate("--rate-per-address", v, o.server.ratePerAddress); }},
      {"--rate-per-player",
       [](const std::string& v, PackOptions& o) { return readRate("--rate-per-player", v, o.server.ratePerPlayer); }},
      {"--threads", [](const std::string& v, PackOptions& o) -> std::optional<OptionsFault> {
         std::optional<long> threads = wholeNumber(v, 1, 1024);
         if (!threads) return OptionsFault{"--threads takes a whole number from 1 to 1024"};
         o.server.threads = static_cast<int>(*threads);
         return std::nullopt;
       }},
  };
  return table;
}

std::optional<OptionsFault> checkTogether(const PackOptions& options) {
  const ServerSettings& server = options.server;
  // True when just one of the two is given.
  if (server.tlsCertificate.empty() != server.tlsKey.empty()) {
    return OptionsFault{"--tls-cert and --tls-key go together"};
  }
  if (server.tlsCertificate.empty() && !isLoopback(server.host)) {
    return OptionsFault{"plain http is for loopback addresses only: give --tls-cert and --tls-key to listen on " +
                        server.host};
  }
  return std::nullopt;
}

}  // namespace

std::variant<PackOptions, OptionsFault> parseOptions(const std::vector<std::string>& arguments) {
  PackOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Help ends the reading at once: later arguments are not looked at and checkTogether is
    // skipped, but a fault in an earlier argument has already been returned.
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      return options;
    }
    auto reader = readers().find(flag);
    if (reader == readers().end()) return OptionsFault{"unknown option \"" + flag + "\" (see --help)"};
    if (i + 1 == arguments.size()) return OptionsFault{flag + " needs a value"};
    // The increment consumes the value with its flag, so a value that begins with dashes is not
    // read as an option. A flag given twice keeps its later value.
    if (auto fault = reader->second(arguments[++i], options)) return *fault;
  }
  // Waits for the whole line, so --listen may stand before or after the certificate flags.
  if (auto fault = checkTogether(options)) return *fault;
  return options;
}

std::string usage() {
  // The defaults are plain text here and must be changed together with the settings they describe.
  return "usage: tundrel-pack [--db FILE|postgresql://...] [--listen HOST:PORT]\n"
         "                    [--tls-cert FILE --tls-key FILE]\n"
         "                    [--rate-per-address N] [--rate-per-player N] [--threads N]\n"
         "Serves today's pack: players, the day's best scores, achievements and saved games.\n"
         "  --db                a SQLite file (default pack.sqlite) or a PostgreSQL URL\n"
         "  --listen            where to listen (default 127.0.0.1:8787; port 0 takes a free one)\n"
         "  --tls-cert/--tls-key  serve HTTPS with this PEM certificate and key (needed off loopback)\n"
         "  --rate-per-address  requests a second one address may make (default 50)\n"
         "  --rate-per-player   requests a second for one player (default 10)\n"
         "  --threads           requests served at once (default 32)\n";
}

}  // namespace pack
