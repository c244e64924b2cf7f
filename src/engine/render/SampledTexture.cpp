/*
 * Keeps a texture's pixels as packed, premultiplied texels and samples them, nearest or blended
 * from four neighbours. update() must run before sample(), which relies on the size, texels and
 * modes it copied.
 */
#include "engine/render/SampledTexture.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/internal/SpanLimits.h"

namespace engine {
namespace {

// Adding 128 and folding in the high byte divides by 255 with rounding, without a division:
// channel 255 at alpha 128 gives 128. A clear pixel packs to 0 whatever its colour, so it adds no
// tint when blended.
std::uint32_t premultiplied(Rgba8 p) {
  auto scaled = [&](std::uint8_t channel) {
    const int x = channel * p.a + 128;
    return static_cast<std::uint32_t>((x + (x >> 8)) >> 8);
  };
  return scaled(p.r) | scaled(p.g) << 8 | scaled(p.b) << 16 | static_cast<std::uint32_t>(p.a) << 24;
}

// Two packed texels blended by weight/256 of the second, two channels at once.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // The weights sum to 256, so a channel reaches at most 255 * 256 = 65280 and stays within its 16
  // bits. Green and alpha end up in their final place and need no shift back.
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const std::uint32_t greenAlpha = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return redBlue | greenAlpha;
}

int wrapAround(int value, int size) {
  // The remainder takes the sign of value: -1 in a size of 4 gives -1, then 3.
  const int wrapped = value % size;
  return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

void SampledTexture::update(const Texture& texture) {
  // Read ahead of the early return, so the modes are current even when the texels are kept.
  m_bLinear = texture.filter() == TextureFilter::Linear;
  m_bRepeatU = texture.wrapU() == TextureWrap::Repeat;
  m_bRepeatV = texture.wrapV() == TextureWrap::Repeat;
  if (m_Version == texture.version() && m_Width == texture.width() && m_Height == texture.height()) return;
  m_Width = texture.width();
  m_Height = texture.height();
  m_Version = texture.version();
  m_Texels.resize(texture.pixels().size());
  std::transform(texture.pixels().begin(), texture.pixels().end(), m_Texels.begin(), premultiplied);
}

int SampledTexture::wrapX(int x) const { return m_bRepeatU ? wrapAround(x, m_Width) : std::clamp(x, 0, m_Width - 1); }
int SampledTexture::wrapY(int y) const { return m_bRepeatV ? wrapAround(y, m_Height) : std::clamp(y, 0, m_Height - 1); }

std::uint32_t SampledTexture::sample(float s, float t) const {
  constexpr float kFar = SpanLimits::kFarOutside;
  // Limited before the conversion to int, which is undefined for values an int cannot hold.
  s = std::clamp(s, -kFar, kFar);
  t = std::clamp(t, -kFar, kFar);
  if (!m_bLinear) return texel(floorToInt(s), floorToInt(t));
  // Texel centres sit at half coordinates.
  const float fx = s - 0.5f;
  const float fy = t - 0.5f;
  const int x0 = floorToInt(fx);
  const int y0 = floorToInt(fy);
  // The fraction becomes a weight from 0 to 255: s = 3.25 gives fx = 2.75, column 2 and weight
  // 192, so three quarters come from column 3.
  const auto wx = static_cast<std::uint32_t>((fx - static_cast<float>(x0)) * 256.0f);
  const auto wy = static_cast<std::uint32_t>((fy - static_cast<float>(y0)) * 256.0f);
  // Each of the two columns and rows wrapped once.
  const int left = wrapX(x0), right = wrapX(x0 + 1);
  const std::uint32_t* top = &m_Texels[static_cast<std::size_t>(wrapY(y0)) * m_Width];
  const std::uint32_t* bottom = &m_Texels[static_cast<std::size_t>(wrapY(y0 + 1)) * m_Width];
  const std::uint32_t topLeft = top[left], topRight = top[right];
  const std::uint32_t bottomLeft = bottom[left], bottomRight = bottom[right];
  // Clear all round (the empty parts of a picture): nothing to blend.
  if ((topLeft | topRight | bottomLeft | bottomRight) == 0) return 0;
  return mix(mix(topLeft, topRight, wx), mix(bottomLeft, bottomRight, wx), wy);
}

}  // namespace engine
