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

// The two faces the interface writes in: the body face for most text, and a
// rounded display face for titles and big numbers (the body face when the
// display face is not installed).
enum class FontFace { Body, Display };

// A run of text drawn into a texture: white glyphs on transparent pixels (a
// label tints them), and how far the texture's top stands above the baseline.
struct RasterizedText {
  std::shared_ptr<Texture> texture;
  int ascentPixels = 0;
};

// The interface fonts, found once at run time (FontSearch::system() for the
// body, FontSearch::display() for titles) and opened through SDL_ttf at the
// sizes labels ask for. Layout needs only the
// metrics, which exist even when no font file does (an even-width estimate),
// so labels measure themselves in tests and headless runs alike.
class FontLibrary {
 public:
  static FontLibrary& shared();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font file in use for a face; none when no font was found.
  const std::optional<std::filesystem::path>& fontFile(FontFace face = FontFace::Body);
  const FontMetrics& metrics(FontFace face = FontFace::Body);
  // Null texture for text with nothing to draw, or without a font file.
  RasterizedText rasterize(std::string_view text, int pixelSize, FontFace face = FontFace::Body);

 private:
  struct Fonts;

  void openOnce();
  Fonts& fonts(FontFace face) { return face == FontFace::Display ? *m_Display : *m_Body; }

  std::unique_ptr<Fonts> m_Body;
  std::unique_ptr<Fonts> m_Display;
  bool m_bOpened = false;
  bool m_bTtfStarted = false;
};

}  // namespace engine
