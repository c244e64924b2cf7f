/*
 * Checks what a client sends before it is used. The name and base64 checks return the reason for a
 * refusal, or nothing, while checkFields() throws a 400 error itself. That one looks only at which
 * fields are there and at their types, so lengths and ranges are left to its callers.
 */
#include "pack/Validation.h"

#include <algorithm>

namespace pack {
namespace {

// Decodes the UTF-8 code point at `at`, moving past it; -1 when malformed
// (also overlong forms and surrogates, which are not characters).
long nextCodePoint(std::string_view text, std::size_t& at) {
  // Where char is signed, bytes from 0x80 up would be negative and break the comparisons and
  // shifts below.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // The lead byte's high bits give the length; 0 marks a byte that cannot start a character, such
  // as a stray continuation byte.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) return -1;
  // The mask drops the length bits: 0x1f, 0x0f or 0x07 for 2, 3 or 4 bytes. For C3 A9, 3 is kept
  // from the lead, and (3 << 6) | 0x29 gives 0xE9.
  long point = length == 1 ? lead : lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next >> 6) != 0x2) return -1;
    point = (point << 6) | (next & 0x3f);
  }
  // Indexed by length: the least value that needs that many bytes. C0 80 decodes to 0, below 0x80,
  // and is refused.
  static constexpr long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < smallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return -1;
  at += static_cast<std::size_t>(length);
  return point;
}

bool isControl(long point) { return point < 0x20 || (point >= 0x7f && point <= 0x9f); }

// Tabs and line breaks are absent because isControl() refuses them first. The zero-width space
// 0x200b is included, so a name of those alone counts as blank.
bool isSpace(long point) {
  return point == 0x20 || point == 0xa0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200b) ||
         point == 0x202f || point == 0x205f || point == 0x3000;
}

bool hasType(const nlohmann::json& value, FieldType type) {
  switch (type) {
    case FieldType::String: return value.is_string();
    // The way the number is written matters: 3 passes, 3.0 is a floating-point value and does not.
    case FieldType::Integer: return value.is_number_integer();
    case FieldType::Number: return value.is_number();
    case FieldType::Boolean: return value.is_boolean();
  }
  return false;
}

std::string_view typeName(FieldType type) {
  switch (type) {
    case FieldType::String: return "a string";
    case FieldType::Integer: return "a whole number";
    case FieldType::Number: return "a number";
    case FieldType::Boolean: return "true or false";
  }
  return "";
}

}  // namespace

bool isLowerHex(std::string_view text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isKeyName(std::string_view text) {
  return !text.empty() && text.size() <= limits::keyNameLength &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
         });
}

// Counts code points, not bytes, so an accented letter may count as one or, with a combining mark,
// as two.
std::optional<std::string> displayNameFault(std::string_view name) {
  std::size_t characters = 0;
  bool onlySpaces = true;
  for (std::size_t at = 0; at < name.size(); ++characters) {
    long point = nextCodePoint(name, at);
    if (point < 0) return "The name is not valid UTF-8.";
    if (isControl(point)) return "The name holds a control character.";
    onlySpaces = onlySpaces && isSpace(point);
  }
  if (characters == 0 || characters > limits::nameCharacters) return "The name must be 1 to 24 characters long.";
  if (onlySpaces) return "The name must hold more than spaces.";
  return std::nullopt;
}

std::optional<std::string> base64Fault(std::string_view text, std::size_t maxBytes) {
  auto isDigit = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  };
  if (text.size() % 4 != 0) return "The data is not padded base64.";
  // When the text is nothing but '=', npos wraps around and the padding equals the whole size:
  // "====" gives 4 and is refused below. An '=' further forward fails isDigit.
  std::size_t padding = text.size() - text.find_last_not_of('=') - 1;
  if (text.empty()) padding = 0;
  if (padding > 2 || !std::all_of(text.begin(), text.end() - static_cast<long>(padding), isDigit)) {
    return "The data is not base64.";
  }
  // Four characters carry three bytes, less the padding: "TWE=" gives 3 - 1 = 2.
  if (text.size() / 4 * 3 - padding > maxBytes) return "The data is over 48 KiB once decoded.";
  return std::nullopt;
}

void checkFields(const nlohmann::json& body, std::initializer_list<FieldRule> rules) {
  if (!body.is_object()) throw ApiError{400, "wrong_type", "The body must be a JSON object."};
  for (const auto& [key, value] : body.items()) {
    auto rule = std::find_if(rules.begin(), rules.end(), [&](const FieldRule& r) { return r.name == key; });
    if (rule == rules.end()) throw ApiError{400, "unknown_field", "The field \"" + key + "\" is not known here."};
    // JSON null matches no type, so an optional field must be left out, not sent as null.
    if (!hasType(value, rule->type)) {
      throw ApiError{400, "wrong_type", "The field \"" + key + "\" must be " + std::string(typeName(rule->type)) + "."};
    }
  }
  for (const FieldRule& rule : rules) {
    if (rule.required && !body.contains(rule.name)) {
      throw ApiError{400, "missing_field", "The field \"" + std::string(rule.name) + "\" is missing."};
    }
  }
}

}  // namespace pack
