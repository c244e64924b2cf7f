/*
 * Lays out rich text in the label's rectangle and draws it, doing the costly work only when
 * something it depends on has changed. Setters mark the layout stale; the next request for it lays
 * the text out again, shrinks it to fit, balances its lines and raises a revision. Drawing
 * compares that revision and the pixel scale with those of its kept textures, and rasterises the
 * runs again on a difference. The shadow and the text then go through the same drawing routine,
 * the shadow first so that it lies underneath.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/InterfaceDrawing.h"
#include "engine/ui/InterfaceSprites.h"

namespace engine {
namespace {

Rect moved(Rect rect, Vector2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

// The soft shadow's copies: around the offset, each a share of the colour.
constexpr Vector2 kSoftSpread[] = {{0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// With the default shadow alpha of 0.6 on an opaque label, each copy is drawn at 0.6 * 0.35 =
// 0.21; the copies build up where they overlap.
constexpr float kSoftCopyAlpha = 0.35f;

// The lines a layout takes: its distinct baselines.
std::size_t lineCount(const TextLayout& layout) {
  std::vector<float> baselines;
  for (const PlacedTextRun& run : layout.runs) baselines.push_back(run.baselineStart.y);
  for (const PlacedSprite& sprite : layout.sprites) baselines.push_back(sprite.box.y);
  // Sorted first because unique merges only neighbours: 10, 40, 10.3 becomes 10, 10.3, 40 and
  // counts as two lines.
  std::sort(baselines.begin(), baselines.end());
  const auto close = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
  return static_cast<std::size_t>(std::unique(baselines.begin(), baselines.end(), close) - baselines.begin());
}

// The text's paragraphs, each without the line break that ends it.
std::vector<std::vector<RichTextPiece>> splitParagraphs(const std::vector<RichTextPiece>& pieces) {
  // Starts with one paragraph, so empty text still gives one, and a break at the end adds an empty
  // last one. Positions in this list are the positions in paragraphWrapWidths.
  std::vector<std::vector<RichTextPiece>> paragraphs(1);
  for (const RichTextPiece& piece : pieces) {
    if (piece.kind == RichTextPieceKind::LineBreak) {
      paragraphs.emplace_back();
    } else {
      paragraphs.back().push_back(piece);
    }
  }
  return paragraphs;
}

// Ten halvings find the narrowest wrap to within a thousandth of the box.
constexpr int kBalanceSteps = 10;

}  // namespace

void Label::setText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  invalidate();
}

void Label::setFontSize(float size) {
  if (size == m_FontSize) return;
  m_FontSize = size;
  invalidate();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  m_Horizontal = horizontal;
  m_Vertical = vertical;
  invalidate();
}

void Label::setFontFace(FontFace face) {
  if (face == m_Face) return;
  m_Face = face;
  invalidate();
}

void Label::setWordWrap(bool wrap) {
  m_bWordWrap = wrap;
  invalidate();
}

void Label::setBalancedLines(bool balanced) {
  if (balanced == m_bBalancedLines) return;
  m_bBalancedLines = balanced;
  invalidate();
}

void Label::setPlainText(bool plain) {
  if (plain == m_bPlainText) return;
  m_bPlainText = plain;
  invalidate();
}

void Label::setMinimumFontSize(float size) {
  if (size == m_MinimumFontSize) return;
  m_MinimumFontSize = size;
  invalidate();
}

const TextLayout& Label::layout() const { return layoutIn(canvasRect()); }

const TextLayout& Label::layoutIn(const Rect& rect) const {
  const Vector2 box{rect.width, rect.height};
  // Only the size of the box matters here, since the layout is relative to the rectangle's corner:
  // a label that merely moves keeps its layout.
  if (!m_bLayoutStale && box == m_LayoutBox) return m_Layout;
  const std::vector<RichTextPiece> pieces =
      m_bPlainText ? std::vector<RichTextPiece>{{.kind = RichTextPieceKind::Text, .content = m_Text, .style = {}}}
                   : parseRichText(m_Text);
  const auto fits = [&box](const Rect& bounds) { return bounds.width <= box.x + 0.5f && bounds.height <= box.y + 0.5f; };
  // A tenth smaller at a time: a handful of layouts for the longest texts.
  TextLayoutSettings settings{m_FontSize, box, m_Horizontal, m_Vertical, m_bWordWrap};
  // From 36 with a minimum of 20 the sizes tried are 36, 32.4, 29.2, 26.2, 23.6, 21.3 and 20. The
  // minimum is accepted whether or not the text fits, which also ends the loop; a minimum of 0
  // accepts the first size.
  for (;; settings.fontSize = std::max(m_MinimumFontSize, settings.fontSize * 0.9f)) {
    m_Layout = laidOut(pieces, settings);
    if (settings.fontSize <= m_MinimumFontSize || m_MinimumFontSize <= 0 || fits(m_Layout.bounds)) break;
  }
  // Balancing comes after shrinking because settings now holds the size that was settled on.
  if (m_bBalancedLines && m_bWordWrap) balanceLines(pieces, settings);
  m_LayoutBox = box;
  m_bLayoutStale = false;
  // Tells prepareRuns that its textures belong to an older layout. The first layout makes this 1
  // while the drawn revision is still 0, so the first draw rasterises.
  ++m_LayoutRevision;
  return m_Layout;
}

TextLayout Label::laidOut(const std::vector<RichTextPiece>& pieces, const TextLayoutSettings& settings) const {
  return layoutRichText(pieces, settings, FontLibrary::shared().metrics(m_Face),
                        [](std::string_view name) { return InterfaceSprites::aspect(name); });
}

void Label::balanceLines(const std::vector<RichTextPiece>& pieces, TextLayoutSettings settings) const {
  // Each paragraph on its own: a short one beside a long one must not leave
  // the long one's last word alone on its line.
  const std::vector<std::vector<RichTextPiece>> paragraphs = splitParagraphs(pieces);
  settings.paragraphWrapWidths.assign(paragraphs.size(), 0);
  bool bNarrowed = false;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    settings.paragraphWrapWidths[i] = balancedWidth(paragraphs[i], settings);
    bNarrowed = bNarrowed || settings.paragraphWrapWidths[i] > 0;
  }
  // When no paragraph was narrowed, the layout already made stands and a further pass is saved.
  if (bNarrowed) m_Layout = laidOut(pieces, settings);
}

float Label::balancedWidth(const std::vector<RichTextPiece>& paragraph, TextLayoutSettings settings) const {
  // The list is indexed by the whole text's paragraphs, but one paragraph is measured alone here,
  // with wrapWidth as its limit.
  settings.paragraphWrapWidths.clear();
  const TextLayout greedy = laidOut(paragraph, settings);
  const std::size_t lines = lineCount(greedy);
  if (lines < 2) return 0;
  // The narrowest wrap that keeps the line count: no line can be shorter
  // than the paragraph's width shared out evenly.
  float wide = settings.boxSize.x;
  // A greedy width of 380 over 2 lines starts the search at 190; in a box of 400 the first wrap
  // tried is 295.
  float narrow = greedy.bounds.width / static_cast<float>(lines);
  for (int step = 0; step < kBalanceSteps; ++step) {
    settings.wrapWidth = (wide + narrow) / 2;
    if (lineCount(laidOut(paragraph, settings)) == lines) {
      wide = settings.wrapWidth;
    } else {
      narrow = settings.wrapWidth;
    }
  }
  // Returned rather than the midpoint, because wide moves only to widths that were seen to keep
  // the line count.
  return wide;
}

Vector2 Label::preferredSize() const {
  const Rect& bounds = layout().bounds;
  return {bounds.width, bounds.height};
}

void Label::prepareRuns(const TextLayout& laidOut, float pixelsPerUnit) const {
  if (m_DrawnRevision == m_LayoutRevision && m_DrawnPixelsPerUnit == pixelsPerUnit) return;
  m_DrawnRuns.clear();
  for (const PlacedTextRun& run : laidOut.runs) {
    // Rasterised at the size in screen pixels, so 36 units at 1.5 pixels per unit become 54
    // pixels. Colour is applied when drawing, so changing it needs no new texture.
    const int pixelSize = static_cast<int>(std::lround(run.fontSize * pixelsPerUnit));
    RasterizedText rasterized = FontLibrary::shared().rasterize(run.text, pixelSize, m_Face);
    // An entry is added even when there is no texture, since drawText pairs runs and textures by
    // index.
    m_DrawnRuns.push_back({std::move(rasterized.texture), rasterized.ascentPixels});
  }
  m_DrawnRevision = m_LayoutRevision;
  m_DrawnPixelsPerUnit = pixelsPerUnit;
}

void Label::draw(InterfaceDrawing& drawing) const {
  if (m_Text.empty() || color().a <= 0) return;
  const Rect rect = canvasRect();
  // The placement refers to the kept layout, so the layout must be up to date before the runs are
  // prepared from it.
  const Placement placement{layoutIn(rect), rect, toCanvas(), opacityGroupsAlpha(), drawing.pixelsPerUnit()};
  prepareRuns(placement.layout, placement.pixelsPerUnit);
  if (m_Shadow) drawShadow(drawing, placement);
  drawText(drawing, placement, {}, std::nullopt);
}

void Label::drawShadow(InterfaceDrawing& drawing, const Placement& placement) const {
  Color shade = m_Shadow->color;
  shade.a *= color().a;
  if (m_Shadow->softness <= 0) {
    drawText(drawing, placement, m_Shadow->offset, placement.faded(shade));
    return;
  }
  shade.a *= kSoftCopyAlpha;
  const Color copyColour = placement.faded(shade);
  // With the default offset (3, -3) and softness 2, the copies land at (3, -3), (5, -1), (5, -5),
  // (1, -1) and (1, -5).
  for (Vector2 spread : kSoftSpread) {
    drawText(drawing, placement, m_Shadow->offset + spread * m_Shadow->softness, copyColour);
  }
}

void Label::drawText(InterfaceDrawing& drawing, const Placement& placement, Vector2 offset,
                     const std::optional<Color>& only) const {
  const TextLayout& laidOut = placement.layout;
  const Affine2& map = placement.toCanvas;
  const Vector2 origin = Vector2{placement.rect.x, placement.rect.y} + offset;
  const float pixelsPerUnit = placement.pixelsPerUnit;
  const auto colourOf = [&](const RichTextStyle& style) {
    // A shadow's colour arrives already faded by the groups, so it is used as it is.
    if (only) return *only;
    Color shown = style.color.value_or(color());
    // A colour from a tag takes on the label's alpha here; the label's own colour already carries
    // it and would otherwise be faded twice.
    if (style.color) shown.a *= color().a;
    return placement.faded(shown);
  };

  for (std::size_t i = 0; i < laidOut.runs.size() && i < m_DrawnRuns.size(); ++i) {
    const DrawnRun& drawn = m_DrawnRuns[i];
    if (!drawn.texture) continue;
    const PlacedTextRun& run = laidOut.runs[i];
    const Vector2 size{drawn.texture->width() / pixelsPerUnit, drawn.texture->height() / pixelsPerUnit};
    // Pixels are turned back into units, with y upwards: baseline 100, ascent 40 pixels and height
    // 60 pixels at 2 pixels per unit give a top of 120 and a lower edge of 90.
    const float top = run.baselineStart.y + drawn.ascentPixels / pixelsPerUnit;
    drawing.drawTexture(map, moved({run.baselineStart.x, top - size.y, size.x, size.y}, origin), *drawn.texture,
                        {0, 0, 1, 1}, colourOf(run.style));
  }
  for (const PlacedStrike& strike : laidOut.strikes) {
    drawing.fillRect(map, moved(strike.bar, origin), colourOf(strike.style));
  }
  // Pictures keep their own colours; only their opacity follows the label.
  const Color pictureTint = only ? *only : placement.faded(Color(1, 1, 1, color().a));
  for (const PlacedSprite& placed : laidOut.sprites) {
    const Sprite* sprite = InterfaceSprites::find(placed.name);
    // A name without a usable picture is skipped, and the rest of the text is still drawn.
    if (!sprite || !sprite->valid()) continue;
    drawing.drawTexture(map, moved(placed.box, origin), *sprite->texture(), sprite->uvRect(), pictureTint);
  }
}

}  // namespace engine
