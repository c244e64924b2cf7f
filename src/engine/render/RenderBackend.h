#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameBlur.h"

namespace engine {

class Texture;

// How a drawn pixel meets what is already there. Alpha: the usual "over" with
// straight alpha. Additive: light added (glows, sparkles). Multiply: the
// picture below darkened by the drawn colour (detail textures).
enum class BlendMode { Alpha, Additive, Multiply };

// A corner of a triangle as the back end receives it: in frame pixels (x to
// the right, y downwards), with its colour (multiplied into the texture) and
// its texture coordinates (ignored without a texture; beyond [0, 1] the
// texture's wrap mode decides).
struct RenderVertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

// A quad's four corners, given in order around it, as two triangles.
inline constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

struct TriangleBatch {
  std::span<const RenderVertex> vertices;
  std::span<const int> indices;  // three per triangle
  const Texture* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  // Whether the edges no other triangle of the batch shares are softened
  // (by the software back end). A mesh laid edge to edge with others, as
  // pieces of one see-through band are, needs them hard: two soft fringes
  // over one line of pixels would show it as a seam.
  bool smoothOuterEdges = true;
};

// A finished frame as it reached the screen: opaque ARGB pixels, row by row
// from the top.
struct ShownFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// Where frames go: a window, an offscreen picture, or nowhere. Everything the
// engine draws reaches a back end as triangles in frame pixels, so the world
// pass, the interface and the overlays share one path.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Starts a frame of width x height pixels, cleared to clearColour.
  virtual void beginFrame(int width, int height, Color clearColour) = 0;
  virtual void drawTriangles(const TriangleBatch& batch) = 0;
  // Limits drawing to a rectangle of frame pixels (y downwards); null lifts it.
  virtual void setClipRect(const Rect* pixels) = 0;
  // Told right after beginFrame when the frame will be blurred: what is
  // drawn until blurFrame is softened with these settings, so a back end may
  // draw it at a lower resolution.
  virtual void beginBlurredPart(const BlurSettings& /*settings*/) {}
  // Blurs and dims everything drawn so far in this frame (the world behind a
  // page); what is drawn after stays sharp.
  virtual void blurFrame(const BlurSettings& settings) = 0;
  // Shows the frame (window) or finishes it (offscreen picture).
  virtual void endFrame() = 0;

  // Keeps the next finished frame as it reaches the screen, for
  // takeShownFrame; a back end that shows nothing keeps none.
  virtual void keepNextShownFrame() {}
  // The frame kept (handed over once); false when there is none.
  virtual bool takeShownFrame(ShownFrame& /*frame*/) { return false; }

  // False for the back end that draws nothing (headless runs).
  virtual bool drawsPixels() const = 0;
  // True where the frames reach the player's screen (a window), not only a
  // picture in memory or nothing.
  virtual bool showsOnScreen() const { return false; }
  // Frames drawn since creation.
  virtual int frameCount() const = 0;
};

}  // namespace engine
