#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// One pixel as it lies in memory: red, green, blue, alpha bytes, with
// straight (not premultiplied) alpha.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

enum class TextureFilter { Nearest, Linear };
// Repeat matters for strips that run along the hills: their texture
// coordinates grow without bound and the picture tiles.
enum class TextureWrap { Clamp, Repeat };

// A picture shared by the sprites and materials that show it. The pixels stay
// on the CPU (so headless runs and tests can read them); each drawing back end
// uploads its own copy the first time it draws the texture and again whenever
// the pixels change (version()).
//
// Texture coordinates run from (0, 0) at the top-left of the picture to (1, 1)
// at its bottom-right: v grows downwards, as the picture's rows do.
class Texture {
 public:
  // Null, with an error logged, when the pixel count does not match the size.
  static std::shared_ptr<Texture> create(int width, int height, std::vector<Rgba8> pixels,
                                         float pixelScale = 1.0f);
  // One colour all over, for placeholders and tests.
  static std::shared_ptr<Texture> filled(int width, int height, Rgba8 colour);

  Texture(int width, int height, std::vector<Rgba8> pixels, float pixelScale);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  // Texture pixels per pixel the artist drew: 2 for an SVG rasterised for a
  // display with two pixels to the point, 1 for generated pictures and PNGs.
  float pixelScale() const { return m_PixelScale; }
  const std::vector<Rgba8>& pixels() const { return m_Pixels; }
  Rgba8 pixel(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }

  // Replaces the pixels (same count as before, else an error and no change):
  // text and generated pictures change this way, and back ends upload again.
  bool setPixels(std::vector<Rgba8> pixels);
  // Whether every fully transparent pixel already carries its opaque
  // neighbours' colour (bleedColourIntoTransparentPixels), as the pictures
  // from files do: a back end that filters with straight alpha bleeds only
  // the textures that are not. New pixels count as not bled.
  bool transparentPixelsBled() const { return m_bTransparentPixelsBled; }
  void markTransparentPixelsBled() { m_bTransparentPixelsBled = true; }
  std::uint64_t version() const { return m_Version; }
  // Unique for the life of the process: back ends key their copies by it.
  std::uint64_t id() const { return m_Id; }

  TextureFilter filter() const { return m_Filter; }
  void setFilter(TextureFilter filter) { m_Filter = filter; }
  // How coordinates beyond [0, 1] read, across (u) and down (v) the picture.
  // A strip along the hills repeats across only: repeating down too would
  // filter its top row into its bottom edge.
  TextureWrap wrapU() const { return m_WrapU; }
  TextureWrap wrapV() const { return m_WrapV; }
  void setWrap(TextureWrap wrap) { m_WrapU = m_WrapV = wrap; }
  void setWrapU(TextureWrap wrap) { m_WrapU = wrap; }
  void setWrapV(TextureWrap wrap) { m_WrapV = wrap; }

 private:
  int m_Width;
  int m_Height;
  float m_PixelScale;
  std::vector<Rgba8> m_Pixels;
  std::uint64_t m_Version = 1;
  std::uint64_t m_Id;
  bool m_bTransparentPixelsBled = false;
  TextureFilter m_Filter = TextureFilter::Linear;
  TextureWrap m_WrapU = TextureWrap::Clamp;
  TextureWrap m_WrapV = TextureWrap::Clamp;
};

}  // namespace engine
