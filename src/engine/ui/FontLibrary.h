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

// The two weights of the one family the interface writes in (see
// FontSearch): the body's regular weight for running text, the display's bold
// for titles, buttons and big numbers.
enum class FontFace { Body, Display };

// A run of text drawn into a texture: white glyphs on transparent pixels (a
// label tints them), and how far the texture's top stands above the baseline.
struct RasterizedText {
  std::shared_ptr<Texture> texture;
  int ascentPixels = 0;
};

// The interface fonts, found once at run time (FontSearch::regular() for the
// body, FontSearch::bold() for the display face) and opened through SDL_ttf
// at the sizes labels ask for. Layout needs only the metrics, which exist
// even when no font file does (an even-width estimate), so labels measure
// themselves in tests and headless runs alike.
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
