/*
 * Turns styled pieces into placed runs, sprites and strike bars in two phases. First the pieces
 * are cut into items, which gather in m_Word until flushWord moves them to m_Line, and endLine
 * moves that to m_Lines. Only then, with every line's width and largest size known, can place work
 * out the baselines and the top of the block and emit the results, with y upwards from the bottom
 * of the box.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

enum class ItemKind { Word, Space, Sprite };

// A piece of a line that layout cannot split: a word (or the part of one in a
// single style), a run of spaces, an inline picture.
struct Item {
  ItemKind kind;
  std::string content;
  RichTextStyle style;
  float size = 0;
  float width = 0;
};

struct Line {
  std::vector<Item> items;
  float width = 0;
  float largestSize = 0;
  // The line height in force where the line ended; none: natural spacing.
  std::optional<float> lineHeightAfter;
};

// Serves a single run: its state is not reset and the result is moved out. Items with no space
// between them share m_Word, so a word that changes style midway or touches a sprite wraps as a
// whole. m_PendingSpaces waits until it is known which line the next word lands on. The
// constructor's arguments are held by reference and must outlive the object.
class Layouter {
 public:
  Layouter(const TextLayoutSettings& settings, const FontMetrics& font, const SpriteAspect& spriteAspect)
      : m_Settings(settings), m_Font(font), m_SpriteAspect(spriteAspect) {}

  TextLayout run(const std::vector<RichTextPiece>& pieces) {
    // place reads the first and last line, so it needs at least one; past this check the endLine
    // below provides it.
    if (pieces.empty()) return {};
    for (const RichTextPiece& piece : pieces) addPiece(piece);
    // Nothing follows the last word to flush it. Spaces after it stay pending and never count
    // towards the line's width.
    flushWord();
    endLine(m_LastStyle);
    place();
    return std::move(m_Result);
  }

 private:
  float sizeOf(const RichTextStyle& style) const { return m_Settings.fontSize * style.sizeScale; }

  void addPiece(const RichTextPiece& piece) {
    m_LastStyle = piece.style;
    switch (piece.kind) {
      case RichTextPieceKind::Text: addText(piece.content, piece.style); break;
      case RichTextPieceKind::Sprite: addSprite(piece.content, piece.style); break;
      case RichTextPieceKind::LineBreak:
        flushWord();
        m_PendingSpaces.clear();
        endLine(piece.style);
        // Only explicit breaks start a new paragraph; a wrap does not, so wrapped lines keep their
        // paragraph's width.
        ++m_Paragraph;
        break;
    }
  }

  void addText(std::string_view text, const RichTextStyle& style) {
    std::size_t at = 0;
    while (at < text.size()) {
      const bool space = text[at] == ' ';
      std::size_t stop = space ? text.find_first_not_of(' ', at) : text.find(' ', at);
      if (stop == std::string_view::npos) stop = text.size();
      const std::string_view part = text.substr(at, stop - at);
      Item item{space ? ItemKind::Space : ItemKind::Word, std::string(part), style, sizeOf(style), 0};
      // The font measures at size 1, so its width is scaled by the item's size.
      item.width = m_Font.width(part) * item.size;
      if (space) {
        // The flush must come before the push, or the new space would be placed ahead of the word
        // it follows. With no word waiting, it leaves earlier spaces queued, so those of
        // neighbouring pieces add up.
        flushWord();
        m_PendingSpaces.push_back(std::move(item));
      } else {
        m_Word.push_back(std::move(item));
      }
      at = stop;
    }
  }

  void addSprite(const std::string& name, const RichTextStyle& style) {
    const std::optional<float> aspect = m_SpriteAspect ? m_SpriteAspect(name) : std::nullopt;
    // An unknown sprite is reported and takes no room; text on either side of it then joins into
    // one word.
    if (!aspect) {
      m_Result.unknownSprites.push_back(name);
      return;
    }
    const float size = sizeOf(style);
    // As tall as text of its size: ascent 0.8, descent 0.2 and size 40 give 40, and an aspect of
    // 1.5 makes it 60 wide.
    const float height = (m_Font.ascent() + m_Font.descent()) * size;
    m_Word.push_back({ItemKind::Sprite, name, style, size, height * *aspect});
  }

  static float widthOf(const std::vector<Item>& items) {
    float width = 0;
    for (const Item& item : items) width += item.width;
    return width;
  }

  // Puts the word just finished on the current line, or on a new one when it
  // would make the line too wide; the spaces at a wrap are dropped.
  void flushWord() {
    if (m_Word.empty()) return;
    const float wordWidth = widthOf(m_Word);
    const float spacesWidth = widthOf(m_PendingSpaces);
    const float wrapAt = wrapWidth();
    const bool overflows = m_Line.width + spacesWidth + wordWidth > wrapAt;
    // A line of 70, spaces of 5 and a word of 30 make 105, which wraps at 100. A word too wide for
    // any line stays on an empty one, since a new line would give it no more room.
    if (m_Settings.bWordWrap && !m_Line.items.empty() && overflows) {
      // The line ends in the style of the first dropped space, if there is one, because that
      // style's line height sets the distance to the next line.
      endLine(m_PendingSpaces.empty() ? m_Word.front().style : m_PendingSpaces.front().style);
      m_PendingSpaces.clear();
    }
    for (Item& item : m_PendingSpaces) appendToLine(std::move(item));
    for (Item& item : m_Word) appendToLine(std::move(item));
    m_PendingSpaces.clear();
    m_Word.clear();
  }

  // Where the current paragraph's lines wrap: its own width, the label's,
  // or the box's, never wider than the box.
  float wrapWidth() const {
    const std::vector<float>& widths = m_Settings.paragraphWrapWidths;
    float width = m_Settings.wrapWidth;
    // A missing entry, or one of zero or less, falls back to the common width, and that in turn to
    // the box.
    if (m_Paragraph < widths.size() && widths[m_Paragraph] > 0) width = widths[m_Paragraph];
    return width > 0 ? std::min(width, m_Settings.boxSize.x) : m_Settings.boxSize.x;
  }

  void appendToLine(Item item) {
    m_Line.width += item.width;
    m_Line.largestSize = std::max(m_Line.largestSize, item.size);
    m_Line.items.push_back(std::move(item));
  }

  void endLine(const RichTextStyle& styleAtEnd) {
    // An empty line is as tall as the text would be where it stands.
    if (m_Line.items.empty()) m_Line.largestSize = sizeOf(styleAtEnd);
    m_Line.lineHeightAfter = styleAtEnd.lineHeightScale;
    m_Lines.push_back(std::move(m_Line));
    // Moving a line out leaves its width and largest size behind, so without this reset the next
    // line would start with them.
    m_Line = {};
  }

  float advanceBetween(const Line& above, const Line& below) const {
    // A set line height scales with the label's font size, not with the sizes on the lines: 0.5
    // with spacing 1.2 and font size 40 advances 24.
    if (above.lineHeightAfter) return *above.lineHeightAfter * m_Font.lineSpacing() * m_Settings.fontSize;
    const float gap = std::max(0.0f, m_Font.lineSpacing() - m_Font.ascent() - m_Font.descent());
    // With ascent 0.8, descent 0.2 and spacing 1.2 the gap is 0.2; a line of size 40 above one of
    // 20 advances 8 + 16 + 8 = 32.
    return m_Font.descent() * above.largestSize + m_Font.ascent() * below.largestSize +
           gap * std::max(above.largestSize, below.largestSize);
  }

  float lineStartX(const Line& line) const {
    switch (m_Settings.horizontal) {
      case HorizontalAlignment::Left: return 0;
      case HorizontalAlignment::Center: return (m_Settings.boxSize.x - line.width) / 2;
      case HorizontalAlignment::Right: return m_Settings.boxSize.x - line.width;
    }
    return 0;
  }

  // Gives the y of the block's upper edge: a block of 40 in a box of 100 starts at 100, 70 or 40
  // for top, middle and bottom.
  float blockTop(float blockHeight) const {
    switch (m_Settings.vertical) {
      case VerticalAlignment::Top: return m_Settings.boxSize.y;
      case VerticalAlignment::Middle: return (m_Settings.boxSize.y + blockHeight) / 2;
      case VerticalAlignment::Bottom: return blockHeight;
    }
    return m_Settings.boxSize.y;
  }

  void place() {
    // Baselines measured downwards from the top of the block first.
    std::vector<float> baselines;
    float baseline = m_Font.ascent() * m_Lines.front().largestSize;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
      if (i > 0) baseline += advanceBetween(m_Lines[i - 1], m_Lines[i]);
      baselines.push_back(baseline);
    }
    const float blockHeight = baseline + m_Font.descent() * m_Lines.back().largestSize;
    const float top = blockTop(blockHeight);

    float left = m_Settings.boxSize.x, widest = 0;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
      const float x = lineStartX(m_Lines[i]);
      placeLine(m_Lines[i], {x, top - baselines[i]});
      if (!m_Lines[i].items.empty()) left = std::min(left, x);
      widest = std::max(widest, m_Lines[i].width);
    }
    // With nothing of any width, the bounds stand where the alignment starts an empty line: at 100
    // when centred in a box 200 wide.
    if (widest == 0) left = lineStartX(m_Lines.front());
    m_Result.bounds = {left, top - blockHeight, widest, blockHeight};
  }

  void placeLine(const Line& line, Vector2 start) {
    float x = start.x;
    for (const Item& item : line.items) {
      if (item.kind == ItemKind::Sprite) {
        const float height = (m_Font.ascent() + m_Font.descent()) * item.size;
        m_Result.sprites.push_back(
            {item.content, {x, start.y - m_Font.descent() * item.size, item.width, height}, item.style});
        // Text after the picture needs a run of its own; joined to the one before, it would be
        // drawn without the picture's width between.
        m_bRunOpen = false;
      } else {
        addToRun(item, {x, start.y});
      }
      if (item.style.bStrikethrough) addToStrike(item, {x, start.y});
      x += item.width;
    }
    m_bRunOpen = false;
    m_bStrikeOpen = false;
  }

  // Neighbouring words and spaces in one style are drawn as one run.
  void addToRun(const Item& item, Vector2 at) {
    // An open run implies that runs is not empty, so back() is valid here.
    if (m_bRunOpen && m_Result.runs.back().style == item.style) {
      m_Result.runs.back().text += item.content;
      m_Result.runs.back().width += item.width;
      return;
    }
    m_Result.runs.push_back({item.content, at, item.size, item.width, item.style});
    m_bRunOpen = true;
  }

  void addToStrike(const Item& item, Vector2 at) {
    if (m_bStrikeOpen && m_Result.strikes.back().style == item.style) {
      m_Result.strikes.back().bar.width += item.width;
      return;
    }
    const float thickness = kStrikeThickness * item.size;
    // Half the thickness is taken off so that the bar's middle, not its lower edge, lies at the
    // strike height above the baseline.
    m_Result.strikes.push_back(
        {{at.x, at.y + kStrikeHeight * item.size - thickness / 2, item.width, thickness}, item.style});
    m_bStrikeOpen = true;
  }

  const TextLayoutSettings& m_Settings;
  const FontMetrics& m_Font;
  const SpriteAspect& m_SpriteAspect;
  std::vector<Line> m_Lines;
  Line m_Line;
  std::vector<Item> m_Word;
  std::vector<Item> m_PendingSpaces;
  RichTextStyle m_LastStyle;
  TextLayout m_Result;
  bool m_bRunOpen = false;
  bool m_bStrikeOpen = false;
  std::size_t m_Paragraph = 0;
};

}  // namespace

TextLayout layoutRichText(const std::vector<RichTextPiece>& pieces, const TextLayoutSettings& settings,
                          const FontMetrics& font, const SpriteAspect& spriteAspect) {
  return Layouter(settings, font, spriteAspect).run(pieces);
}

}  // namespace engine
