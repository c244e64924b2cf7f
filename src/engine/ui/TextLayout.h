#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine {

// What layout needs to know of a font, for a font size of 1: a font of size S
// is S times as large in every measure.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float width(std::string_view utf8) const = 0;
  virtual float ascent() const = 0;       // above the baseline
  virtual float descent() const = 0;      // below the baseline, as a positive length
  virtual float lineSpacing() const = 0;  // from one baseline to the next
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
  float fontSize = 36;
  // The label's rectangle: lines wrap at its width and align inside it.
  Vector2 boxSize;
  HorizontalAlignment horizontal = HorizontalAlignment::Center;
  VerticalAlignment vertical = VerticalAlignment::Middle;
  bool bWordWrap = true;
  // Lines wrap at this width when it is above 0 (and narrower than the box),
  // yet still align in the whole box: a balanced label's narrower lines.
  float wrapWidth = 0;
  // The same for each paragraph (the first, then one after each line
  // break): a width above 0 here is that paragraph's, in place of wrapWidth.
  std::vector<float> paragraphWrapWidths{};
};

// The width over the height of a named inline picture; none for a name the
// game does not know.
using SpriteAspect = std::function<std::optional<float>(std::string_view name)>;

// Everything below is in the box's space: origin at its lower-left corner,
// y upwards, in the same units as the font size.
struct PlacedTextRun {
  std::string text;
  Vector2 baselineStart;
  float fontSize = 0;
  float width = 0;
  RichTextStyle style;
};

struct PlacedSprite {
  std::string name;
  Rect box;
  RichTextStyle style;
};

struct PlacedStrike {
  Rect bar;
  RichTextStyle style;
};

struct TextLayout {
  std::vector<PlacedTextRun> runs;
  std::vector<PlacedSprite> sprites;
  std::vector<PlacedStrike> strikes;
  // The block the text covers; its size is the label's preferred size.
  Rect bounds;
  std::vector<std::string> unknownSprites;
};

// Lays rich text out in lines: words wrap at spaces when a line would grow
// wider than the box, lines stack by their tallest piece or, where a line
// height is in force at the break, by that share of the font's line spacing,
// and each line aligns in the box. An inline picture stands on the baseline,
// as tall as a line of its size.
TextLayout layoutRichText(const std::vector<RichTextPiece>& pieces, const TextLayoutSettings& settings,
                          const FontMetrics& font, const SpriteAspect& spriteAspect);

// Where a strike-through crosses a line, and how thick it is, for a font size of 1.
inline constexpr float kStrikeHeight = 0.28f;
inline constexpr float kStrikeThickness = 0.07f;

}  // namespace engine
