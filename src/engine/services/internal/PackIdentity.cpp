/*
 * Makes the player's identity, writes it as a small JSON file and reads it back. Load is strict:
 * the id and the secret must have the form Make gives them and the name must be acceptable, or the
 * file's bytes are copied aside and the player counts as having no identity. Nothing is held
 * between calls, so the caller keeps what Make or Load returns and saves it itself.
 */
#include "engine/services/internal/PackIdentity.h"

#include <openssl/rand.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/OnlineGameService.h"

namespace engine {
namespace {

// Each byte becomes two hex characters, so 16 bytes give an id of 32. Load checks the lengths, so
// a change here makes the files already kept unusable.
constexpr std::size_t kPlayerBytes = 16;
constexpr std::size_t kSecretBytes = 32;
// Far beyond an identity's few lines.
constexpr std::size_t kMostFileBytes = 4096;

// The copy is owner-only like the file itself, since the damaged bytes may still hold the secret.
// The log names the files and not their content.
std::optional<PackIdentity> Unusable(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path copy = keepCopyBeside(file, "unreadable", content, FileAccess::OwnerOnly);
  Log::error("[Pack] the pack identity in " + file.string() + " cannot be read" +
             (copy.empty() ? std::string() : "; its bytes are kept in " + copy.string()) +
             ": the player signs in again with a new one");
  return std::nullopt;
}

// The pointer leads into the object and is good only while that lives; Load copies the strings
// before its json goes.
const std::string* StringField(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  // The empty string is the only sign of failure, so it must be tested for before the result is
  // used, as Make does.
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes * 2);
  for (unsigned char byte : random) {
    // The high half comes first: 0xA7 is written as "a7".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

// The length counts characters, not bytes. Capital letters are refused, as RandomHex writes none.
bool PackIdentity::IsHex(std::string_view text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The name is taken unchecked, so it must be an acceptable one already: Load would refuse the
// saved file otherwise.
std::optional<PackIdentity> PackIdentity::Make(std::string name) {
  PackIdentity identity{RandomHex(kPlayerBytes), RandomHex(kSecretBytes), std::move(name)};
  if (identity.Player.empty() || identity.Secret.empty()) {
    Log::error("[Pack] the random generator gave no bytes: no pack identity made");
    return std::nullopt;
  }
  return identity;
}

std::optional<PackIdentity> PackIdentity::Load(const std::filesystem::path& file) {
  std::string content;
  switch (readRegularFile(file, content, kMostFileBytes)) {
    case FileRead::Missing: return std::nullopt;
    case FileRead::Unreadable: return std::nullopt;
    case FileRead::Read: break;
  }
  const nlohmann::json json = nlohmann::json::parse(content, nullptr, false);
  if (!json.is_object()) return Unusable(file, content);
  const std::string* player = StringField(json, "player");
  const std::string* secret = StringField(json, "secret");
  const std::string* name = StringField(json, "name");
  if (!player || !secret || !name || !IsHex(*player, 2 * kPlayerBytes) || !IsHex(*secret, 2 * kSecretBytes) ||
      !OnlineGameService::isAcceptablePlayerName(*name)) {
    return Unusable(file, content);
  }
  return PackIdentity{*player, *secret, *name};
}

bool PackIdentity::Save(const std::filesystem::path& file) const {
  const nlohmann::ordered_json json = {{"player", Player}, {"secret", Secret}, {"name", Name}};
  return writeFileAtomically(file, json.dump(2) + "\n", FileAccess::OwnerOnly);
}

}  // namespace engine
