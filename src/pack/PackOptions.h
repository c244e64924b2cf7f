#pragma once

#include <string>
#include <variant>
#include <vector>

#include "pack/PackServer.h"

namespace pack {

// The server's command line:
//   tundrel-pack [--db FILE|postgresql://...] [--listen HOST:PORT]
//                [--tls-cert FILE --tls-key FILE]
//                [--rate-per-address N] [--rate-per-player N] [--threads N]
struct PackOptions {
  std::string database = "pack.sqlite";
  ServerSettings server;
  bool help = false;
};

// A command line that cannot be served: one line saying why (exit status 2).
struct OptionsFault {
  std::string message;
};

std::variant<PackOptions, OptionsFault> parseOptions(const std::vector<std::string>& arguments);
std::string usage();

}  // namespace pack
