#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/internal/SpanLimits.h"

namespace engine {

class Texture;

// A texture as the software rasteriser samples it: premultiplied texels
// (r | g << 8 | b << 16 | a << 24), so that filtering next to transparent
// texels never pulls their colour in, with the texture's filter and wrap.
class SampledTexture {
 public:
  // Copies (again, if its pixels changed) the texture's pixels.
  void update(const Texture& texture);
  std::uint64_t version() const { return m_Version; }

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  bool repeatsAcross() const { return m_bRepeatU; }
  bool repeatsDown() const { return m_bRepeatV; }

  bool isLinear() const { return m_bLinear; }

  // s, t in texels (s = u * width); bilinear or nearest as the texture asks.
  std::uint32_t sample(float s, float t) const {
    if (!m_bLinear) return texel(floorToInt(std::clamp(s, -kFar, kFar)), floorToInt(std::clamp(t, -kFar, kFar)));
    return sampleLevel(levelAt(t), s);
  }
  std::uint32_t texel(int x, int y) const { return m_Texels[static_cast<std::size_t>(wrapY(y)) * m_Width + wrapX(x)]; }

  // Bilinear sampling along a level line (one t, as along a row of an upright
  // picture): the two texel rows and the weight between them are found once,
  // then sampleLevel(level, s) is sample(s, t) to the bit.
  struct Level {
    const std::uint32_t* top;
    const std::uint32_t* bottom;
    std::uint32_t down;  // the bottom row's weight, of 256
  };
  Level levelAt(float t) const {
    // Texel centres sit at half coordinates.
    const float fy = std::clamp(t, -kFar, kFar) - 0.5f;
    const int y0 = floorToInt(fy);
    return {rowAt(wrapY(y0)), rowAt(wrapY(y0 + 1)), static_cast<std::uint32_t>((fy - static_cast<float>(y0)) * 256.0f)};
  }
  [[gnu::always_inline]] std::uint32_t sampleLevel(const Level& level, float s) const {
    const float fx = std::clamp(s, -kFar, kFar) - 0.5f;
    const int x0 = floorToInt(fx);
    const auto across = static_cast<std::uint32_t>((fx - static_cast<float>(x0)) * 256.0f);
    const int left = wrapX(x0), right = wrapX(x0 + 1);
    const std::uint32_t topLeft = level.top[left], topRight = level.top[right];
    const std::uint32_t bottomLeft = level.bottom[left], bottomRight = level.bottom[right];
    // Clear all round (the empty parts of a picture): nothing to blend.
    if ((topLeft | topRight | bottomLeft | bottomRight) == 0) return 0;
    return mix(mix(topLeft, topRight, across), mix(bottomLeft, bottomRight, across), level.down);
  }

  // Whether every texel that sample(s, t) can read at this t, whatever s,
  // is opaque: a level line through the solid part of a picture (the
  // forest's lower half) hides whatever lies behind it.
  bool opaqueAlongLevel(float t) const {
    const float clamped = std::clamp(t, -kFar, kFar);
    if (!m_bLinear) return m_OpaqueRows[static_cast<std::size_t>(wrapY(floorToInt(clamped)))] != 0;
    const int y0 = floorToInt(clamped - 0.5f);
    return m_OpaqueRows[static_cast<std::size_t>(wrapY(y0))] != 0 &&
           m_OpaqueRows[static_cast<std::size_t>(wrapY(y0 + 1))] != 0;
  }
  // Whether any texel row is opaque from end to end (most pictures have none).
  bool hasOpaqueRow() const { return m_bHasOpaqueRow; }

  int lastUsed = 0;  // when the owner last drew with it, in the owner's count

 private:
  static constexpr float kFar = SpanLimits::kFarOutside;

  // Two packed texels blended by weight/256 of the second, two channels at once.
  static std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
    const std::uint32_t greenAlpha = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
    return redBlue | greenAlpha;
  }
  // Most coordinates fall inside the picture: only the others are wrapped
  // or clamped (a division, for a repeating picture).
  int wrapX(int x) const { return static_cast<unsigned>(x) < static_cast<unsigned>(m_Width) ? x : wrappedX(x); }
  int wrapY(int y) const { return static_cast<unsigned>(y) < static_cast<unsigned>(m_Height) ? y : wrappedY(y); }
  int wrappedX(int x) const;
  int wrappedY(int y) const;
  void findOpaqueRows();
  const std::uint32_t* rowAt(int y) const { return &m_Texels[static_cast<std::size_t>(y) * m_Width]; }

  int m_Width = 0;
  int m_Height = 0;
  bool m_bLinear = true;
  bool m_bRepeatU = false;
  bool m_bRepeatV = false;
  std::vector<std::uint32_t> m_Texels;
  std::vector<std::uint8_t> m_OpaqueRows;  // 1 where every texel of the row is opaque
  bool m_bHasOpaqueRow = false;
  std::uint64_t m_Version = 0;
};

}  // namespace engine
