#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/DrawScale.h"
#include "engine/render/KeptDrawScale.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SoftwareRasterizer;
class Window;

// Draws into the window with whichever of two paths suits the machine:
//  - on a graphics card, SDL's accelerated renderer through
//    SDL_RenderGeometry, in step with the display (vsync); when it can draw
//    into textures, the frame is drawn `supersampling` times larger and
//    reduced with linear filtering as it is shown, which smooths the hills'
//    edges;
//  - without one (SDL would fall back to its own slow software renderer, or
//    to an OpenGL that Mesa draws on the processor), our rasteriser draws the
//    frame and it is copied straight into the window's own surface (shared
//    memory under X11): no OpenGL and no SDL renderer in between. The frame
//    is drawn at the share of the window's size DrawScale chooses from the
//    measured drawing time (or a setting fixes), and stretched over the
//    window with bilinear filtering. It starts at the scale the last launch
//    with a window of the first frame's size settled on (KeptDrawScale),
//    and keeps the one this launch ends at for the next.
// The frame is stretched over the window if their sizes differ for a moment
// during a resize.
//
// SDL's geometry takes texture coordinates in [0, 1] only, so triangles of a
// repeating texture are cut along the repeat lines first (RepeatSplitter),
// and coordinates of clamped textures are clamped.
class WindowRenderBackend : public RenderBackend {
 public:
  // Null, with an error logged, when the window can be drawn in neither way.
  // fixedDrawScale: the share of the window's size the rasteriser draws at,
  // from 0.5 to 1 (a setting); none lets the drawing time choose.
  static std::unique_ptr<WindowRenderBackend> create(Window& window, int supersampling = 2,
                                                     std::optional<float> fixedDrawScale = std::nullopt);
  ~WindowRenderBackend() override;
  WindowRenderBackend(const WindowRenderBackend&) = delete;
  WindowRenderBackend& operator=(const WindowRenderBackend&) = delete;

  void beginFrame(int width, int height, Color clearColour) override;
  void drawTriangles(const TriangleBatch& batch) override;
  void setClipRect(const Rect* pixels) override;
  // Without a graphics card, our rasteriser draws the blurred part small.
  void beginBlurredPart(const BlurSettings& settings) override;
  // On a graphics card: the frame halved a few times and enlarged back, with
  // linear filtering at each step, then veiled; without targets, the frame
  // is read back and blurred as the software back end does.
  void blurFrame(const BlurSettings& settings) override;
  void endFrame() override;
  // The pixels of the window as the frame was shown: the window's surface
  // without a graphics card, the renderer's output on one.
  void keepNextShownFrame() override { m_bKeepNextShownFrame = true; }
  bool takeShownFrame(ShownFrame& frame) override;
  bool drawsPixels() const override { return true; }
  bool showsOnScreen() const override { return true; }
  int frameCount() const override { return m_Frames; }

  // Whether SDL's renderer uses the graphics card (else our rasteriser draws).
  bool isAccelerated() const { return m_Rasterizer == nullptr; }

 private:
  struct UploadedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int lastUsedFrame = 0;
  };

  // A null renderer: the rasteriser draws, into the window's surface.
  WindowRenderBackend(Window& window, SDL_Renderer* renderer, int supersampling, std::optional<float> fixedDrawScale);
  // The texture the frame is drawn into at width x height, made or remade as
  // the size changes; null when the renderer cannot make one.
  SDL_Texture* frameTexture(int width, int height, bool drawnInto);
  SDL_Texture* uploaded(const Texture& texture);
  const std::vector<Rgba8>& bledPixelsOf(const Texture& texture);
  void releaseStaleTextures();
  void appendTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const Texture* texture);
  void appendVertex(const RenderVertex& vertex);
  void presentSoftwareFrame();
  void keepSurfacePixels(const SDL_Surface& surface, bool bSameFormat);
  void keepRendererOutput();
  void followDrawingTime();
  void startDrawScale(int width, int height);
  void keepDrawScale();
  bool drawingIntoFrameTexture() const { return m_bTargetsWork && m_Frame && m_PositionScale.x > 1; }
  void blurOnGraphicsCard(const BlurSettings& settings);
  void blurByReadingBack(const BlurSettings& settings);
  SDL_Texture* blurLevel(std::size_t level, int width, int height);
  void veil(Color dim);

  Window& m_Window;
  SDL_Renderer* m_Renderer;
  int m_Supersampling;
  std::unique_ptr<SoftwareRasterizer> m_Rasterizer;  // only without a graphics card
  DrawScale m_DrawScale;
  bool m_bDrawScaleStarted = false;
  // The entry the chosen scale started from and is kept in, for the first
  // frame's size; none after a resize, when the scale settled on no one size.
  std::optional<KeptDrawScale> m_KeptDrawScale;
  std::optional<float> m_StartingDrawScale;  // none when none was kept, or a damaged one
  std::vector<RenderVertex> m_ScaledVertices;
  std::chrono::steady_clock::time_point m_FrameStart;
  std::vector<std::uint32_t> m_SurfacePixels;  // for a window surface of another pixel format
  bool m_bKeepNextShownFrame = false;
  std::optional<ShownFrame> m_ShownFrame;
  SDL_Texture* m_Frame = nullptr;                     // supersampled target, or the rasteriser's frame
  int m_FrameTextureWidth = 0;
  int m_FrameTextureHeight = 0;
  bool m_bTargetsWork = true;
  Vector2 m_PositionScale{1, 1};  // frame pixels to the pixels being drawn
  int m_Frames = 0;
  std::unordered_map<std::uint64_t, UploadedTexture> m_Textures;
  std::vector<RenderVertex> m_Pieces;
  std::vector<Rgba8> m_UploadPixels;
  std::vector<SDL_Vertex> m_Vertices;
  struct BlurLevel {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  std::vector<BlurLevel> m_BlurLevels;
  SDL_Texture* m_ReadBack = nullptr;
  int m_ReadBackWidth = 0;
  int m_ReadBackHeight = 0;
  std::vector<std::uint32_t> m_ReadBackPixels;
  FrameBlur m_FrameBlur;
};

}  // namespace engine
