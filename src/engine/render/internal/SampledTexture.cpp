/*
 * Keeps a premultiplied copy of a texture's pixels for the sampling code in the header, and
 * remakes it only when the version or size differs. The same pass marks the rows that are opaque
 * throughout. The wrapping functions here serve the coordinates that fall outside the picture.
 */
#include "engine/render/internal/SampledTexture.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

std::uint32_t premultiplied(Rgba8 p) {
  auto scaled = [&](std::uint8_t channel) {
    // Divides by 255 with rounding, in integers: channel 255 at alpha 128 gives x = 32768, then
    // (32768 + 128) >> 8 = 128.
    const int x = channel * p.a + 128;
    return static_cast<std::uint32_t>((x + (x >> 8)) >> 8);
  };
  return scaled(p.r) | scaled(p.g) << 8 | scaled(p.b) << 16 | static_cast<std::uint32_t>(p.a) << 24;
}

int wrapAround(int value, int size) {
  // The remainder takes the sign of value: -1 in a size of 4 gives -1, moved up to 3. Size must
  // not be zero.
  const int wrapped = value % size;
  return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

void SampledTexture::update(const Texture& texture) {
  m_bLinear = texture.filter() == TextureFilter::Linear;
  m_bRepeatU = texture.wrapU() == TextureWrap::Repeat;
  m_bRepeatV = texture.wrapV() == TextureWrap::Repeat;
  // Filter and wrap are already taken above, so a change to them alone needs no new copy.
  if (m_Version == texture.version() && m_Width == texture.width() && m_Height == texture.height()) return;
  m_Width = texture.width();
  m_Height = texture.height();
  m_Version = texture.version();
  m_Texels.resize(texture.pixels().size());
  std::transform(texture.pixels().begin(), texture.pixels().end(), m_Texels.begin(), premultiplied);
  findOpaqueRows();
}

void SampledTexture::findOpaqueRows() {
  m_OpaqueRows.assign(static_cast<std::size_t>(m_Height), 0);
  m_bHasOpaqueRow = false;
  const auto opaque = [](std::uint32_t texel) { return (texel >> 24) == 0xFF; };
  for (int y = 0; y < m_Height; ++y) {
    const std::uint32_t* row = rowAt(y);
    const bool whole = std::all_of(row, row + m_Width, opaque);
    m_OpaqueRows[static_cast<std::size_t>(y)] = whole ? 1 : 0;
    m_bHasOpaqueRow = m_bHasOpaqueRow || whole;
  }
}

int SampledTexture::wrappedX(int x) const {
  return m_bRepeatU ? wrapAround(x, m_Width) : std::clamp(x, 0, m_Width - 1);
}
int SampledTexture::wrappedY(int y) const {
  return m_bRepeatV ? wrapAround(y, m_Height) : std::clamp(y, 0, m_Height - 1);
}

}  // namespace engine
