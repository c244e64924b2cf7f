#include "engine/ui/TextBacking.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The length along one axis that takes in [low, high] from a pivot at `at`
// (a share of the length from its low end).
float spanFrom(float pivotShare, float at, float low, float high) {
  if (pivotShare <= 0) return high - at;
  if (pivotShare >= 1) return at - low;
  return std::max((at - low) / pivotShare, (high - at) / (1 - pivotShare));
}

}  // namespace

void TextBacking::fit(Label& text) {
  m_Text = &text;
  fitText();
}

void TextBacking::fitText() {
  const Label* text = m_Text.get();
  auto* backing = getComponent<RectTransform>();
  const auto* textRect = text ? text->getComponent<RectTransform>() : nullptr;
  if (!backing || !textRect) return;
  if (auto* picture = getComponent<Graphic>()) picture->setEnabled(!text->text().empty());
  const Rect laid = text->layout().bounds;  // in the label's box, from its lower-left corner
  const Rect box = textRect->canvasRect();
  const Rect now = backing->canvasRect();
  const Vector2 pivot = backing->pivot();
  const Vector2 at{now.x + now.width * pivot.x, now.y + now.height * pivot.y};
  const Vector2 pad = m_Definition.padding;
  Vector2 size = backing->sizeDelta();
  size.x = spanFrom(pivot.x, at.x, box.x + laid.x - pad.x, box.x + laid.xMax() + pad.x);
  if (m_Definition.bFitHeight) size.y = spanFrom(pivot.y, at.y, box.y + laid.y - pad.y, box.y + laid.yMax() + pad.y);
  // Never narrower than it is high: a pill stays a pill around one figure.
  size.x = std::max(size.x, size.y);
  backing->setSizeDelta(size);
}

}  // namespace engine
