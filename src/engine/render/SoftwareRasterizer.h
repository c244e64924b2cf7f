#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameBlur.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SampledTexture.h"

namespace engine {

class BandWorkers;
class Texture;

// Turns triangles into pixels of an opaque frame held in memory (0xAARRGGBB).
//
// Inside a batch, triangles are filled by the pixel-centre rule with exact
// ownership of shared edges, so a mesh shows no seams and no double-blended
// lines. The batch's outer edges (those no other triangle of the batch
// shares) then get a fringe, up to half a pixel wide, whose coverage falls
// off with the distance to the edge: the hills' outlines come out smooth for
// the price of one short pass along them.
//
// Textures are sampled premultiplied, so transparent texels never darken an
// edge. A frame's batches are recorded as they come and drawn by finish(),
// in bands of rows shared between threads: each band stays in the cache
// while every layer is drawn over it. Every pixel is computed the same way
// whatever the banding, so frames are identical from run to run.
class SoftwareRasterizer {
 public:
  SoftwareRasterizer();
  ~SoftwareRasterizer();
  SoftwareRasterizer(const SoftwareRasterizer&) = delete;
  SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

  // Starts a frame of this size (pixels are undefined until the clear).
  void resize(int width, int height);
  int width() const { return m_Width; }
  int height() const { return m_Height; }

  // Recorded: drawn by finish(), in the order given.
  void clear(Color colour);
  // Limits the batches that follow; null lifts the limit.
  void setClip(const Rect* pixels);
  void drawTriangles(const TriangleBatch& batch);
  // Draws what was recorded so far, then blurs it (the world behind a
  // page); what is recorded after is drawn sharp over it.
  void blur(const BlurSettings& settings);
  // Draws what was recorded; the pixels below are then the frame's.
  void finish();
  // Forgets prepared copies of textures not drawn for a while.
  void releaseUnusedTextures();

  std::uint32_t argb(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
  const std::vector<std::uint32_t>& argbPixels() const { return m_Pixels; }

  struct PreparedTriangle;
  struct Fringe;
  struct Batch;

 private:
  struct EdgeTable;

  const SampledTexture* sampled(const Texture& texture);
  // The batch's triangles worth drawing (m_Corners), counting who uses each edge.
  void collectTriangles(const TriangleBatch& batch);
  void prepareFills(const TriangleBatch& batch, const SampledTexture* texture);
  void prepareFringes(const TriangleBatch& batch, const SampledTexture* texture);
  void addFringe(const RenderVertex& from, const RenderVertex& to, float inside, const SampledTexture* texture);
  bool outsideClip(float left, float right, float top, float bottom) const;
  void drawRecorded();
  void drawRows(int rowBegin, int rowEnd);

  int m_Width = 0;
  int m_Height = 0;
  std::vector<std::uint32_t> m_Pixels;
  int m_ClipX0 = 0, m_ClipY0 = 0, m_ClipX1 = 0, m_ClipY1 = 0;  // [x0, x1) x [y0, y1)

  // The frame being recorded.
  std::optional<std::uint32_t> m_ClearPixel;
  std::vector<Batch> m_Batches;
  std::vector<PreparedTriangle> m_Triangles;
  std::vector<Fringe> m_Fringes;
  std::size_t m_RowsToDraw = 0;

  // Scratch for the batch being prepared.
  std::vector<int> m_Corners;  // three vertex numbers per triangle worth drawing
  std::unique_ptr<EdgeTable> m_Edges;

  std::unordered_map<std::uint64_t, std::unique_ptr<SampledTexture>> m_SampledTextures;
  int m_FramesFinished = 0;
  std::unique_ptr<BandWorkers> m_Workers;
  FrameBlur m_Blur;
};

}  // namespace engine
