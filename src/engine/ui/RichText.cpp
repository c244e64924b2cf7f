/*
 * Splits tagged text into pieces of text, pictures and line breaks, each with the style in force
 * where it stands. Characters gather in a run, and whatever changes the style or adds a piece
 * first closes that run under the old style. A tag that is unknown or malformed is no error: its
 * characters come out as text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// "150%" as 1.5; nothing for anything else.
std::optional<float> parsePercent(std::string_view value) {
  if (value.size() < 2 || value.back() != '%') return std::nullopt;
  value.remove_suffix(1);
  float percent = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
  // The number must fill the whole value, so "15x%" is refused. The finite check is needed because
  // from_chars also reads "inf" and "nan". Zero is allowed.
  if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(percent) ||
      percent < 0) return std::nullopt;
  return percent / 100.0f;
}

std::optional<float> parseHexByte(std::string_view digits) {
  unsigned byte = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
  // Parsing stops at the first character that is no hex digit, so "8G" is caught here by its end
  // and not by the error.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<float>(byte) / 255.0f;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHexColor(std::string_view value) {
  if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  // Alpha stays 1 when only six digits are given.
  float channels[4] = {1, 1, 1, 1};
  // Pairs start at 1, 3 and 5, and at 7 for the longer form; the length check above ensures that
  // each pair is complete.
  for (std::size_t i = 0; 1 + 2 * i < value.size(); ++i) {
    const std::optional<float> channel = parseHexByte(value.substr(1 + 2 * i, 2));
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

// The NAME of `name="NAME"`, `name='NAME'` or `name=NAME`.
std::optional<std::string> parseSpriteName(std::string_view attribute) {
  constexpr std::string_view kName = "name=";
  // Requiring more than the prefix guarantees a first character for the quote test below.
  if (attribute.size() <= kName.size() || !equalsIgnoringCase(attribute.substr(0, kName.size()), kName)) {
    return std::nullopt;
  }
  std::string_view name = attribute.substr(kName.size());
  const char quote = name.front();
  if (quote == '"' || quote == '\'') {
    // A single quote mark would be its own first and last character, hence the length check.
    if (name.size() < 2 || name.back() != quote) return std::nullopt;
    name = name.substr(1, name.size() - 2);
  }
  // This also refuses a second attribute, as in name="A" x="B", where the outer quotes match but
  // others remain inside.
  if (name.empty() || name.find_first_of("\"' ") != std::string_view::npos) return std::nullopt;
  return std::string(name);
}

// Walks the text once, keeping what each tag put in force on its own stack.
class RichTextParser {
 public:
  // Meant for one call per parser, since the pieces are moved out and the stacks are not reset.
  // When a tag is refused the position has not moved, so its "<" is added as text and scanning
  // resumes at the next character.
  std::vector<RichTextPiece> parse(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
      const char c = text[at];
      if (c == '\n') {
        addBreak();
        ++at;
      } else if (c == '<' && readTag(text, at)) {
        // at is past the tag
      } else {
        m_Run.push_back(c);
        ++at;
      }
    }
    flushRun();
    return std::move(m_Pieces);
  }

 private:
  // Applies the tag that opens at `at`, if it is one, and moves past it.
  bool readTag(std::string_view text, std::size_t& at) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view body = text.substr(at + 1, close - at - 1);
    // A "<" inside is the start of the next tag: this one is only text.
    if (body.find('<') != std::string_view::npos) return false;
    if (!applyTag(body)) return false;
    at = close + 1;
    return true;
  }

  bool applyTag(std::string_view body) {
    const std::size_t equals = body.find('=');
    const std::size_t space = body.find(' ');
    // A character not found gives npos, the largest value, so the minimum picks whichever comes
    // first. In sprite name="UI_Star" the space at 6 beats the equals sign at 11, which leaves the
    // whole attribute as the value.
    const std::size_t nameEnd = std::min(equals, space);
    const std::string_view name = body.substr(0, nameEnd);
    const std::string_view value = nameEnd == std::string_view::npos ? std::string_view{} : body.substr(nameEnd + 1);
    const bool hasValue = nameEnd != std::string_view::npos;
    const bool valueAfterEquals = hasValue && nameEnd == equals;

    if (!hasValue) return applyBareTag(name);
    // Only a picture takes its value after a space; the tags below need an equals sign directly
    // after the name.
    if (equalsIgnoringCase(name, "sprite") && !valueAfterEquals) return addSprite(value);
    if (!valueAfterEquals) return false;
    if (equalsIgnoringCase(name, "size")) return pushScale(m_Sizes, value);
    if (equalsIgnoringCase(name, "line-height")) return pushScale(m_LineHeights, value);
    if (equalsIgnoringCase(name, "color")) return pushColor(value);
    return false;
  }

  bool applyBareTag(std::string_view name) {
    if (equalsIgnoringCase(name, "br") || equalsIgnoringCase(name, "br/")) {
      addBreak();
      return true;
    }
    if (equalsIgnoringCase(name, "s")) return changeStyle([this] { ++m_StrikeDepth; });
    // Held at zero, so a stray closing tag is swallowed and does not cancel the next opening one.
    if (equalsIgnoringCase(name, "/s")) return changeStyle([this] { m_StrikeDepth = std::max(0, m_StrikeDepth - 1); });
    // Each closing tag unwinds only its own stack, so tags of different kinds may overlap without
    // being nested.
    if (equalsIgnoringCase(name, "/size")) return changeStyle([this] { popIfAny(m_Sizes); });
    if (equalsIgnoringCase(name, "/line-height")) return changeStyle([this] { popIfAny(m_LineHeights); });
    if (equalsIgnoringCase(name, "/color")) return changeStyle([this] { popIfAny(m_Colors); });
    return false;
  }

  bool pushScale(std::vector<float>& stack, std::string_view value) {
    const std::optional<float> scale = parsePercent(value);
    if (!scale) return false;
    // Nested scales replace each other and do not multiply: 150% inside 50% is 150%, and closing
    // it brings back 50%.
    return changeStyle([&] { stack.push_back(*scale); });
  }

  bool pushColor(std::string_view value) {
    const std::optional<Color> color = parseHexColor(value);
    if (!color) return false;
    return changeStyle([&] { m_Colors.push_back(*color); });
  }

  bool addSprite(std::string_view attribute) {
    std::optional<std::string> name = parseSpriteName(attribute);
    if (!name) return false;
    // The text before the picture has to become a piece first, or the order would be lost.
    flushRun();
    m_Pieces.push_back({RichTextPieceKind::Sprite, std::move(*name), currentStyle()});
    return true;
  }

  template <class Change>
  bool changeStyle(Change change) {
    // Flushing before the change gives the characters read so far the style they were written
    // under.
    flushRun();
    change();
    return true;
  }

  template <class Value>
  static void popIfAny(std::vector<Value>& stack) {
    if (!stack.empty()) stack.pop_back();
  }

  void addBreak() {
    flushRun();
    // The break carries the current style, so its scales are known even on a line without text.
    m_Pieces.push_back({RichTextPieceKind::LineBreak, {}, currentStyle()});
  }

  void flushRun() {
    if (m_Run.empty()) return;
    RichTextStyle style = currentStyle();
    // Characters split only by tags that changed nothing stay one run.
    if (!m_Pieces.empty() && m_Pieces.back().kind == RichTextPieceKind::Text && m_Pieces.back().style == style) {
      // In "a<s></s>b" the style is the same again at "b", so the result is one piece, "ab".
      m_Pieces.back().content += m_Run;
    } else {
      m_Pieces.push_back({RichTextPieceKind::Text, std::move(m_Run), style});
    }
    // Needed on both paths: appending leaves the run filled, and a moved-from string has no
    // guaranteed content.
    m_Run.clear();
  }

  RichTextStyle currentStyle() const {
    RichTextStyle style;
    if (!m_Sizes.empty()) style.sizeScale = m_Sizes.back();
    if (!m_LineHeights.empty()) style.lineHeightScale = m_LineHeights.back();
    style.bStrikethrough = m_StrikeDepth > 0;
    // Left unset outside any colour tag, which lets whoever draws the text choose its own colour.
    if (!m_Colors.empty()) style.color = m_Colors.back();
    return style;
  }

  std::vector<RichTextPiece> m_Pieces;
  std::string m_Run;
  // The last entry of each stack is the one in force; an empty stack means the style's default.
  std::vector<float> m_Sizes;
  std::vector<float> m_LineHeights;
  std::vector<Color> m_Colors;
  // Strikethrough has no value to restore, so a count of open tags replaces a stack.
  int m_StrikeDepth = 0;
};

}  // namespace

std::vector<RichTextPiece> parseRichText(std::string_view text) { return RichTextParser().parse(text); }

}  // namespace engine
