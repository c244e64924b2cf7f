#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Texture.h"
#include "engine/render/internal/BandWorkers.h"
#include "engine/render/internal/SampledTexture.h"
#include "engine/render/internal/SpanLimits.h"
#include "engine/render/internal/OverSpans.h"
#include "engine/render/internal/PixelLanes.h"

namespace engine {
namespace {

// Frames covering fewer rows than this (summed over their triangles) are
// drawn on the calling thread: waking helpers would cost more than it saves.
constexpr std::size_t kRowsWorthSharing = 4096;
// Rows given out as one piece of work. The last band may be shorter: 100 rows make 13 bands, the
// last with 4 rows.
constexpr int kRowsPerBand = 8;
// Prepared textures not drawn for this many frames are let go.
constexpr int kFramesBeforeForgetting = 600;
// A box-filtered pixel touches an edge at most this far from its centre.
constexpr float kWidestReach = 0.7072f;

// The frame keeps no transparency of its own, so the alpha byte is written as 255 whatever was
// blended.
std::uint32_t packArgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return 0xFF000000u | r << 16 | g << 8 | b;
}

// Rounds to the nearest byte after clamping: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
std::uint32_t toByte(float channel) { return static_cast<std::uint32_t>(std::lround(clamp01(channel) * 255.0f)); }

// x / 255 for x in [0, 255 * 255], exactly rounded.
int divideBy255(int x) {
  // Adding 128 first makes the shifts round to nearest. For 128 * 128 = 16384 the sum is 16512,
  // then 16512 + 64 = 16576, and the last shift gives 64 (the exact quotient is about 64.25).
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// What is interpolated across a triangle: premultiplied colour in [0, 255]
// and texture coordinates in texels.
struct Attributes {
  float r = 0, g = 0, b = 0, a = 0, s = 0, t = 0;

  Attributes operator+(const Attributes& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a, s + o.s, t + o.t}; }
  Attributes operator-(const Attributes& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a, s - o.s, t - o.t}; }
  Attributes operator*(float k) const { return {r * k, g * k, b * k, a * k, s * k, t * k}; }
};

// Colour is multiplied by alpha here, before interpolation, so that every later step can scale the
// four channels alike. Red 1 at alpha 0.5 becomes r = a = 127.5. Without a texture s and t stay 0
// and are not read.
Attributes attributesOf(const RenderVertex& vertex, const SampledTexture* texture) {
  const float alpha = clamp01(vertex.color.a) * 255.0f;
  Attributes attributes{clamp01(vertex.color.r) * alpha, clamp01(vertex.color.g) * alpha,
                        clamp01(vertex.color.b) * alpha, alpha, 0, 0};
  if (texture) {
    attributes.s = vertex.uv.x * static_cast<float>(texture->width());
    attributes.t = vertex.uv.y * static_cast<float>(texture->height());
  }
  return attributes;
}

// Whether a pictured triangle's pixels replace the frame's wherever its
// texels are opaque. Its tint must be whole: the tint's alpha is cut to a
// byte, so 254.9 would let the frame through. And it must be upright (one
// texel level along each row), so that one look at the level tells.
bool hidesBehindWhereOpaque(const Attributes& a0, const Attributes& a1, const Attributes& a2,
                            const Attributes& perX, const SampledTexture& texture) {
  return a0.a == 255.0f && a1.a == 255.0f && a2.a == 255.0f && perX.t == 0 && texture.hasOpaqueRow();
}

// Batches come with caller-made indices, so a triangle naming a vertex below 0 or past the end is
// rejected before any vertex is read.
bool cornersUsable(const TriangleBatch& batch, int i0, int i1, int i2) {
  const auto count = static_cast<int>(batch.vertices.size());
  return std::min({i0, i1, i2}) >= 0 && std::max({i0, i1, i2}) < count;
}

// The sign tells which way round the corners run, which the gradients and the outward side of the
// fringes depend on. Near zero means the corners are on one line.
float doubleAreaOf(Vector2 p0, Vector2 p1, Vector2 p2) { return Vector2::cross(p1 - p0, p2 - p0); }

}  // namespace

// A triangle ready to fill: its rows and columns, and each attribute as a plane, a value at the
// first corner plus a change per pixel across and down. A pixel's value then needs no corner
// lookup, and a step along a row is one addition.
struct SoftwareRasterizer::PreparedTriangle {
  SpanLimits limits;
  Vector2 origin;  // the first corner: attributes are planes around it
  Attributes atOrigin, perX, perY;
  // Without a picture: its pixels replace the frame's. With one: they do
  // wherever its texels are opaque (see coversRow).
  bool opaque = false;
  // One colour at every corner (a sprite, a tinted picture): only the
  // texture coordinates change across it.
  bool evenColour = false;

  Attributes at(float x, float y) const { return atOrigin + perX * (x - origin.x) + perY * (y - origin.y); }
};

// The band, up to half a pixel wide, just outside an outer edge.
struct SoftwareRasterizer::Fringe {
  // The outward and along vectors have length 1, so dot products with them are distances in
  // pixels. Attributes change along the edge but not outwards from it, where the triangle has no
  // colour of its own.
  SpanLimits limits;
  Vector2 start, outward, along;
  float length = 0;
  float reach = 0;  // how far out a pixel centre still catches some coverage
  Attributes atStart, atEnd;
};

struct SoftwareRasterizer::Batch {
  std::size_t firstTriangle = 0, triangleEnd = 0;
  std::size_t firstFringe = 0, fringeEnd = 0;
  const SampledTexture* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  int clipX0 = 0, clipX1 = 0;  // the rows' clip is in each piece's own rows
  // Laid over the target's whole width: where its opaque triangles span a
  // row end to end (a hill's body, the sky, the forest's lower half),
  // nothing drawn before shows there.
  bool mayCoverRows = false;
  int firstOpaqueRow = 0;  // above it, none of its opaque triangles reaches
};

// Counts how many triangles of a batch use each edge (by its endpoints'
// positions, so that duplicated vertices still join), with stamped slots so
// that a new batch needs no clearing.
struct SoftwareRasterizer::EdgeTable {
  struct Slot {
    unsigned stamp = 0;
    Vector2 p, q;
    int uses = 0;
  };
  // The size is a power of two, so that a mask can replace a division, and a slot is in use when
  // its stamp equals the table's.
  std::vector<Slot> slots;
  unsigned stamp = 0;

  void reset(std::size_t edges) {
    // There is one edge per index, and twice that many slots keep the table at most half full, so
    // a search always meets a free slot and ends. Six indices ask for 12 and get 16 slots; 100 ask
    // for 200 and get 256.
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, edges * 2));
    // Raising the stamp makes every old slot count as free. When it wraps round to 0, slots from
    // long ago could match again, so the table is refilled and starts over at 1, since 0 marks a
    // slot not yet used.
    if (slots.size() < wanted || ++stamp == 0) {
      slots.assign(std::max(wanted, slots.size()), {});
      stamp = 1;
    }
  }

  static std::size_t hash(Vector2 p, Vector2 q) {
    std::uint32_t words[4];
    std::memcpy(&words[0], &p.x, 4);
    std::memcpy(&words[1], &p.y, 4);
    std::memcpy(&words[2], &q.x, 4);
    std::memcpy(&words[3], &q.y, 4);
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t w : words) h = (h ^ w) * 1099511628211ull;
    // The mask in find keeps the low bits, so higher ones are folded down to take part in the
    // choice of slot.
    return static_cast<std::size_t>(h ^ (h >> 29));
  }

  Slot& find(Vector2 a, Vector2 b) {
    // Neighbouring triangles may walk a shared edge in opposite directions. Sorting its ends by x,
    // then y, gives both the same key: (5, 2) to (1, 2) is looked up as (1, 2) to (5, 2).
    const bool ordered = a.x < b.x || (a.x == b.x && a.y <= b.y);
    const Vector2 p = ordered ? a : b;
    const Vector2 q = ordered ? b : a;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash(p, q) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots[i];
      // A free slot on the way means the edge is not in the table yet, so it is entered here with
      // no uses and the caller does the counting.
      if (slot.stamp != stamp) {
        slot = {stamp, p, q, 0};
        return slot;
      }
      if (slot.p == p && slot.q == q) return slot;
    }
  }
};

namespace {

using Triangle = SoftwareRasterizer::PreparedTriangle;
using Fringe = SoftwareRasterizer::Fringe;

// Whether an upright pictured triangle's span in this row, from `first` on,
// reads only opaque texels. Its t is the one drawing the span starts from
// (and keeps: it does not change along the row).
bool opaqueSpan(const Triangle& triangle, const SampledTexture& texture, int row, int first) {
  return texture.opaqueAlongLevel(triangle.at(static_cast<float>(first) + 0.5f, static_cast<float>(row) + 0.5f).t);
}

// One premultiplied source pixel onto the frame pixel.
template <BlendMode Mode>
void blendPixel(std::uint32_t& pixel, int r, int g, int b, int a) {
  const int dr = static_cast<int>((pixel >> 16) & 0xFF);
  const int dg = static_cast<int>((pixel >> 8) & 0xFF);
  const int db = static_cast<int>(pixel & 0xFF);
  auto byte = [](int value) { return static_cast<std::uint32_t>(std::min(255, value)); };
  if constexpr (Mode == BlendMode::Alpha) {
    // The source is already scaled by its alpha, so only the frame pixel is weighted. Black at
    // alpha 128 over a channel of 255 keeps 127 of it.
    const int keep = 255 - a;
    pixel = packArgb(byte(r + divideBy255(dr * keep)), byte(g + divideBy255(dg * keep)), byte(b + divideBy255(db * keep)));
  } else if constexpr (Mode == BlendMode::Additive) {
    pixel = packArgb(byte(dr + r), byte(dg + g), byte(db + b));
  } else {
    // The factor fades towards 255, no change, as the source gets clearer. A source of r 64 at a
    // 128 gives 127 + 64 = 191, and a frame value of 200 becomes 150.
    const int keep = 255 - a;
    pixel = packArgb(byte(divideBy255(dr * std::min(255, keep + r))), byte(divideBy255(dg * std::min(255, keep + g))),
                     byte(divideBy255(db * std::min(255, keep + b))));
  }
}

// Shades one pixel from interpolated attributes, scaled by coverage in [0, 1].
template <bool Textured, BlendMode Mode>
void shadePixel(std::uint32_t& pixel, const Attributes& at, float coverage, const SampledTexture* texture) {
  std::uint32_t texel = 0;
  if constexpr (Textured) {
    texel = texture->sample(at.s, at.t);
    // A clear texel leaves the pixel as it is, whatever the colour.
    if ((texel >> 24) == 0) return;
  }
  // Coverage scales colour and alpha together, so the result is still premultiplied and a
  // half-covered pixel simply weighs half as much.
  int r = static_cast<int>(std::clamp(at.r * coverage, 0.0f, 255.0f));
  int g = static_cast<int>(std::clamp(at.g * coverage, 0.0f, 255.0f));
  int b = static_cast<int>(std::clamp(at.b * coverage, 0.0f, 255.0f));
  int a = static_cast<int>(std::clamp(at.a * coverage, 0.0f, 255.0f));
  if constexpr (Textured) {
    r = divideBy255(r * static_cast<int>(texel & 0xFF));
    g = divideBy255(g * static_cast<int>((texel >> 8) & 0xFF));
    b = divideBy255(b * static_cast<int>((texel >> 16) & 0xFF));
    a = divideBy255(a * static_cast<int>(texel >> 24));
  }
  if (a == 0) return;
  // Colour and alpha are rounded separately, and the limit keeps a channel from ending up above
  // its alpha.
  blendPixel<Mode>(pixel, std::min(r, a), std::min(g, a), std::min(b, a), a);
}

// One colour channel stepped across a span in 16.16 fixed point. Pixel
// centres inside a triangle see values between its corners', so only
// rounding can carry the span's end out of range; then the step is mended
// (a division, paid rarely) and no pixel needs its own clamp.
struct FixedChannel {
  int start, step;

  FixedChannel(float from, float perPixel, int pixels) {
    constexpr float kOne = 65536.0f;
    constexpr float kHighest = 255.99f;
    const float clampedFrom = std::clamp(from, 0.0f, kHighest);
    const float end = clampedFrom + perPixel * static_cast<float>(pixels);
    start = static_cast<int>(clampedFrom * kOne);
    step = static_cast<int>(std::clamp(perPixel, -256.0f, 256.0f) * kOne);
    // The end of the span decides whether the step must be mended. From 254 with 0.5 per pixel
    // over 10 steps the end would be 259, so the step becomes (255.99 - 254) / 10, about 0.2. A
    // span of one pixel never uses its step.
    if (pixels > 0 && (end < 0 || end > kHighest)) {
      step = (static_cast<int>(std::clamp(end, 0.0f, kHighest) * kOne) - start) / pixels;
    }
  }
};

// An opaque pixel from three channels stepped in 16.16 fixed point (each
// channel's whole part is its byte, and stays below 256).
std::uint32_t opaquePixel(int r, int g, int b) {
  // In 16.16 the whole part starts at bit 16, which is already red's place; green moves down by 8
  // bits and blue by 16. The masks drop the fractions that would spill into the neighbouring
  // channel.
  const auto red = static_cast<std::uint32_t>(r) & 0x00FF0000u;
  const auto green = (static_cast<std::uint32_t>(g) >> 8) & 0x0000FF00u;
  return 0xFF000000u | red | green | static_cast<std::uint32_t>(b) >> 16;
}

void writeOpaqueSpan(std::uint32_t* row, int first, int last, const Attributes& from, const Attributes& perPixel) {
  // Both ends of the span are drawn, so this is the number of steps, one less than the number of
  // pixels.
  const int pixels = last - first;
  const FixedChannel r(from.r, perPixel.r, pixels), g(from.g, perPixel.g, pixels), b(from.b, perPixel.b, pixels);
  std::uint32_t* out = row + first;
  int k = 0;
#if defined(__SSE2__)
  // The hills are mostly such spans: four pixels at a time (SSE2 is part of
  // every x86-64 processor; the loop below serves other processors and the
  // span's last pixels).
  auto lanes = [](const FixedChannel& c) {
    // The arguments run from the highest lane to the lowest, so the span's first pixel lands in
    // the lowest lane and is stored first.
    return _mm_set_epi32(c.start + 3 * c.step, c.start + 2 * c.step, c.start + c.step, c.start);
  };
  __m128i red = lanes(r), green = lanes(g), blue = lanes(b);
  const __m128i redStep = _mm_set1_epi32(4 * r.step), greenStep = _mm_set1_epi32(4 * g.step),
                blueStep = _mm_set1_epi32(4 * b.step);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i redMask = _mm_set1_epi32(0x00FF0000), greenMask = _mm_set1_epi32(0x0000FF00);
  // A group is written only if its fourth pixel is still in the span. From 10 to 15 there are 5
  // steps: one group covers 10 to 13 and the plain loop writes 14 and 15.
  for (; k + 3 <= pixels; k += 4) {
    const __m128i packed = _mm_or_si128(_mm_or_si128(opaque, _mm_and_si128(red, redMask)),
                                        _mm_or_si128(_mm_and_si128(_mm_srli_epi32(green, 8), greenMask),
                                                     _mm_srli_epi32(blue, 16)));
    // The unaligned store is needed because a span can begin at any column.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), packed);
    red = _mm_add_epi32(red, redStep);
    green = _mm_add_epi32(green, greenStep);
    blue = _mm_add_epi32(blue, blueStep);
  }
#endif
  for (; k <= pixels; ++k) out[k] = opaquePixel(r.start + k * r.step, g.start + k * g.step, b.start + k * b.step);
}

// The clip columns run from clipX0 up to but not including clipX1. Rows are not checked here; the
// callers keep y inside the frame.
struct FrameRows {
  std::uint32_t* pixels;
  int width;
  int clipX0, clipX1;
  std::uint32_t* row(int y) const { return pixels + static_cast<std::size_t>(y) * width; }
};

// Calls drawSpan(row pixels, y, first, last) for each row of the region
// within [rowBegin, rowEnd) and the frame's clip.
template <class DrawSpan>
void forEachSpan(const FrameRows& frame, const SpanLimits& limits, int rowBegin, int rowEnd, DrawSpan&& drawSpan) {
  // The row limits were cut to the clip when the piece was prepared; here they are cut again to
  // the band being drawn, which keeps one thread out of another's rows.
  const int first = std::max(limits.rowFirst(), rowBegin);
  const int last = std::min(limits.rowLast(), rowEnd - 1);
  for (int y = first; y <= last; ++y) {
    int from = frame.clipX0;
    int to = frame.clipX1 - 1;
    // The span starts as the clip's columns, and the values left in from and to are taken as its
    // first and last pixel, both included.
    if (limits.span(y, from, to)) drawSpan(frame.row(y), y, from, to);
  }
}

Tint tintOf(const Attributes& at) {
  auto byteOf = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 255.0f)); };
  return {byteOf(at.r), byteOf(at.g), byteOf(at.b), byteOf(at.a)};
}

// A textured span of one colour: the colour's bytes are worked out once, and
// a clear texel costs only its lookup. The same pixels as shadePixel's, the
// texels from nextTexel() one pixel after the other.
template <BlendMode Mode, class NextTexel>
void writeEvenTexturedSpan(std::uint32_t* row, int from, int to, Tint tint, NextTexel&& nextTexel) {
  for (int x = from; x <= to; ++x) {
    const std::uint32_t texel = nextTexel();
    if ((texel >> 24) == 0) continue;
    const int shadedA = divideBy255(tint.a * static_cast<int>(texel >> 24));
    if (shadedA == 0) continue;
    const int shadedR = divideBy255(tint.r * static_cast<int>(texel & 0xFF));
    const int shadedG = divideBy255(tint.g * static_cast<int>((texel >> 8) & 0xFF));
    const int shadedB = divideBy255(tint.b * static_cast<int>((texel >> 16) & 0xFF));
    if (Mode == BlendMode::Alpha && shadedA == 255) {
      // Opaque: what was there shows nothing through.
      row[x] = packArgb(static_cast<std::uint32_t>(shadedR), static_cast<std::uint32_t>(shadedG),
                        static_cast<std::uint32_t>(shadedB));
      continue;
    }
    blendPixel<Mode>(row[x], std::min(shadedR, shadedA), std::min(shadedG, shadedA), std::min(shadedB, shadedA),
                     shadedA);
  }
}

template <BlendMode Mode>
void writeEvenTexturedSpan(std::uint32_t* row, int from, int to, Attributes at, const Attributes& perX,
                           const SampledTexture& texture) {
  const Tint tint = tintOf(at);
  if (texture.isLinear() && perX.t == 0) {
    // Level across the picture (a sprite, a letter): its two texel rows are
    // found once, and laid over the frame four pixels at a time.
    const SampledTexture::Level level = texture.levelAt(at.t);
    if constexpr (Mode == BlendMode::Alpha) {
      from = blendUprightSpanFourAtATime(row, from, to, at.s, perX.s, texture, level, tint);
    }
    writeEvenTexturedSpan<Mode>(row, from, to, tint, [&] {
      const std::uint32_t texel = texture.sampleLevel(level, at.s);
      at.s += perX.s;
      return texel;
    });
    return;
  }
  if constexpr (Mode == BlendMode::Alpha) {
    if (texture.isLinear()) from = blendSlantedSpanFourAtATime(row, from, to, at.s, at.t, perX.s, perX.t, texture, tint);
  }
  writeEvenTexturedSpan<Mode>(row, from, to, tint, [&] {
    const std::uint32_t texel = texture.sample(at.s, at.t);
    at.s += perX.s;
    at.t += perX.t;
    return texel;
  });
}

template <bool Textured, BlendMode Mode>
void fillTriangleRows(const FrameRows& frame, const Triangle& triangle, int rowBegin, int rowEnd,
                      const SampledTexture* texture) {
  forEachSpan(frame, triangle.limits, rowBegin, rowEnd, [&](std::uint32_t* row, int y, int from, int to) {
    Attributes at = triangle.at(static_cast<float>(from) + 0.5f, static_cast<float>(y) + 0.5f);
    if (!Textured && Mode == BlendMode::Alpha && triangle.opaque) {
      writeOpaqueSpan(row, from, to, at, triangle.perX);
      return;
    }
    if constexpr (Textured) {
      if (triangle.evenColour) {
        writeEvenTexturedSpan<Mode>(row, from, to, at, triangle.perX, *texture);
        return;
      }
    }
    if constexpr (!Textured && Mode == BlendMode::Alpha) {
      SteppedColour colour{at.r, at.g, at.b, at.a};
      const Attributes& step = triangle.perX;
      from = blendShadedSpanFourAtATime(row, from, to, colour, {step.r, step.g, step.b, step.a});
      at = {colour.r, colour.g, colour.b, colour.a, 0, 0};
    }
    for (int x = from; x <= to; ++x) {
      shadePixel<Textured, Mode>(row[x], at, 1.0f, texture);
      at = at + triangle.perX;
    }
  });
}

template <bool Textured, BlendMode Mode>
void fillFringeRows(const FrameRows& frame, const Fringe& fringe, int rowBegin, int rowEnd,
                    const SampledTexture* texture) {
  forEachSpan(frame, fringe.limits, rowBegin, rowEnd, [&](std::uint32_t* row, int y, int from, int to) {
    const float centreY = static_cast<float>(y) + 0.5f;
    for (int x = from; x <= to; ++x) {
      const Vector2 offset = Vector2{static_cast<float>(x) + 0.5f, centreY} - fringe.start;
      // Coverage falls from one half on the edge to nothing at the reach. For an upright edge with
      // reach 0.5, a centre 0.25 outside gets 0.5 * (1 - 0.5) = 0.25.
      const float coverage = 0.5f * (1.0f - Vector2::dot(offset, fringe.outward) / fringe.reach);
      if (coverage <= 0) continue;
      const float t = std::clamp(Vector2::dot(offset, fringe.along) / fringe.length, 0.0f, 1.0f);
      // The limit of one half holds for a centre that rounding has put slightly inside the edge.
      shadePixel<Textured, Mode>(row[x], fringe.atStart + (fringe.atEnd - fringe.atStart) * t, std::min(coverage, 0.5f),
                                 texture);
    }
  });
}

// Calls draw(begin, end) for each run of consecutive rows within
// [rowBegin, rowEnd) that wanted(row) picks.
template <class Wanted, class Draw>
void forEachRunOfRows(int rowBegin, int rowEnd, Wanted&& wanted, Draw&& draw) {
  int y = rowBegin;
  while (y < rowEnd) {
    while (y < rowEnd && !wanted(y)) ++y;
    const int begin = y;
    while (y < rowEnd && wanted(y)) ++y;
    if (y > begin) draw(begin, y);
  }
}

template <bool Textured, BlendMode Mode>
void drawBatchRows(const FrameRows& frame, const SoftwareRasterizer::Batch& batch,
                   const std::vector<Triangle>& triangles, const std::vector<Fringe>& fringes, int rowBegin,
                   int rowEnd) {
  // Fills go first, so that a fringe blends over the finished insides of its own batch.
  for (std::size_t i = batch.firstTriangle; i < batch.triangleEnd; ++i) {
    fillTriangleRows<Textured, Mode>(frame, triangles[i], rowBegin, rowEnd, batch.texture);
  }
  for (std::size_t i = batch.firstFringe; i < batch.fringeEnd; ++i) {
    fillFringeRows<Textured, Mode>(frame, fringes[i], rowBegin, rowEnd, batch.texture);
  }
}

template <bool Textured>
void drawBatchRowsBlended(const FrameRows& frame, const SoftwareRasterizer::Batch& batch,
                          const std::vector<Triangle>& triangles, const std::vector<Fringe>& fringes, int rowBegin,
                          int rowEnd) {
  // The blend mode is chosen once per batch here and becomes a template argument, which leaves the
  // loops over pixels without a test for it.
  switch (batch.blend) {
    case BlendMode::Alpha:
      return drawBatchRows<Textured, BlendMode::Alpha>(frame, batch, triangles, fringes, rowBegin, rowEnd);
    case BlendMode::Additive:
      return drawBatchRows<Textured, BlendMode::Additive>(frame, batch, triangles, fringes, rowBegin, rowEnd);
    case BlendMode::Multiply:
      return drawBatchRows<Textured, BlendMode::Multiply>(frame, batch, triangles, fringes, rowBegin, rowEnd);
  }
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer() : m_Edges(std::make_unique<EdgeTable>()) {}
// Written in this file because a unique_ptr can delete an EdgeTable only where that type is
// complete.
SoftwareRasterizer::~SoftwareRasterizer() = default;

void SoftwareRasterizer::resize(int width, int height) {
  backToTheFrame();
  m_Frame.width = std::max(0, width);
  m_Frame.height = std::max(0, height);
  m_Frame.pixels.assign(static_cast<std::size_t>(m_Frame.width) * m_Frame.height, 0xFF000000u);
  m_ClearPixel.reset();
  m_Batches.clear();
  m_Triangles.clear();
  m_Fringes.clear();
  m_RowsToDraw = 0;
  setClip(nullptr);
}

void SoftwareRasterizer::clear(Color colour) {
  // Whatever was recorded before is painted over anyway, a blurred part too.
  backToTheFrame();
  m_Batches.clear();
  m_Triangles.clear();
  m_Fringes.clear();
  m_RowsToDraw = 0;
  m_ClearPixel = packArgb(toByte(colour.r), toByte(colour.g), toByte(colour.b));
}

void SoftwareRasterizer::setClip(const Rect* pixels) {
  m_ClipX0 = 0;
  m_ClipY0 = 0;
  m_ClipX1 = m_Target->width;
  m_ClipY1 = m_Target->height;
  if (!pixels) return;
  const float scale = 1.0f / static_cast<float>(m_Reduction);
  auto edge = [&](float at, int low, int high) {
    return std::clamp(static_cast<int>(std::lround(at * scale)), low, high);
  };
  m_ClipX0 = edge(pixels->x, 0, m_Target->width);
  m_ClipY0 = edge(pixels->y, 0, m_Target->height);
  m_ClipX1 = edge(pixels->xMax(), m_ClipX0, m_Target->width);
  m_ClipY1 = edge(pixels->yMax(), m_ClipY0, m_Target->height);
}

const SampledTexture* SoftwareRasterizer::sampled(const Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  // The copies are held by pointer, so the address a recorded batch keeps stays valid when other
  // textures join the map.
  std::unique_ptr<SampledTexture>& entry = m_SampledTextures[texture.id()];
  if (!entry) entry = std::make_unique<SampledTexture>();
  entry->update(texture);
  entry->lastUsed = m_FramesFinished;
  return entry.get();
}

void SoftwareRasterizer::releaseUnusedTextures() {
  // A copy last drawn at count 10 goes once the count reaches 611. Textures of batches still
  // waiting carry the current count and are kept.
  std::erase_if(m_SampledTextures,
                [&](const auto& entry) { return m_FramesFinished - entry.second->lastUsed > kFramesBeforeForgetting; });
}

// The margin of one pixel is wider than a fringe's longest reach, so what is rejected here could
// not have touched the clip even with its smoothed edge.
bool SoftwareRasterizer::outsideClip(float left, float right, float top, float bottom) const {
  // (NaN corners compare false everywhere and so count as outside.)
  const bool inside = right >= static_cast<float>(m_ClipX0) - 1 && left <= static_cast<float>(m_ClipX1) + 1 &&
                      bottom >= static_cast<float>(m_ClipY0) - 1 && top <= static_cast<float>(m_ClipY1) + 1;
  return !inside;
}

// Keeps the corner indices of usable triangles as a flat run of threes in m_Corners and counts
// their edges. Both prepare steps read that run, and the count must be complete before a fringe
// can be decided on. One or two indices left over at the end are ignored.
void SoftwareRasterizer::collectTriangles(const TriangleBatch& batch) {
  m_Corners.clear();
  m_Edges->reset(batch.indices.size());
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const int i0 = batch.indices[i], i1 = batch.indices[i + 1], i2 = batch.indices[i + 2];
    if (!cornersUsable(batch, i0, i1, i2)) continue;
    const Vector2 p0 = batch.vertices[i0].position, p1 = batch.vertices[i1].position, p2 = batch.vertices[i2].position;
    // Written as a negated comparison so that an area that is not a number is skipped too.
    if (!(std::fabs(doubleAreaOf(p0, p1, p2)) > 1e-6f)) continue;
    // A triangle wholly off the frame draws nothing, and neither can a
    // fringe along any of its edges.
    if (outsideClip(std::min({p0.x, p1.x, p2.x}), std::max({p0.x, p1.x, p2.x}), std::min({p0.y, p1.y, p2.y}),
                    std::max({p0.y, p1.y, p2.y}))) {
      continue;
    }
    m_Corners.insert(m_Corners.end(), {i0, i1, i2});
    ++m_Edges->find(p0, p1).uses;
    ++m_Edges->find(p1, p2).uses;
    ++m_Edges->find(p2, p0).uses;
  }
}

void SoftwareRasterizer::prepareFills(const TriangleBatch& batch, const SampledTexture* texture) {
  for (std::size_t i = 0; i < m_Corners.size(); i += 3) {
    const RenderVertex& v0 = batch.vertices[m_Corners[i]];
    const RenderVertex& v1 = batch.vertices[m_Corners[i + 1]];
    const RenderVertex& v2 = batch.vertices[m_Corners[i + 2]];
    const Vector2 p0 = v0.position, p1 = v1.position, p2 = v2.position;
    Triangle triangle;
    triangle.limits = SpanLimits::ofTriangle(p0, p1, p2, m_ClipY0, m_ClipY1 - 1);
    if (triangle.limits.empty()) continue;
    const float doubleArea = doubleAreaOf(p0, p1, p2);

    Attributes a0 = attributesOf(v0, texture), a1 = attributesOf(v1, texture), a2 = attributesOf(v2, texture);
    if (texture) {
      // Repeating coordinates grow along the hills without bound; whole turns
      // of the texture change nothing, and dropping them keeps precision.
      auto wholeTurns = [](bool repeats, float lowest, int size) {
        const auto length = static_cast<float>(size);
        return repeats ? std::floor(lowest / length) * length : 0.0f;
      };
      const Attributes turns{0, 0, 0, 0, wholeTurns(texture->repeatsAcross(), std::min({a0.s, a1.s, a2.s}), texture->width()),
                             wholeTurns(texture->repeatsDown(), std::min({a0.t, a1.t, a2.t}), texture->height())};
      a0 = a0 - turns;
      a1 = a1 - turns;
      a2 = a2 - turns;
    }
    const Attributes d1 = a1 - a0, d2 = a2 - a0;
    const Vector2 e1 = p1 - p0, e2 = p2 - p0;
    triangle.origin = p0;
    triangle.atOrigin = a0;
    triangle.perX = (d1 * e2.y - d2 * e1.y) * (1.0f / doubleArea);
    triangle.perY = (d2 * e1.x - d1 * e2.x) * (1.0f / doubleArea);
    triangle.opaque = texture ? hidesBehindWhereOpaque(a0, a1, a2, triangle.perX, *texture)
                              : a0.a >= 254.5f && a1.a >= 254.5f && a2.a >= 254.5f;
    const auto sameColour = [](const Attributes& x, const Attributes& y) {
      return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    triangle.evenColour = sameColour(a0, a1) && sameColour(a0, a2);
    m_RowsToDraw += static_cast<std::size_t>(triangle.limits.rowLast() - triangle.limits.rowFirst() + 1);
    m_Triangles.push_back(triangle);
  }
}

void SoftwareRasterizer::prepareFringes(const TriangleBatch& batch, const SampledTexture* texture) {
  for (std::size_t i = 0; i < m_Corners.size(); i += 3) {
    const int corners[3] = {m_Corners[i], m_Corners[i + 1], m_Corners[i + 2]};
    const float doubleArea = doubleAreaOf(batch.vertices[corners[0]].position, batch.vertices[corners[1]].position,
                                          batch.vertices[corners[2]].position);
    const float inside = doubleArea > 0 ? 1.0f : -1.0f;
    for (int edge = 0; edge < 3; ++edge) {
      const RenderVertex& from = batch.vertices[corners[edge]];
      const RenderVertex& to = batch.vertices[corners[(edge + 1) % 3]];
      // An edge used once is on the outline. One shared by two triangles is skipped, since a
      // translucent strip there would show as a seam across the shape.
      if (m_Edges->find(from.position, to.position).uses == 1) addFringe(from, to, inside, texture);
    }
  }
}

void SoftwareRasterizer::addFringe(const RenderVertex& from, const RenderVertex& to, float inside,
                                   const SampledTexture* texture) {
  const Vector2 s = from.position, e = to.position;
  if (outsideClip(std::min(s.x, e.x) - kWidestReach, std::max(s.x, e.x) + kWidestReach,
                  std::min(s.y, e.y) - kWidestReach, std::max(s.y, e.y) + kWidestReach)) {
    return;
  }
  Fringe fringe;
  fringe.length = (e - s).length();
  // The direction is found by dividing by the length, so an edge of almost no length is dropped
  // first.
  if (fringe.length < 1e-4f) return;
  fringe.start = s;
  fringe.along = (e - s) / fringe.length;
  // With a positive area the inside lies to the left of each edge (its
  // direction turned by +90 degrees), so outward is to its right.
  fringe.outward = Vector2{fringe.along.y, -fringe.along.x} * inside;
  // Half the width of a pixel square seen along the outward direction: 0.5 for an upright or level
  // edge, about 0.7071 for one at 45 degrees.
  fringe.reach = 0.5f * (std::fabs(fringe.outward.x) + std::fabs(fringe.outward.y));
  fringe.atStart = attributesOf(from, texture);
  fringe.atEnd = attributesOf(to, texture);

  const Vector2 n = fringe.outward, d = fringe.along, far = n * fringe.reach;
  SpanLimits& limits = fringe.limits;
  // The strip's four corners, the edge's ends and the same points moved out by the reach, bound
  // the rows it can touch.
  limits.limitRows(std::min({s.y, e.y, s.y + far.y, e.y + far.y}), std::max({s.y, e.y, s.y + far.y, e.y + far.y}),
                   m_ClipY0, m_ClipY1 - 1);
  // Beyond the edge, short of the reach, and between the perpendiculars at its ends.
  limits.addPlane(n.x, n.y, -Vector2::dot(n, s), false);
  limits.addPlane(-n.x, -n.y, Vector2::dot(n, s) + fringe.reach, false);
  limits.addPlane(d.x, d.y, -Vector2::dot(d, s), true);
  limits.addPlane(-d.x, -d.y, Vector2::dot(d, s) + fringe.length, true);
  if (!limits.empty()) m_Fringes.push_back(fringe);
}

void SoftwareRasterizer::drawTriangles(const TriangleBatch& batch) {
  if (!drawingReduced()) {
    record(batch);
    return;
  }
  const float scale = 1.0f / static_cast<float>(m_Reduction);
  m_ReducedVertices.assign(batch.vertices.begin(), batch.vertices.end());
  for (RenderVertex& vertex : m_ReducedVertices) vertex.position *= scale;
  record({m_ReducedVertices, batch.indices, batch.texture, batch.blend, batch.smoothOuterEdges});
}

void SoftwareRasterizer::record(const TriangleBatch& batch) {
  if (m_Target->pixels.empty() || m_ClipX0 >= m_ClipX1 || m_ClipY0 >= m_ClipY1) return;
  Batch recorded;
  recorded.texture = batch.texture ? sampled(*batch.texture) : nullptr;
  if (batch.texture && !recorded.texture) return;
  recorded.blend = batch.blend;
  recorded.clipX0 = m_ClipX0;
  recorded.clipX1 = m_ClipX1;
  recorded.firstTriangle = m_Triangles.size();
  recorded.firstFringe = m_Fringes.size();
  collectTriangles(batch);
  prepareFills(batch, recorded.texture);
  if (batch.smoothOuterEdges) prepareFringes(batch, recorded.texture);
  recorded.triangleEnd = m_Triangles.size();
  recorded.fringeEnd = m_Fringes.size();
  recorded.mayCoverRows = recorded.blend == BlendMode::Alpha && recorded.clipX0 == 0 &&
                          recorded.clipX1 == m_Target->width;
  recorded.firstOpaqueRow = m_Target->height;
  for (std::size_t i = recorded.firstTriangle; i < recorded.triangleEnd; ++i) {
    const Triangle& triangle = m_Triangles[i];
    if (triangle.opaque) recorded.firstOpaqueRow = std::min(recorded.firstOpaqueRow, triangle.limits.rowFirst());
  }
  if (recorded.triangleEnd > recorded.firstTriangle || recorded.fringeEnd > recorded.firstFringe) {
    m_Batches.push_back(recorded);
  }
}

BandWorkers& SoftwareRasterizer::workers() {
  if (!m_Workers) m_Workers = std::make_unique<BandWorkers>(BandWorkers::helpersForThisMachine());
  return *m_Workers;
}

void SoftwareRasterizer::drawRecorded() {
  const int height = m_Target->height;
  if (m_RowsToDraw < kRowsWorthSharing) {
    drawRows(0, height);
  } else {
    const int bands = (height + kRowsPerBand - 1) / kRowsPerBand;
    workers().run(bands, [&](int band) {
      const int begin = band * kRowsPerBand;
      drawRows(begin, std::min(height, begin + kRowsPerBand));
    });
  }
  m_ClearPixel.reset();
  m_Batches.clear();
  m_Triangles.clear();
  m_Fringes.clear();
  m_RowsToDraw = 0;
}

void SoftwareRasterizer::beginBlurredPart(const BlurSettings& settings) {
  const int factor = FrameBlur::reductionFor(settings.radiusPixels);
  // Drawn small, the part replaces the frame: only the clear may come before it.
  if (factor == 1 || drawingReduced() || m_Frame.pixels.empty() || !m_ClearPixel || !m_Batches.empty()) return;
  m_Reduced.width = FrameBlur::reducedSize(m_Frame.width, factor);
  m_Reduced.height = FrameBlur::reducedSize(m_Frame.height, factor);
  m_Reduced.pixels.resize(static_cast<std::size_t>(m_Reduced.width) * m_Reduced.height);
  m_Target = &m_Reduced;
  m_Reduction = factor;
  m_PartBlur = settings;
  setClip(nullptr);
}

void SoftwareRasterizer::backToTheFrame() {
  if (!drawingReduced()) return;
  m_Target = &m_Frame;
  m_Reduction = 1;
  setClip(nullptr);
}

void SoftwareRasterizer::blur(const BlurSettings& settings) {
  if (m_Frame.pixels.empty()) return;
  drawRecorded();
  if (drawingReduced()) {
    m_Blur.applyReduced(m_Reduced.pixels, m_Reduction, m_Frame.pixels, m_Frame.width, m_Frame.height, settings,
                        &workers());
    backToTheFrame();
  } else {
    m_Blur.apply(m_Frame.pixels, m_Frame.width, m_Frame.height, settings, &workers());
  }
}

void SoftwareRasterizer::finish() {
  if (drawingReduced()) blur(m_PartBlur);
  drawRecorded();
  ++m_FramesFinished;
}

bool SoftwareRasterizer::coversRow(const Batch& batch, int row, std::vector<PixelRun>& runs) const {
  runs.clear();
  int pixels = 0;
  for (std::size_t i = batch.firstTriangle; i < batch.triangleEnd; ++i) {
    const Triangle& triangle = m_Triangles[i];
    int from = batch.clipX0, to = batch.clipX1 - 1;
    if (triangle.opaque && row >= triangle.limits.rowFirst() && row <= triangle.limits.rowLast() &&
        triangle.limits.span(row, from, to) && (!batch.texture || opaqueSpan(triangle, *batch.texture, row, from))) {
      runs.push_back({from, to});
      pixels += to - from + 1;
    }
  }
  // Too few pixels to fill the row: no need to sort the spans.
  if (pixels < batch.clipX1 - batch.clipX0) return false;
  // Triangles sharing an edge split its pixels exactly, so a mesh's spans
  // abut without a gap: sorted, each must start where the last one ended.
  // A mesh laid out left to right gives them in order already.
  const auto byFirst = [](const PixelRun& a, const PixelRun& b) { return a.first < b.first; };
  if (!std::is_sorted(runs.begin(), runs.end(), byFirst)) std::sort(runs.begin(), runs.end(), byFirst);
  int reached = batch.clipX0;
  for (const PixelRun& run : runs) {
    if (run.first > reached) return false;
    reached = std::max(reached, run.last + 1);
  }
  return reached >= batch.clipX1;
}

std::size_t SoftwareRasterizer::firstBatchSeenInRow(int row, std::vector<PixelRun>& runs) const {
  for (std::size_t i = m_Batches.size(); i-- > 0;) {
    const Batch& batch = m_Batches[i];
    if (batch.mayCoverRows && row >= batch.firstOpaqueRow && coversRow(batch, row, runs)) return i;
  }
  return kClearSeen;
}

void SoftwareRasterizer::drawRows(int rowBegin, int rowEnd) {
  // Each row starts with the last layer that paints it whole: the far
  // scenery behind a hill's body costs nothing there. Every pixel drawn
  // still gets exactly what it got with every layer drawn.
  thread_local std::vector<std::size_t> firstSeen;
  thread_local std::vector<PixelRun> runs;
  firstSeen.resize(static_cast<std::size_t>(rowEnd - rowBegin));
  for (int y = rowBegin; y < rowEnd; ++y) firstSeen[static_cast<std::size_t>(y - rowBegin)] = firstBatchSeenInRow(y, runs);
  const auto seenFrom = [&](int y) { return firstSeen[static_cast<std::size_t>(y - rowBegin)]; };

  std::vector<std::uint32_t>& pixels = m_Target->pixels;
  const int width = m_Target->width;
  if (m_ClearPixel) {
    forEachRunOfRows(rowBegin, rowEnd, [&](int y) { return seenFrom(y) == kClearSeen; }, [&](int begin, int end) {
      std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(begin) * width,
                pixels.begin() + static_cast<std::ptrdiff_t>(end) * width, *m_ClearPixel);
    });
  }
  for (std::size_t i = 0; i < m_Batches.size(); ++i) {
    const Batch& batch = m_Batches[i];
    const FrameRows frame{pixels.data(), width, batch.clipX0, batch.clipX1};
    const auto seen = [&](int y) { return seenFrom(y) == kClearSeen || seenFrom(y) <= i; };
    forEachRunOfRows(rowBegin, rowEnd, seen, [&](int begin, int end) {
      if (batch.texture) {
        drawBatchRowsBlended<true>(frame, batch, m_Triangles, m_Fringes, begin, end);
      } else {
        drawBatchRowsBlended<false>(frame, batch, m_Triangles, m_Fringes, begin, end);
      }
    });
  }
}

namespace {

// Pixel centres of the copy mapped onto the frame's, each between two of them.
void stretchTaps(std::vector<SoftwareRasterizer::StretchTap>& taps, int from, int to) {
  taps.resize(static_cast<std::size_t>(to));
  const float step = static_cast<float>(from) / static_cast<float>(to);
  for (int i = 0; i < to; ++i) {
    const float at = std::clamp((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f, static_cast<float>(from - 1));
    const int first = std::min(static_cast<int>(at), from - 1);
    taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                         static_cast<std::uint32_t>((at - static_cast<float>(first)) * 256.0f)};
  }
}

// Two opaque pixels blended by weight/256 of the second, two channels at once.
std::uint32_t mixPixels(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const std::uint32_t green = (((a & 0x0000FF00u) * keep + (b & 0x0000FF00u) * weight) >> 8) & 0x0000FF00u;
  return 0xFF000000u | redBlue | green;
}

// A row between two rows of the frame: mixPixels over the whole row, four
// pixels at a time where SSE2 is there (every x86-64 processor).
void mixRows(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t weight, int width,
             std::uint32_t* out) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
  const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto mixHalf = [&](__m128i a, __m128i b) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, take)), 8);
  };
  for (; x + 4 <= width; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
    const __m128i low = mixHalf(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i high = mixHalf(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  for (; x < width; ++x) out[x] = mixPixels(top[x], bottom[x], weight);
}

// A row of the copy from a row of the frame, each pixel between two
// neighbours there; with SSE2, four pixels at a time, each pair of
// neighbours in one load.
void mixAcross(const std::uint32_t* row, const std::vector<SoftwareRasterizer::StretchTap>& taps, std::uint32_t* out) {
  const auto width = static_cast<int>(taps.size());
  int x = 0;
#if defined(__SSE2__)
  for (; x + 4 <= width; x += 4) {
    const SoftwareRasterizer::StretchTap* tap = &taps[static_cast<std::size_t>(x)];
    // The last column's neighbours are one texel: the load must not run past the row.
    if (tap[3].second != tap[3].first + 1) break;
    const int firsts[4] = {tap[0].first, tap[1].first, tap[2].first, tap[3].first};
    const lanes::FourPairs pairs = lanes::pairsAt(row, firsts);
    const __m128i weights = _mm_setr_epi32(static_cast<int>(tap[0].weight), static_cast<int>(tap[1].weight),
                                           static_cast<int>(tap[2].weight), static_cast<int>(tap[3].weight));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), lanes::packedOpaque(lanes::mixPairs(pairs.firstTwo, pairs.lastTwo, weights)));
  }
#endif
  for (; x < width; ++x) {
    const SoftwareRasterizer::StretchTap& tap = taps[static_cast<std::size_t>(x)];
    out[x] = mixPixels(row[tap.first], row[tap.second], tap.weight);
  }
}

// Rows of the frame stretched across, the last two kept: the rows of a
// band of the copy step down through the frame's two at a time.
class StretchedRows {
 public:
  // The frame's rows are `width` pixels apart.
  StretchedRows(const std::uint32_t* frame, int width, const std::vector<SoftwareRasterizer::StretchTap>& taps)
      : m_Frame(frame), m_Width(width), m_Taps(taps) {
    for (std::vector<std::uint32_t>& kept : m_Kept) kept.resize(taps.size());
  }

  // Frame row `wanted` stretched, without letting go of row `still` if kept.
  const std::uint32_t* row(int wanted, int still) {
    for (int slot = 0; slot < 2; ++slot) {
      if (m_Rows[slot] == wanted) return m_Kept[slot].data();
    }
    const int slot = m_Rows[0] == still ? 1 : 0;
    mixAcross(m_Frame + static_cast<std::ptrdiff_t>(wanted) * m_Width, m_Taps, m_Kept[slot].data());
    m_Rows[slot] = wanted;
    return m_Kept[slot].data();
  }

 private:
  const std::uint32_t* m_Frame;
  int m_Width;
  const std::vector<SoftwareRasterizer::StretchTap>& m_Taps;
  // Each drawing thread keeps its rows' memory from band to band.
  static thread_local std::vector<std::uint32_t> m_Kept[2];
  int m_Rows[2] = {-1, -1};
};

thread_local std::vector<std::uint32_t> StretchedRows::m_Kept[2];

}  // namespace

void SoftwareRasterizer::copyScaledTo(std::uint32_t* pixels, int width, int height, int pitch) {
  const Picture& frame = m_Frame;
  if (frame.pixels.empty() || width <= 0 || height <= 0) return;
  if (width == frame.width && height == frame.height) {
    for (int y = 0; y < height; ++y) {
      std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * pitch, &frame.pixels[static_cast<std::size_t>(y) * width],
                  static_cast<std::size_t>(width) * 4);
    }
    return;
  }
  if (static_cast<int>(m_StretchAcross.size()) != width || static_cast<int>(m_StretchDown.size()) != height ||
      m_StretchedFrom[0] != frame.width || m_StretchedFrom[1] != frame.height) {
    stretchTaps(m_StretchAcross, frame.width, width);
    stretchTaps(m_StretchDown, frame.height, height);
    m_StretchedFrom[0] = frame.width;
    m_StretchedFrom[1] = frame.height;
  }
  const int bands = (height + kRowsPerBand - 1) / kRowsPerBand;
  // Across first, each row of the frame once, then down between two of them:
  // the copy's rows outnumber the frame's, and across is the costlier step.
  workers().run(bands, [&](int band) {
    StretchedRows across(frame.pixels.data(), frame.width, m_StretchAcross);
    for (int y = band * kRowsPerBand; y < std::min(height, (band + 1) * kRowsPerBand); ++y) {
      const StretchTap down = m_StretchDown[static_cast<std::size_t>(y)];
      const std::uint32_t* top = across.row(down.first, down.second);
      const std::uint32_t* bottom = across.row(down.second, down.first);
      mixRows(top, bottom, down.weight, width, pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    }
  });
}

}  // namespace engine
