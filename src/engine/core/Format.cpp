/*
 * Builds message text: fills numbered placeholders, escapes and shortens outside text, and joins
 * capped lists. Placeholders are filled in one pass over the pattern, so a value that itself
 * contains "{0}" is inserted as it is and not expanded again.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>

namespace engine::detail {

std::string substitute(std::string_view pattern, const std::vector<std::string>& values) {
  std::string result;
  result.reserve(pattern.size());
  std::size_t position = 0;
  while (position < pattern.size()) {
    const std::size_t open = pattern.find('{', position);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    // Without a complete pair of braces ahead, the rest of the pattern is copied as plain text
    // after the loop.
    if (close == std::string_view::npos) break;
    std::size_t index = 0;
    const char* first = pattern.data() + open + 1;
    const char* last = pattern.data() + close;
    const auto [end, error] = std::from_chars(first, last, index);
    result.append(pattern.substr(position, open - position));
    // The digits must fill the braces completely: "{}", "{1x}" and an index beyond the values are
    // copied as written.
    if (error == std::errc() && end == last && index < values.size()) {
      result += values[index];
    } else {
      result.append(pattern.substr(open, close + 1 - open));
    }
    position = close + 1;
  }
  result.append(pattern.substr(position));
  return result;
}

}  // namespace engine::detail

namespace engine {

std::string printableText(std::string_view text, std::size_t mostBytes) {
  std::size_t kept = std::min(text.size(), mostBytes);
  // UTF-8's continuation bytes are 10xxxxxx: never cut a character in two.
  while (kept > 0 && kept < text.size() && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
  std::string shown;
  for (const char c : text.substr(0, kept)) {
    // Where char is signed, bytes from 0x80 up would compare as negative and be escaped, breaking
    // up UTF-8 characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
  }
  // mostBytes limits the input only; escapes, four characters for one byte, and the dots can make
  // the result longer.
  if (kept < text.size()) shown += "...";
  return shown;
}

std::string listedLines(const std::vector<std::string>& lines, std::size_t mostListed) {
  const std::size_t listed = std::min(lines.size(), mostListed);
  std::string text;
  for (std::size_t index = 0; index < listed; ++index) text += (index == 0 ? "" : "; ") + lines[index];
  // Five lines with a limit of two end in "; and 3 more".
  if (lines.size() > listed) text += format("; and {0} more", lines.size() - listed);
  return text;
}

}  // namespace engine
