#pragma once

#include <memory>
#include <string>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// Draws with SDL's software renderer into a picture in memory: screenshots,
// tests and tools use it, with or without a window. With supersampling 2 the
// frame is drawn at twice the size and each 2x2 block averaged into one
// pixel, which smooths every edge.
class SoftwareRenderBackend : public SdlRenderBackend {
 public:
  // Null, with an error logged, when SDL cannot make the renderer.
  static std::unique_ptr<SoftwareRenderBackend> create(int supersampling = 2);
  ~SoftwareRenderBackend() override;

  void beginFrame(int width, int height, Color clearColour) override;
  void endFrame() override;

  // The last finished frame (empty before the first).
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  Rgba8 pixel(int x, int y) const;
  // Writes the last finished frame as a PNG; false, with an error logged,
  // when there is none or the file cannot be written.
  bool savePng(const std::string& path) const;

 private:
  explicit SoftwareRenderBackend(int supersampling);
  bool prepareCanvas(int width, int height);
  void reduceCanvasIntoFrame();

  SDL_Surface* m_Canvas = nullptr;  // drawn at supersampled size
  SDL_Surface* m_Frame = nullptr;   // the finished frame at its own size
  int m_Width = 0;
  int m_Height = 0;
  bool m_bFinished = false;
};

}  // namespace engine
