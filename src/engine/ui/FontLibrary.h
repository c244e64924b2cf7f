#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A run of text drawn into a texture: white glyphs on transparent pixels (a
// label tints them), and how far the texture's top stands above the baseline.
struct RasterizedText {
  std::shared_ptr<Texture> texture;
  int ascentPixels = 0;
};

// The interface font, found once at run time (FontSearch::system()) and
// opened through SDL_ttf at the sizes labels ask for. Layout needs only the
// metrics, which exist even when no font file does (an even-width estimate),
// so labels measure themselves in tests and headless runs alike.
class FontLibrary {
 public:
  static FontLibrary& shared();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font file in use; none when no font was found.
  const std::optional<std::filesystem::path>& fontFile();
  const FontMetrics& metrics();
  // Null texture for text with nothing to draw, or without a font file.
  RasterizedText rasterize(std::string_view text, int pixelSize);

 private:
  struct Fonts;

  void openOnce();

  std::unique_ptr<Fonts> m_Fonts;
  bool m_bOpened = false;
};

}  // namespace engine
