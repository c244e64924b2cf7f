#pragma once

#include <cstdint>
#include <vector>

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

  // s, t in texels (s = u * width); bilinear or nearest as the texture asks.
  std::uint32_t sample(float s, float t) const;
  std::uint32_t texel(int x, int y) const { return m_Texels[static_cast<std::size_t>(wrapY(y)) * m_Width + wrapX(x)]; }

  int lastUsed = 0;  // when the owner last drew with it, in the owner's count

 private:
  int wrapX(int x) const;
  int wrapY(int y) const;

  int m_Width = 0;
  int m_Height = 0;
  bool m_bLinear = true;
  bool m_bRepeatU = false;
  bool m_bRepeatV = false;
  std::vector<std::uint32_t> m_Texels;
  std::uint64_t m_Version = 0;
};

}  // namespace engine
