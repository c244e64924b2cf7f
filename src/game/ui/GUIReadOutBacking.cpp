#include "game/ui/GUIReadOutBacking.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GUIReadOutBacking::Fit(engine::Label& text) {
  m_Text = &text;
  FitText();
}

void GUIReadOutBacking::FitText() {
  const engine::Label* text = m_Text.get();
  auto* pill = getComponent<engine::RectTransform>();
  const auto* textRect = text ? text->getComponent<engine::RectTransform>() : nullptr;
  if (!pill || !textRect) return;
  const float textWidth = text->preferredSize().x;
  const engine::Rect box = textRect->canvasRect();
  // Where the text's ends lie on the canvas, by its alignment in its box.
  float left = box.x;
  if (text->horizontalAlignment() == engine::HorizontalAlignment::Center) left = box.x + (box.width - textWidth) / 2;
  if (text->horizontalAlignment() == engine::HorizontalAlignment::Right) left = box.xMax() - textWidth;
  const float right = left + textWidth + m_Padding;
  left -= m_Padding;
  const engine::Rect now = pill->canvasRect();
  // The pill's pivot stays where it is; it takes in both ends of the text.
  const float pivotX = now.x + now.width * pill->pivot().x;
  const float pivot = pill->pivot().x;
  float width = right - left;
  if (pivot > 0 && pivot < 1) width = 2 * std::max(pivotX - left, right - pivotX);
  if (pivot <= 0) width = right - pivotX;
  if (pivot >= 1) width = pivotX - left;
  pill->setSizeDelta({std::max(width, now.height), pill->sizeDelta().y});
}

}  // namespace game
