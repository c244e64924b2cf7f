#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws into a picture in memory with our own rasteriser: screenshots, tests
// and tools use it, with or without a window. SDL's software renderer is ten
// times too slow for a frame of hills and leaves their edges jagged; ours
// keeps meshes seamless inside and smooths their outer edges.
class SoftwareRenderBackend : public RenderBackend {
 public:
  void beginFrame(int width, int height, Color clearColour) override;
  void drawTriangles(const TriangleBatch& batch) override;
  void setClipRect(const Rect* pixels) override;
  void beginBlurredPart(const BlurSettings& settings) override { m_Rasterizer.beginBlurredPart(settings); }
  void blurFrame(const BlurSettings& settings) override { m_Rasterizer.blur(settings); }
  void endFrame() override;
  // Its last finished frame: every frame is its picture.
  bool takeShownFrame(ShownFrame& frame) override;
  bool drawsPixels() const override { return true; }
  int frameCount() const override { return m_Frames; }

  int width() const { return m_Rasterizer.width(); }
  int height() const { return m_Rasterizer.height(); }
  // The last finished frame's pixel (opaque), for tests and tools.
  Rgba8 pixel(int x, int y) const;
  // Writes the last finished frame as a PNG through SDL_image; false, with
  // why in failure, when nothing was drawn yet or the file cannot be written.
  bool savePng(const std::string& path, std::string& failure) const;

 private:
  SoftwareRasterizer m_Rasterizer;
  int m_Frames = 0;
};

}  // namespace engine
