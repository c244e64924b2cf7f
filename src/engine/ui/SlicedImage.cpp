#include "engine/ui/SlicedImage.h"

#include <algorithm>
#include <array>

#include "engine/ui/InterfaceDrawing.h"

namespace engine {
namespace {

// The three spans of one axis: where each begins, out of four cut lines.
using Cuts = std::array<float, 4>;

// The cut lines of one axis of the drawn rectangle, with the two borders
// shrunk in proportion when the rectangle is too small for them.
Cuts drawnCuts(float start, float length, float before, float after) {
  const float fit = before + after > length && before + after > 0 ? length / (before + after) : 1;
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void SlicedImage::draw(InterfaceDrawing& drawing) const {
  if (!m_Sprite.valid()) return;
  const Color shown = faded(color());
  const Rect rect = canvasRect();
  const Affine2 toCanvas = this->toCanvas();
  const Texture& texture = *m_Sprite.texture();

  // Texture coordinates: u across, v down from the picture's top row, so the
  // bottom border is cut from the high end of v.
  const Rect uv = m_Sprite.uvRect();
  const float uPerPixel = texture.pixelScale() / static_cast<float>(texture.width());
  const float vPerPixel = texture.pixelScale() / static_cast<float>(texture.height());
  const Cuts u{uv.x, uv.x + m_Border.left * uPerPixel, uv.xMax() - m_Border.right * uPerPixel, uv.xMax()};
  const Cuts v{uv.yMax(), uv.yMax() - m_Border.bottom * vPerPixel, uv.y + m_Border.top * vPerPixel, uv.y};

  const Cuts x = drawnCuts(rect.x, rect.width, m_Border.left * m_BorderScale, m_Border.right * m_BorderScale);
  const Cuts y = drawnCuts(rect.y, rect.height, m_Border.bottom * m_BorderScale, m_Border.top * m_BorderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
      const Rect pieceUv{u[column], v[row + 1], u[column + 1] - u[column], v[row] - v[row + 1]};
      drawing.drawTexture(toCanvas, piece, texture, pieceUv, shown);
    }
  }
}

}  // namespace engine
