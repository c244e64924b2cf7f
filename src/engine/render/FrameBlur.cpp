/*
 * Softens a frame of packed pixels by shrinking it into floats, box-blurring the small picture and
 * stretching the result back over the frame under a tint. apply fills m_Small by averaging blocks
 * of the frame, while applyReduced unpacks a picture that is already small; from there both share
 * blurAndExpand. startFor must succeed first, since the later steps rely on the factor and sizes
 * it sets. Each box pass reads m_Small, writes m_Scratch and swaps the two, so the newest result
 * is back in m_Small. That shared state means one object serves one call at a time.
 */
#include "engine/render/FrameBlur.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/internal/BandWorkers.h"

namespace engine {
namespace {

constexpr int kRowsPerBand = 16;
// The columns blurred together: a band's floats lie side by side in each row.
constexpr int kColumnsPerBand = 32;

// work(begin, end) over [0, count) in bands of perBand, shared between threads.
void inBands(BandWorkers* workers, int count, int perBand, const std::function<void(int, int)>& work) {
  // Rounds up so that a short last band is counted: 1080 rows at 16 a band make 68 bands, the last
  // holding rows 1072 to 1079.
  const int bands = (count + perBand - 1) / perBand;
  auto band = [&](int index) { work(index * perBand, std::min(count, (index + 1) * perBand)); };
  if (workers) {
    // band refers to locals, and callers swap the buffers straight afterwards, so this relies on
    // run returning only once the bands are done.
    workers->run(bands, band);
  } else {
    for (int index = 0; index < bands; ++index) band(index);
  }
}

void inBands(BandWorkers* workers, int rows, const std::function<void(int, int)>& work) {
  inBands(workers, rows, kRowsPerBand, work);
}

// One pass of a running-sum box blur along a line of count elements, stride
// floats apart, each of `lanes` floats side by side (a pixel's three
// channels, or a band of columns' pixels), edges extended.
void boxLine(const float* in, float* out, int count, std::ptrdiff_t stride, int lanes, int radius) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  // An index past either end reads the end element again, so the window holds 2 * radius + 1
  // values everywhere and one scale fits them all. count must be at least 1.
  auto element = [&](int i) { return in + std::clamp(i, 0, count - 1) * stride; };
  // Room for 96 lanes, which boxBlurColumns stays within by taking at most 32 columns of three
  // channels.
  float sums[3 * kColumnsPerBand] = {};
  for (int i = -radius; i <= radius; ++i) {
    const float* from = element(i);
    for (int lane = 0; lane < lanes; ++lane) sums[lane] += from[lane];
  }
  // Sliding the window costs one addition and one subtraction a lane, whatever the radius.
  // Elements 3, 6, 9 with radius 1 start at 3 + 3 + 6 = 12 and give 4, then 18 gives 6 and 24
  // gives 8. in and out must be separate arrays, because leaving is read after its place in out
  // was written.
  for (int i = 0; i < count; ++i) {
    float* to = out + i * stride;
    const float* entering = element(i + radius + 1);
    const float* leaving = element(i - radius);
    for (int lane = 0; lane < lanes; ++lane) {
      to[lane] = sums[lane] * scale;
      sums[lane] += entering[lane] - leaving[lane];
    }
  }
}

}  // namespace

// The cast drops the fraction before the clamp: a radius of 2 gives 1, 7 gives 2, and 12 or more
// gives 4.
int FrameBlur::reductionFor(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels / 3.0f), 1, 4); }

bool FrameBlur::startFor(const std::vector<std::uint32_t>& pixels, int width, int height, int factor) {
  if (width <= 0 || height <= 0 || factor < 1 || pixels.size() < static_cast<std::size_t>(width) * height) return false;
  m_Factor = factor;
  m_SmallWidth = reducedSize(width, factor);
  m_SmallHeight = reducedSize(height, factor);
  // Old contents may stay here, since reduce or load writes every element before the blur reads
  // it.
  m_Small.resize(static_cast<std::size_t>(m_SmallWidth) * m_SmallHeight * 3);
  m_Scratch.resize(m_Small.size());
  return true;
}

void FrameBlur::apply(std::vector<std::uint32_t>& pixels, int width, int height, const BlurSettings& settings,
                      BandWorkers* workers) {
  if (!startFor(pixels, width, height, reductionFor(settings.radiusPixels))) return;
  inBands(workers, m_SmallHeight, [&](int begin, int end) { reduce(pixels, width, height, begin, end); });
  blurAndExpand(pixels, width, height, settings, workers);
}

void FrameBlur::applyReduced(const std::vector<std::uint32_t>& reduced, int factor, std::vector<std::uint32_t>& pixels,
                             int width, int height, const BlurSettings& settings, BandWorkers* workers) {
  // startFor has to run first: it sizes m_Small, whose length divided by three channels is the
  // number of pixels reduced must hold.
  if (!startFor(pixels, width, height, factor) || reduced.size() < m_Small.size() / 3) return;
  inBands(workers, m_SmallHeight, [&](int begin, int end) { load(reduced, begin, end); });
  blurAndExpand(pixels, width, height, settings, workers);
}

void FrameBlur::blurAndExpand(std::vector<std::uint32_t>& pixels, int width, int height, const BlurSettings& settings,
                              BandWorkers* workers) {
  // Two box passes of radius r spread like a gaussian of about r / 1.2.
  const int radius = std::max(1, static_cast<int>(std::lround(settings.radiusPixels / m_Factor * 0.6f)));
  for (int pass = 0; pass < 2; ++pass) {
    boxBlurRows(radius, workers);
    boxBlurColumns(radius, workers);
  }
  inBands(workers, height, [&](int begin, int end) { expand(pixels, width, settings, begin, end); });
}

void FrameBlur::load(const std::vector<std::uint32_t>& reduced, int rowBegin, int rowEnd) {
  const auto end = static_cast<std::size_t>(rowEnd) * m_SmallWidth;
  for (auto i = static_cast<std::size_t>(rowBegin) * m_SmallWidth; i < end; ++i) {
    // Channels keep their 0 to 255 range, as in reduce, and alpha is dropped because expand writes
    // its own.
    m_Small[i * 3] = static_cast<float>((reduced[i] >> 16) & 0xFF);
    m_Small[i * 3 + 1] = static_cast<float>((reduced[i] >> 8) & 0xFF);
    m_Small[i * 3 + 2] = static_cast<float>(reduced[i] & 0xFF);
  }
}

void FrameBlur::reduce(const std::vector<std::uint32_t>& pixels, int width, int height, int rowBegin, int rowEnd) {
  for (int sy = rowBegin; sy < rowEnd; ++sy) {
    // Sizes were rounded up, so the last block may be cut short but never empty. With a width of
    // 10 and a factor of 4, the third block covers columns 8 and 9 only.
    const int y0 = sy * m_Factor, y1 = std::min(height, y0 + m_Factor);
    for (int sx = 0; sx < m_SmallWidth; ++sx) {
      const int x0 = sx * m_Factor, x1 = std::min(width, x0 + m_Factor);
      std::uint32_t r = 0, g = 0, b = 0;
      for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = x0; x < x1; ++x) {
          r += (row[x] >> 16) & 0xFF;
          g += (row[x] >> 8) & 0xFF;
          b += row[x] & 0xFF;
        }
      }
      // Divides by the pixels really summed, so cut blocks at the right and bottom edges don't
      // come out darker.
      const float count = static_cast<float>((y1 - y0) * (x1 - x0));
      float* out = &m_Small[(static_cast<std::size_t>(sy) * m_SmallWidth + sx) * 3];
      out[0] = static_cast<float>(r) / count;
      out[1] = static_cast<float>(g) / count;
      out[2] = static_cast<float>(b) / count;
    }
  }
}

void FrameBlur::boxBlurRows(int radius, BandWorkers* workers) {
  const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(m_SmallWidth) * 3;
  inBands(workers, m_SmallHeight, [&](int begin, int end) {
    for (int y = begin; y < end; ++y) {
      boxLine(&m_Small[y * rowLength], &m_Scratch[y * rowLength], m_SmallWidth, 3, 3, radius);
    }
  });
  m_Small.swap(m_Scratch);
}

void FrameBlur::boxBlurColumns(int radius, BandWorkers* workers) {
  // A band of columns at a time, down the rows: each step reads whole runs of a row.
  inBands(workers, m_SmallWidth, kColumnsPerBand, [&](int begin, int end) {
    const std::size_t first = static_cast<std::size_t>(begin) * 3;
    // An element here is one row's run of the band, and the stride is a whole row. Bands write
    // separate columns of m_Scratch, so they can run at once.
    boxLine(&m_Small[first], &m_Scratch[first], m_SmallHeight, static_cast<std::ptrdiff_t>(m_SmallWidth) * 3,
            (end - begin) * 3, radius);
  });
  m_Small.swap(m_Scratch);
}

void FrameBlur::expand(std::vector<std::uint32_t>& pixels, int width, const BlurSettings& settings, int rowBegin,
                       int rowEnd) const {
  const float veil = clamp01(settings.dim.a);
  const float keep = 1.0f - veil;
  // The veil's share is worked out once, with 0.5 added so that the later cast to an integer
  // rounds. At the default dim, red adds 0.10 * 255 * 0.18 + 0.5 = 5.09, so a red of 200 becomes
  // 164 + 5.09, stored as 169.
  const float dim[3] = {clamp01(settings.dim.r) * 255.0f * veil + 0.5f, clamp01(settings.dim.g) * 255.0f * veil + 0.5f,
                        clamp01(settings.dim.b) * 255.0f * veil + 0.5f};
  const float inverse = 1.0f / static_cast<float>(m_Factor);
  // The small picture's centres sit at (i + 0.5) * factor in frame pixels:
  // where each frame column falls between two of them, found once.
  std::vector<int> left(static_cast<std::size_t>(width));
  std::vector<float> across(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    // At factor 4, column 6 lands at 6.5 / 4 - 0.5 = 1.125, an eighth of the way from small pixel
    // 1 to 2. Columns before the first centre or past the last are clamped to it.
    const float sx = std::clamp((static_cast<float>(x) + 0.5f) * inverse - 0.5f, 0.0f,
                                static_cast<float>(m_SmallWidth - 1));
    // Stops one short of the last pixel so that a right neighbour exists; the last centre is then
    // reached with a weight of 1.
    left[static_cast<std::size_t>(x)] = std::min(static_cast<int>(sx), std::max(0, m_SmallWidth - 2));
    across[static_cast<std::size_t>(x)] = sx - static_cast<float>(left[static_cast<std::size_t>(x)]);
  }
  // One row of the small picture blended between its two nearest rows, veiled.
  std::vector<float> row(static_cast<std::size_t>(m_SmallWidth + 1) * 3);
  for (int y = rowBegin; y < rowEnd; ++y) {
    const float sy = std::clamp((static_cast<float>(y) + 0.5f) * inverse - 0.5f, 0.0f,
                                static_cast<float>(m_SmallHeight - 1));
    const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, m_SmallHeight - 1);
    const float fy = sy - static_cast<float>(y0);
    const float* rowA = &m_Small[static_cast<std::size_t>(y0) * m_SmallWidth * 3];
    const float* rowB = &m_Small[static_cast<std::size_t>(y1) * m_SmallWidth * 3];
    for (int i = 0; i < m_SmallWidth * 3; ++i) {
      // Blending vertically once per small pixel leaves only the horizontal blend to do for each
      // frame pixel.
      row[static_cast<std::size_t>(i)] = (rowA[i] + (rowB[i] - rowA[i]) * fy) * keep + dim[i % 3];
    }
    // A picture one pixel wide has no right neighbour: it repeats itself.
    for (int c = 0; c < 3; ++c) row[static_cast<std::size_t>(m_SmallWidth * 3 + c)] = row[static_cast<std::size_t>((m_SmallWidth - 1) * 3 + c)];
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const float* a = &row[static_cast<std::size_t>(left[static_cast<std::size_t>(x)]) * 3];
      const float t = across[static_cast<std::size_t>(x)];
      const auto r = static_cast<std::uint32_t>(a[0] + (a[3] - a[0]) * t);
      const auto g = static_cast<std::uint32_t>(a[1] + (a[4] - a[1]) * t);
      const auto b = static_cast<std::uint32_t>(a[2] + (a[5] - a[2]) * t);
      // The caps keep a channel from spilling into its neighbour's bits, and the result is always
      // opaque.
      out[x] = 0xFF000000u | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
    }
  }
}

}  // namespace engine
