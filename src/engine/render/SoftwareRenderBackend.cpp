/*
 * Passes drawing calls to the rasteriser, which records them until endFrame() has them drawn; the
 * frame count raised there is what lets savePng() and takeShownFrame() hand out the picture.
 */
#include "engine/render/SoftwareRenderBackend.h"

#include "engine/render/internal/TextureFiles.h"

namespace engine {

void SoftwareRenderBackend::beginFrame(int width, int height, Color clearColour) {
  if (width != m_Rasterizer.width() || height != m_Rasterizer.height()) m_Rasterizer.resize(width, height);
  // A clip left over from the frame before would otherwise limit this one's batches.
  m_Rasterizer.setClip(nullptr);
  m_Rasterizer.clear(clearColour);
}

void SoftwareRenderBackend::drawTriangles(const TriangleBatch& batch) { m_Rasterizer.drawTriangles(batch); }

void SoftwareRenderBackend::setClipRect(const Rect* pixels) { m_Rasterizer.setClip(pixels); }

void SoftwareRenderBackend::endFrame() {
  m_Rasterizer.finish();
  ++m_Frames;
  // Comes after finish(), which is where the recorded batches, and so their textures, are drawn.
  m_Rasterizer.releaseUnusedTextures();
}

Rgba8 SoftwareRenderBackend::pixel(int x, int y) const {
  const std::uint32_t argb = m_Rasterizer.argb(x, y);
  // Each cast keeps the low eight bits, so 0xFF336699 gives red 0x33, green 0x66, blue 0x99 and
  // alpha 0xFF.
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb),
          static_cast<std::uint8_t>(argb >> 24)};
}

bool SoftwareRenderBackend::savePng(const std::string& path, std::string& failure) const {
  if (m_Frames == 0 || width() == 0 || height() == 0) {
    failure = "no frame was drawn";
    return false;
  }
  return saveShownFramePng({width(), height(), m_Rasterizer.argbPixels()}, path, failure);
}

bool SoftwareRenderBackend::takeShownFrame(ShownFrame& frame) {
  if (m_Frames == 0) return false;
  frame = {width(), height(), m_Rasterizer.argbPixels()};
  return true;
}

}  // namespace engine
