#include "engine/platform/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A path in a line of damage names this many levels at most.
constexpr std::size_t kMostLevelsShown = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// For a number that a double cannot hold: whether it is too large (else it
// is too small, and reads as zero). The power of ten of its first digit and
// its exponent tell, without adding up to something that overflows.
bool isTooLarge(std::string_view token) {
  std::size_t at = token.front() == '-' ? 1 : 0;
  const std::size_t wholeStart = at;
  while (at < token.size() && isDigit(token[at])) ++at;
  std::int64_t significance = static_cast<std::int64_t>(at - wholeStart);
  if (token.substr(wholeStart, at - wholeStart) == "0") {
    significance = 0;
    if (at < token.size() && token[at] == '.') {
      for (++at; at < token.size() && token[at] == '0'; ++at) --significance;
    }
  }
  const std::size_t mark = token.find_first_of("eE");
  if (mark == std::string_view::npos) return significance > 0;
  std::string_view exponentText = token.substr(mark + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::int64_t exponent = 0;
  const auto [stop, error] = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // An exponent past what 64 bits hold: its sign alone decides.
  if (error != std::errc()) return exponentText.front() != '-';
  return exponent > -significance;
}

template <class Json>
Json numberOf(std::string_view token, bool bWhole) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (bWhole && token.front() == '-') {
    std::int64_t number = 0;
    if (std::from_chars(first, last, number).ec == std::errc()) return Json(number);
  } else if (bWhole) {
    std::uint64_t number = 0;
    if (std::from_chars(first, last, number).ec == std::errc()) return Json(number);
  }
  double number = 0;
  if (std::from_chars(first, last, number).ec == std::errc::result_out_of_range) {
    number = isTooLarge(token) ? std::numeric_limits<double>::infinity() : 0.0;
    if (token.front() == '-') number = -number;
  }
  return Json(number);
}

// An object or a list being read, with where its values go (nullptr when it
// is left out).
template <class Json>
struct OpenValue {
  Json* value = nullptr;
  bool bObject = false;
  // Values begun so far.
  std::size_t count = 0;
  // The key of the value being read, in an object, and whether it came before.
  std::string key;
  bool bKeyRepeated = false;
  std::set<std::string, std::less<>> keys;
};

// Reads one text, one byte at a time and with a stack of its own in place of
// recursion: no nesting reaches the program's stack.
template <class Json>
class JsonTextReader {
 public:
  JsonTextReader(std::string_view text, std::vector<std::string>& damage) : m_Text(text), m_Damage(damage) {}

  std::optional<Json> read() {
    if (m_Text.starts_with(kByteOrderMark)) m_At = kByteOrderMark.size();
    if (!readValue()) return std::nullopt;
    while (!m_Open.empty()) {
      if (!continueOpenValue()) return std::nullopt;
    }
    skipWhitespace();
    if (m_At != m_Text.size()) return std::nullopt;
    return std::move(m_Root);
  }

 private:
  // Reads one value whole, or the start of an object or a list, whose
  // contents continueOpenValue() reads.
  bool readValue() {
    skipWhitespace();
    if (m_At >= m_Text.size()) return false;
    switch (m_Text[m_At]) {
      case '{': return open(true);
      case '[': return open(false);
      case '"': return readStringValue();
      case 't': return readWord("true", Json(true));
      case 'f': return readWord("false", Json(false));
      case 'n': return readWord("null", Json(nullptr));
      default: return readNumber();
    }
  }

  bool open(bool bObject) {
    if (m_Open.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      if (isKept()) {
        m_Damage.push_back(quotedPath() + " is nested deeper than " + std::to_string(kMaxJsonDepth) +
                           " levels: it is left out");
      }
      return skipNested();
    }
    ++m_At;
    Json* value = place(bObject ? Json::object() : Json::array());
    OpenValue<Json>& opened = m_Open.emplace_back();
    opened.value = value;
    opened.bObject = bObject;
    return true;
  }

  // Passes over an object or a list too deep to keep, to just after its
  // end. Only its brackets and strings are followed: it is not read.
  bool skipNested() {
    std::string closers;
    while (m_At < m_Text.size()) {
      const char c = m_Text[m_At++];
      if (c == '"') {
        while (m_At < m_Text.size() && m_Text[m_At] != '"') m_At += m_Text[m_At] == '\\' ? 2 : 1;
        if (m_At++ >= m_Text.size()) return false;
      } else if (c == '{' || c == '[') {
        closers += c == '{' ? '}' : ']';
      } else if (c == '}' || c == ']') {
        if (closers.empty() || closers.back() != c) return false;
        closers.pop_back();
        if (closers.empty()) return true;
      }
    }
    return false;
  }

  // After an object or list opened, or after one of its values.
  bool continueOpenValue() {
    OpenValue<Json>& top = m_Open.back();
    skipWhitespace();
    if (m_At >= m_Text.size()) return false;
    const char next = m_Text[m_At++];
    if (next == (top.bObject ? '}' : ']')) {
      m_Open.pop_back();
      return true;
    }
    if (top.count == 0) {
      --m_At;
    } else if (next != ',') {
      return false;
    }
    ++top.count;
    if (top.bObject && !readKey(top)) return false;
    return readValue();
  }

  bool readKey(OpenValue<Json>& object) {
    skipWhitespace();
    if (m_At >= m_Text.size() || m_Text[m_At] != '"') return false;
    std::string key;
    bool bReplaced = false;
    if (!readString(key, bReplaced)) return false;
    skipWhitespace();
    if (m_At >= m_Text.size() || m_Text[m_At] != ':') return false;
    ++m_At;
    object.key = std::move(key);
    object.bKeyRepeated = object.value && !object.keys.insert(object.key).second;
    if (object.bKeyRepeated) m_Damage.push_back(quotedPath() + " is given more than once: its first value is read");
    if (bReplaced && isKept()) noteNotUtf8("its key");
    return true;
  }

  bool readStringValue() {
    std::string text;
    bool bReplaced = false;
    if (!readString(text, bReplaced)) return false;
    if (bReplaced && isKept()) noteNotUtf8("it");
    place(Json(std::move(text)));
    return true;
  }

  void noteNotUtf8(const char* what) {
    m_Damage.push_back(quotedPath() + " holds bytes that are not UTF-8 in " + what + ": each is read as U+FFFD");
  }

  bool readString(std::string& out, bool& bReplaced) {
    ++m_At;  // the opening quote
    while (m_At < m_Text.size()) {
      const auto c = static_cast<unsigned char>(m_Text[m_At]);
      if (c == '"') {
        ++m_At;
        return true;
      }
      if (c < 0x20) return false;  // JSON escapes every control character
      if (c == '\\') {
        if (!readEscape(out, bReplaced)) return false;
      } else if (const std::size_t length = c < 0x80 ? 1 : utf8SequenceLengthAt(m_Text, m_At); length == 0) {
        out += kReplacementCharacter;
        bReplaced = true;
        ++m_At;
      } else {
        out.append(m_Text.substr(m_At, length));
        m_At += length;
      }
    }
    return false;
  }

  bool readEscape(std::string& out, bool& bReplaced) {
    if (m_At + 1 >= m_Text.size()) return false;
    const char escaped = m_Text[m_At + 1];
    m_At += 2;
    switch (escaped) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': return readUnicodeEscape(out, bReplaced);
      default: return false;
    }
  }

  bool readHex4(std::uint32_t& code) {
    if (m_At + 4 > m_Text.size()) return false;
    const char* first = m_Text.data() + m_At;
    const auto [stop, error] = std::from_chars(first, first + 4, code, 16);
    if (error != std::errc() || stop != first + 4) return false;
    m_At += 4;
    return true;
  }

  // "\uXXXX", or a pair of them for a code point past U+FFFF; half a pair is
  // no character.
  bool readUnicodeEscape(std::string& out, bool& bReplaced) {
    std::uint32_t code = 0;
    if (!readHex4(code)) return false;
    const bool bHigh = code >= 0xD800 && code <= 0xDBFF;
    const bool bLow = code >= 0xDC00 && code <= 0xDFFF;
    if (bHigh && m_Text.substr(m_At, 2) == "\\u") {
      const std::size_t pairStart = m_At;
      m_At += 2;
      std::uint32_t low = 0;
      if (!readHex4(low)) return false;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
        return true;
      }
      m_At = pairStart;
    }
    if (bHigh || bLow) {
      out += kReplacementCharacter;
      bReplaced = true;
      return true;
    }
    appendUtf8(out, code);
    return true;
  }

  bool readWord(std::string_view word, Json value) {
    if (m_Text.substr(m_At, word.size()) != word) return false;
    m_At += word.size();
    place(std::move(value));
    return true;
  }

  bool readNumber() {
    const std::size_t start = m_At;
    if (at('-')) ++m_At;
    if (m_At >= m_Text.size() || !isDigit(m_Text[m_At])) return false;
    if (at('0')) {
      ++m_At;
    } else {
      skipDigits();
    }
    bool bWhole = true;
    if (at('.')) {
      ++m_At;
      bWhole = false;
      if (!skipDigits()) return false;
    }
    if (at('e') || at('E')) {
      ++m_At;
      bWhole = false;
      if (at('+') || at('-')) ++m_At;
      if (!skipDigits()) return false;
    }
    place(numberOf<Json>(m_Text.substr(start, m_At - start), bWhole));
    return true;
  }

  bool at(char c) const { return m_At < m_Text.size() && m_Text[m_At] == c; }

  // True when there was at least one.
  bool skipDigits() {
    const std::size_t start = m_At;
    while (m_At < m_Text.size() && isDigit(m_Text[m_At])) ++m_At;
    return m_At > start;
  }

  void skipWhitespace() {
    while (m_At < m_Text.size() && (at(' ') || at('\t') || at('\n') || at('\r'))) ++m_At;
  }

  // Whether the value about to be read has a place in what is kept.
  bool isKept() const { return m_Open.empty() || (m_Open.back().value && !m_Open.back().bKeyRepeated); }

  // Puts a value where the text has it; where it went, or nullptr when it is
  // left out.
  Json* place(Json value) {
    if (m_Open.empty()) {
      m_Root = std::move(value);
      return &m_Root;
    }
    if (!isKept()) return nullptr;
    OpenValue<Json>& parent = m_Open.back();
    if (parent.bObject) return &((*parent.value)[parent.key] = std::move(value));
    parent.value->push_back(std::move(value));
    return &parent.value->back();
  }

  // The value about to be read, by its path, in quotes; a path deeper than
  // a line can show is cut short ("a.b[0]...").
  std::string quotedPath() const {
    std::string path;
    for (std::size_t level = 0; level < m_Open.size(); ++level) {
      const OpenValue<Json>& open = m_Open[level];
      if (level == kMostLevelsShown) {
        path += "...";
        break;
      }
      if (!open.bObject) {
        path += "[" + std::to_string(open.count - 1) + "]";
        continue;
      }
      if (!path.empty()) path += '.';
      path += open.key;
    }
    return "\"" + path + "\"";
  }

  std::string_view m_Text;
  std::vector<std::string>& m_Damage;
  std::size_t m_At = 0;
  Json m_Root;
  std::vector<OpenValue<Json>> m_Open;
};

}  // namespace

template <class Json>
std::optional<Json> readJson(std::string_view text, std::vector<std::string>& damage) {
  return JsonTextReader<Json>(text, damage).read();
}

template std::optional<nlohmann::json> readJson<nlohmann::json>(std::string_view, std::vector<std::string>&);
template std::optional<nlohmann::ordered_json> readJson<nlohmann::ordered_json>(std::string_view,
                                                                              std::vector<std::string>&);

}  // namespace engine
