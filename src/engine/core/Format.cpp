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
    if (close == std::string_view::npos) break;
    std::size_t index = 0;
    const char* first = pattern.data() + open + 1;
    const char* last = pattern.data() + close;
    const auto [end, error] = std::from_chars(first, last, index);
    result.append(pattern.substr(position, open - position));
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

std::string listedLines(const std::vector<std::string>& lines, std::size_t mostListed) {
  const std::size_t listed = std::min(lines.size(), mostListed);
  std::string text;
  for (std::size_t index = 0; index < listed; ++index) text += (index == 0 ? "" : "; ") + lines[index];
  if (lines.size() > listed) text += format("; and {0} more", lines.size() - listed);
  return text;
}

}  // namespace engine
