#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A shadow drawn under a label's text so that it reads over any background:
// the text's shape in the shadow colour, moved by the offset (canvas units)
// and, with softness, spread over a few neighbouring copies.
struct TextShadow {
  Color color{0, 0, 0, 0.6f};
  Vector2 offset{3, -3};
  float softness = 2;
};

// A rich-text label (see parseRichText for its tags), laid out in its
// rectangle with the interface font. It knows its layout and its preferred
// size whether or not anything is ever drawn.
class Label : public Graphic {
 public:
  Label() : Graphic(false) {}
  explicit Label(std::string text) : Graphic(false), m_Text(std::move(text)) {}

  const std::string& text() const { return m_Text; }
  void setText(std::string text);
  float fontSize() const { return m_FontSize; }
  void setFontSize(float size);
  HorizontalAlignment horizontalAlignment() const { return m_Horizontal; }
  VerticalAlignment verticalAlignment() const { return m_Vertical; }
  void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  FontFace fontFace() const { return m_Face; }
  void setFontFace(FontFace face);
  bool wordWrap() const { return m_bWordWrap; }
  void setWordWrap(bool wrap);
  // The text is shown as it is, every "<" a character and never a tag: for
  // what players write (a name another player chose).
  bool plainText() const { return m_bPlainText; }
  void setPlainText(bool plain);
  // Text that would spill out of the rectangle at the font size is laid out
  // smaller, down to this size at the least (0, the default: never smaller).
  float minimumFontSize() const { return m_MinimumFontSize; }
  void setMinimumFontSize(float size);
  // Text that takes several lines is wrapped as narrow as it can be without
  // taking one more, each paragraph on its own, so its lines come out of
  // even length: never a last word alone on its line when the words can be
  // shared out.
  bool balancedLines() const { return m_bBalancedLines; }
  void setBalancedLines(bool balanced);
  const std::optional<TextShadow>& shadow() const { return m_Shadow; }
  void setShadow(std::optional<TextShadow> shadow) { m_Shadow = shadow; }

  // The text laid out in the label's rectangle (origin at its lower-left).
  const TextLayout& layout() const;
  // The size the text covers: what the label would need to show it whole.
  Vector2 preferredSize() const;

  void draw(InterfaceDrawing& drawing) const override;

 private:
  struct DrawnRun {
    std::shared_ptr<Texture> texture;
    int ascentPixels = 0;
  };
  // Where the label stands in this draw, found once for all the copies of
  // its text that a soft shadow draws.
  struct Placement {
    const TextLayout& layout;
    Rect rect;
    Affine2 toCanvas;
    float groupsAlpha;
    float pixelsPerUnit;

    Color faded(Color color) const {
      color.a *= groupsAlpha;
      return color;
    }
  };

  void invalidate() { m_bLayoutStale = true; }
  const TextLayout& layoutIn(const Rect& rect) const;
  TextLayout laidOut(const std::vector<RichTextPiece>& pieces, const TextLayoutSettings& settings) const;
  void balanceLines(const std::vector<RichTextPiece>& pieces, TextLayoutSettings settings) const;
  // The narrowest wrap at which a paragraph keeps its line count; 0 for one
  // that takes a single line.
  float balancedWidth(const std::vector<RichTextPiece>& paragraph, TextLayoutSettings settings) const;
  void prepareRuns(const TextLayout& laidOut, float pixelsPerUnit) const;
  // Everything the label draws, moved by an offset, in one colour when given
  // (a shadow), else in the text's own colours.
  void drawText(InterfaceDrawing& drawing, const Placement& placement, Vector2 offset,
                const std::optional<Color>& only) const;
  void drawShadow(InterfaceDrawing& drawing, const Placement& placement) const;

  std::string m_Text;
  float m_FontSize = 36;
  HorizontalAlignment m_Horizontal = HorizontalAlignment::Center;
  VerticalAlignment m_Vertical = VerticalAlignment::Middle;
  bool m_bWordWrap = true;
  bool m_bBalancedLines = false;
  bool m_bPlainText = false;
  float m_MinimumFontSize = 0;
  FontFace m_Face = FontFace::Body;
  std::optional<TextShadow> m_Shadow;

  mutable TextLayout m_Layout;
  mutable Vector2 m_LayoutBox{-1, -1};
  mutable bool m_bLayoutStale = true;
  mutable unsigned m_LayoutRevision = 0;
  mutable std::vector<DrawnRun> m_DrawnRuns;
  mutable unsigned m_DrawnRevision = 0;
  mutable float m_DrawnPixelsPerUnit = 0;
};

}  // namespace engine
