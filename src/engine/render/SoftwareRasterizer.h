#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameBlur.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class BandWorkers;
class SampledTexture;
class Texture;

// Turns triangles into pixels of an opaque frame held in memory (0xAARRGGBB).
//
// Inside a batch, triangles are filled by the pixel-centre rule with exact
// ownership of shared edges, so a mesh shows no seams and no double-blended
// lines. The batch's outer edges (those no other triangle of the batch
// shares) then get a fringe, up to half a pixel wide, whose coverage falls
// off with the distance to the edge: the hills' outlines come out smooth for
// the price of one short pass along them. A batch may ask for hard edges
// instead (see TriangleBatch::smoothOuterEdges).
//
// Textures are sampled premultiplied, so transparent texels never darken an
// edge. A frame's batches are recorded as they come and drawn by finish(),
// in bands of rows shared between threads: each band stays in the cache
// while every layer is drawn over it. Every pixel is computed the same way
// whatever the banding, so frames are identical from run to run.
//
// The part of a frame that a blur will soften (the world behind a page) can
// be drawn straight into a picture as small as the blur's own reduction (a
// quarter each way at 720 rows), blurred there and stretched over the frame:
// a sixteenth of the pixels to draw, and to the eye the same picture.
class SoftwareRasterizer {
 public:
  SoftwareRasterizer();
  ~SoftwareRasterizer();
  SoftwareRasterizer(const SoftwareRasterizer&) = delete;
  SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

  // Starts a frame of this size (pixels are undefined until the clear).
  void resize(int width, int height);
  int width() const { return m_Frame.width; }
  int height() const { return m_Frame.height; }

  // Recorded: drawn by finish(), in the order given.
  void clear(Color colour);
  // Limits the batches that follow; null lifts the limit.
  void setClip(const Rect* pixels);
  void drawTriangles(const TriangleBatch& batch);
  // Announces that what is recorded from now until blur() is blurred with
  // these settings. Right after the clear (nothing drawn yet to keep), it is
  // then drawn into the small picture the blur works on, in the same
  // coordinates and clips as the frame's; otherwise at full size as ever.
  void beginBlurredPart(const BlurSettings& settings);
  // Draws what was recorded so far, then blurs it (the world behind a
  // page); what is recorded after is drawn sharp over it.
  void blur(const BlurSettings& settings);
  // Draws what was recorded (blurring a part still open); the pixels below
  // are then the frame's.
  void finish();
  // Forgets prepared copies of textures not drawn for a while.
  void releaseUnusedTextures();

  // Copies the finished frame into a picture of any size (0xAARRGGBB rows,
  // `pitch` pixels apart), stretched with bilinear filtering when the sizes
  // differ: a window shown larger than the frame drawn for it. Rows are
  // shared between the drawing threads.
  void copyScaledTo(std::uint32_t* pixels, int width, int height, int pitch);

  std::uint32_t argb(int x, int y) const { return m_Frame.pixels[static_cast<std::size_t>(y) * m_Frame.width + x]; }
  const std::vector<std::uint32_t>& argbPixels() const { return m_Frame.pixels; }

  struct PreparedTriangle;
  struct Fringe;
  struct Batch;
  // Where a pixel of a stretched copy reads the frame, across or down.
  struct StretchTap {
    int first = 0, second = 0;
    std::uint32_t weight = 0;  // the second's, of 256
  };

 private:
  struct EdgeTable;

  const SampledTexture* sampled(const Texture& texture);
  // The batch's triangles worth drawing (m_Corners), counting who uses each edge.
  void collectTriangles(const TriangleBatch& batch);
  void prepareFills(const TriangleBatch& batch, const SampledTexture* texture);
  void prepareFringes(const TriangleBatch& batch, const SampledTexture* texture);
  void addFringe(const RenderVertex& from, const RenderVertex& to, float inside, const SampledTexture* texture);
  bool outsideClip(float left, float right, float top, float bottom) const;
  void record(const TriangleBatch& batch);
  void drawRecorded();
  // A row's pixels from `first` to `last`, both included.
  struct PixelRun {
    int first = 0, last = 0;
  };
  // Whether the batch's opaque triangles paint the whole row.
  bool coversRow(const Batch& batch, int row, std::vector<PixelRun>& runs) const;
  // The last batch that paints the whole row, or kClearSeen.
  std::size_t firstBatchSeenInRow(int row, std::vector<PixelRun>& runs) const;
  static constexpr std::size_t kClearSeen = static_cast<std::size_t>(-1);
  void drawRows(int rowBegin, int rowEnd);
  bool drawingReduced() const { return m_Target == &m_Reduced; }
  void backToTheFrame();
  BandWorkers& workers();

  // A picture drawn into: the frame, or the small one of a blurred part.
  struct Picture {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
  };
  Picture m_Frame;
  Picture m_Reduced;
  Picture* m_Target = &m_Frame;
  int m_Reduction = 1;  // frame pixels to a pixel of the target, each way
  BlurSettings m_PartBlur;
  std::vector<RenderVertex> m_ReducedVertices;
  int m_ClipX0 = 0, m_ClipY0 = 0, m_ClipX1 = 0, m_ClipY1 = 0;  // in the target: [x0, x1) x [y0, y1)

  // The frame being recorded.
  std::optional<std::uint32_t> m_ClearPixel;
  std::vector<Batch> m_Batches;
  std::vector<PreparedTriangle> m_Triangles;
  std::vector<Fringe> m_Fringes;
  std::size_t m_RowsToDraw = 0;

  // Scratch for the batch being prepared.
  std::vector<int> m_Corners;  // three vertex numbers per triangle worth drawing
  std::unique_ptr<EdgeTable> m_Edges;

  // The stretched copy's taps, and the sizes they were made for.
  std::vector<StretchTap> m_StretchAcross, m_StretchDown;
  int m_StretchedFrom[2] = {0, 0};

  std::unordered_map<std::uint64_t, std::unique_ptr<SampledTexture>> m_SampledTextures;
  int m_FramesFinished = 0;
  std::unique_ptr<BandWorkers> m_Workers;
  FrameBlur m_Blur;
};

}  // namespace engine
