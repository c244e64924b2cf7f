#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a stretch of rich text looks, as its tags left it.
struct RichTextStyle {
  float sizeScale = 1;                    // <size=N%>: of the label's font size
  std::optional<float> lineHeightScale{}; // <line-height=N%>: of the label's line spacing; none: natural
  bool bStrikethrough = false;            // <s>...</s>
  std::optional<Color> color{};           // <color=#RRGGBB[AA]>; none: the label's colour

  bool operator==(const RichTextStyle&) const = default;
};

enum class RichTextPieceKind { Text, Sprite, LineBreak };

// One piece of parsed rich text: a run of characters in one style, an inline
// picture (its sprite name), or a line break (\n or <br>), each with the style
// in force where it stands. A break's line height decides how far below the
// next line starts.
struct RichTextPiece {
  RichTextPieceKind kind = RichTextPieceKind::Text;
  std::string content;
  RichTextStyle style;

  bool operator==(const RichTextPiece&) const = default;
};

// Splits rich text into pieces. The tags, with names in any case:
//   <size=N%> </size>   <line-height=N%> </line-height>   <s> </s>
//   <color=#RRGGBB> <color=#RRGGBBAA> </color>   <br>   <sprite name="NAME">
// (the sprite's name may also be in single quotes or bare). Opening tags nest;
// a closing tag restores what was in force before its opening tag, and one
// with nothing to close does nothing. Anything else between angle brackets -
// an unknown tag, a malformed one, a lone "<" - is kept as text, so that a
// typing error shows on screen instead of silently swallowing words.
std::vector<RichTextPiece> parseRichText(std::string_view text);

}  // namespace engine
