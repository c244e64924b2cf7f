/*
 * Hands frames to the rasteriser, which records batches and turns them into pixels only when
 * endFrame() calls finish(). Pixels and screenshots are read straight from its buffer, so they
 * belong after endFrame(). The count of finished frames also tells savePng() whether there is a
 * picture to write.
 */
#include "engine/render/SoftwareRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void SoftwareRenderBackend::beginFrame(int width, int height, Color clearColour) {
  if (width != m_Rasterizer.width() || height != m_Rasterizer.height()) m_Rasterizer.resize(width, height);
  // The clip set last in the previous frame would otherwise still limit this one.
  m_Rasterizer.setClip(nullptr);
  m_Rasterizer.clear(clearColour);
}

void SoftwareRenderBackend::drawTriangles(const TriangleBatch& batch) { m_Rasterizer.drawTriangles(batch); }

void SoftwareRenderBackend::setClipRect(const Rect* pixels) { m_Rasterizer.setClip(pixels); }

void SoftwareRenderBackend::endFrame() {
  m_Rasterizer.finish();
  ++m_Frames;
  m_Rasterizer.releaseUnusedTextures();
}

Rgba8 SoftwareRenderBackend::pixel(int x, int y) const {
  const std::uint32_t argb = m_Rasterizer.argb(x, y);
  // Each cast keeps the low byte: 0xFF102030 gives r 0x10, g 0x20, b 0x30, a 0xFF.
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb),
          static_cast<std::uint8_t>(argb >> 24)};
}

bool SoftwareRenderBackend::savePng(const std::string& path) const {
  if (m_Frames == 0 || width() == 0 || height() == 0) {
    Log::error(format("No frame was drawn to write to \"{0}\"", path));
    return false;
  }
  // The surface borrows the rasteriser's pixels without copying them, and freeing it leaves them
  // alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(m_Rasterizer.argbPixels().data()), width(),
                                         height(), 32, width() * 4, SDL_PIXELFORMAT_ARGB8888);
  const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!written) Log::error(format("Cannot write the screenshot \"{0}\": {1}", path, SDL_GetError()));
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace engine
