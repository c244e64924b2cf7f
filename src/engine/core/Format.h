#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text for a bool as the game's log lines write it.
inline const char* boolWord(bool value) { return value ? "True" : "False"; }

namespace detail {
template <class T>
std::string toText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return boolWord(value);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
std::string substitute(std::string_view pattern, const std::vector<std::string>& values);
}  // namespace detail

// Fills numbered placeholders: format("from {0} to {1}", 2, 3) is "from 2 to 3".
// Bools are written True or False. A placeholder with no value stays as written.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
  return detail::substitute(pattern, {detail::toText(values)...});
}

// Outside text made safe for one line of a message: control bytes as \xNN,
// and cut (at a character's start) after mostBytes, with "..." in place of
// the rest.
std::string printableText(std::string_view text, std::size_t mostBytes);

// Lines joined by "; " for one log line: the first mostListed of them, then
// how many more there are ("; and 3 more"). Empty for no lines.
std::string listedLines(const std::vector<std::string>& lines, std::size_t mostListed);

}  // namespace engine
