#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BandWorkers;

// How the world behind a page is softened: blurred over about radiusPixels,
// then laid under a veil of the dim colour at its alpha.
struct BlurSettings {
  float radiusPixels = 12;
  Color dim{0.10f, 0.14f, 0.20f, 0.18f};
};

// Blurs an opaque frame (0xAARRGGBB, row by row) in place, cheaply: the
// frame is averaged down by a few pixels a side, box-blurred twice there
// (close to a gaussian), and stretched back with bilinear filtering, the dim
// veil blended in on the way. Keeps its scratch arrays between frames. With
// workers, rows are shared between threads.
class FrameBlur {
 public:
  void apply(std::vector<std::uint32_t>& pixels, int width, int height, const BlurSettings& settings,
             BandWorkers* workers = nullptr);
  // The same blur of a frame that was drawn straight at the small size
  // (reducedSize each way, a pixel of it centred on its block of the
  // frame's), laid over the frame's pixels: what was blurred need never be
  // drawn at full size.
  void applyReduced(const std::vector<std::uint32_t>& reduced, int factor, std::vector<std::uint32_t>& pixels,
                    int width, int height, const BlurSettings& settings, BandWorkers* workers = nullptr);

  // The reduction used for a radius: a frame pixel block of factor x factor
  // becomes one pixel of the small picture.
  static int reductionFor(float radiusPixels);
  // The small picture's width (or height) for a frame's.
  static int reducedSize(int size, int factor) { return (size + factor - 1) / factor; }

 private:
  // Sizes the small picture for a frame; false when the frame is not one.
  bool startFor(const std::vector<std::uint32_t>& pixels, int width, int height, int factor);
  void reduce(const std::vector<std::uint32_t>& pixels, int width, int height, int rowBegin, int rowEnd);
  void load(const std::vector<std::uint32_t>& reduced, int rowBegin, int rowEnd);
  void blurAndExpand(std::vector<std::uint32_t>& pixels, int width, int height, const BlurSettings& settings,
                     BandWorkers* workers);
  void boxBlurRows(int radius, BandWorkers* workers);
  void boxBlurColumns(int radius, BandWorkers* workers);
  void expand(std::vector<std::uint32_t>& pixels, int width, const BlurSettings& settings, int rowBegin,
              int rowEnd) const;

  int m_Factor = 1;
  int m_SmallWidth = 0;
  int m_SmallHeight = 0;
  std::vector<float> m_Small;    // three channels a pixel
  std::vector<float> m_Scratch;
};

}  // namespace engine
