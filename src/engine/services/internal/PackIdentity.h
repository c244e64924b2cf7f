#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Who the player is to the pack's server: a player id and a secret the game
// made once from OpenSSL's random generator, and the name other players see.
// Kept in the data folder ("pack.json", readable by the player's account
// alone). The secret goes nowhere but that file and the Authorization header
// of the calls: never into the log.
struct PackIdentity {
  static constexpr const char* kFileName = "pack.json";

  std::string Player;  // 32 lowercase hex characters
  std::string Secret;  // 64 lowercase hex characters
  std::string Name;

  // A new id and secret for the name; none when the random generator fails.
  static std::optional<PackIdentity> Make(std::string name);

  // The identity kept in the file. None when there is no file; none too,
  // with an error logged and the bytes kept beside the file, when it cannot
  // be read as one, so that a damaged identity is never lost by the next one.
  static std::optional<PackIdentity> Load(const std::filesystem::path& file);
  // Written safely, owner-only; false with an error logged when it could not be.
  bool Save(const std::filesystem::path& file) const;

  static bool IsHex(std::string_view text, std::size_t length);
};

// Lowercase hex of random bytes from OpenSSL's generator; empty when it fails.
std::string RandomHex(std::size_t bytes);

}  // namespace engine
