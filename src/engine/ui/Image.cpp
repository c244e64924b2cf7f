#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/InterfaceDrawing.h"

namespace engine {

Rect Image::pictureRectIn(const Rect& rect) const {
  const Rect& picture = m_Sprite.rect();
  if (!m_bPreserveAspect || !m_Sprite.valid() || picture.width <= 0 || picture.height <= 0) return rect;
  const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
  const Vector2 size{picture.width * scale, picture.height * scale};
  return {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
}

void Image::draw(InterfaceDrawing& drawing) const {
  const Color shown = faded(color());
  const Rect rect = canvasRect();
  if (!m_Sprite.valid()) {
    drawing.fillRect(toCanvas(), rect, shown);
    return;
  }
  drawing.drawTexture(toCanvas(), pictureRectIn(rect), *m_Sprite.texture(), m_Sprite.uvRect(), shown);
}

}  // namespace engine
