#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "pack/ApiError.h"

namespace pack {

// The contract's limits on what a client sends, each refusal an ApiError.
namespace limits {
// 64 KiB and room for the fields around a whole 48 KiB saved game, whose
// base64 alone takes 64 KiB.
constexpr std::size_t bodyBytes = 65 * 1024;
constexpr std::size_t playerIdLength = 32;  // 16 random bytes in lowercase hex
constexpr std::size_t secretLength = 64;    // 32 random bytes in lowercase hex
constexpr std::size_t reportIdLength = 32;
constexpr std::size_t nameCharacters = 24;
constexpr std::size_t keyNameLength = 64;
constexpr std::size_t saveBytes = 48 * 1024;
constexpr std::int64_t maxScore = 1'000'000'000;
constexpr std::int64_t maxSteps = 1'000'000'000;
constexpr double maxTimePlayed = 1e9;  // seconds: some thirty years of play
constexpr std::int64_t maxLeaderboardRows = 100;
}  // namespace limits

bool isLowerHex(std::string_view text, std::size_t length);
// An achievement's or a saved game's name: 1..64 of [A-Za-z0-9_.-].
bool isKeyName(std::string_view text);
// Why a display name is refused, or nothing when it is fine: 1..24
// characters of valid UTF-8, no control characters, not only spaces.
std::optional<std::string> displayNameFault(std::string_view name);
// Why `text` is not standard padded base64 of at most `maxBytes` bytes.
std::optional<std::string> base64Fault(std::string_view text, std::size_t maxBytes);

// The shape of a JSON body: each field's name, type and whether it must be
// there. Any other field is refused, so a client never believes a field was
// taken when it was not.
enum class FieldType { String, Integer, Number, Boolean };
struct FieldRule {
  std::string_view name;
  FieldType type;
  bool required;
};
// Throws ApiError (400) when `body` is not an object of these fields.
void checkFields(const nlohmann::json& body, std::initializer_list<FieldRule> rules);

}  // namespace pack
