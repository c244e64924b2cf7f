#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/InterfaceDrawing.h"

namespace engine {

Rect Image::pictureRectIn(const Rect& rect) const {
  const Rect& picture = m_Sprite.rect();
  if (!m_bPreserveAspect || !m_Sprite.valid() || picture.width <= 0 || picture.height <= 0) return rect;
  // The smaller ratio makes both sides fit: a 200 by 100 picture in a 100 by 100 box gets min(0.5,
  // 1) = 0.5, so it is drawn 100 by 50 with 25 units free above and below.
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
  if (m_SliceBorder > 0) {
    drawSliced(drawing, rect, shown);
    return;
  }
  drawing.drawTexture(toCanvas(), pictureRectIn(rect), *m_Sprite.texture(), m_Sprite.uvRect(), shown);
}

void Image::drawSliced(InterfaceDrawing& drawing, const Rect& rect, Color shown) const {
  const Texture& texture = *m_Sprite.texture();
  const Rect uv = m_Sprite.uvRect();
  const Rect& pixels = m_Sprite.rect();
  // A box smaller than two borders shrinks its corners alike.
  const float border = std::min({m_SliceBorder, rect.width / 2, rect.height / 2});
  const float texels = m_SliceBorder * texture.pixelScale();
  const float uBorder = pixels.width > 0 ? texels / pixels.width * uv.width : 0;
  const float vBorder = pixels.height > 0 ? texels / pixels.height * uv.height : 0;
  // Columns and rows: left border, middle, right border (rows from the bottom
  // of the box, which is the bottom of the picture).
  float xs[4] = {rect.x, rect.x + border, rect.xMax() - border, rect.xMax()};
  float ys[4] = {rect.y, rect.y + border, rect.yMax() - border, rect.yMax()};
  const float us[4] = {uv.x, uv.x + uBorder, uv.xMax() - uBorder, uv.xMax()};
  const float vs[4] = {uv.yMax(), uv.yMax() - vBorder, uv.y + vBorder, uv.y};
  const Affine2 map = toCanvas();
  // Edges between two pixels would leave each slice half covering them, a
  // faint seam where they meet: every edge goes to a whole pixel.
  for (int i = 0; i < 4; ++i) {
    const Vector2 edge = drawing.pixelSnapped(map, {xs[i], ys[i]});
    xs[i] = edge.x;
    ys[i] = edge.y;
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const Rect pieceUv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
      drawing.drawTexture(map, piece, texture, pieceUv, shown);
    }
  }
}

}  // namespace engine
