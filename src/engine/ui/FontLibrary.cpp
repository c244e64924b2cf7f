#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/internal/TextureFiles.h"
#include "engine/ui/FontSearch.h"

namespace engine {
namespace {

// Metrics are read at this size and scaled: large enough that rounding to
// whole pixels does not show in the layout.
constexpr int kMeasureSize = 128;
// Glyphs are never drawn smaller than this, nor absurdly large.
constexpr int kSmallestPixelSize = 4;
constexpr int kLargestPixelSize = 512;
// A font file past this is not a font (the largest, with every script, are some tens of MB).
constexpr std::size_t kMaxFontFileBytes = std::size_t{128} << 20;

// Used when the system has no usable font: text then takes roughly the room
// it would, and is simply not drawn.
class EstimatedMetrics : public FontMetrics {
 public:
  float width(std::string_view utf8) const override {
    float codePoints = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte "é" counts once
    // and measures 0.55.
    for (unsigned char c : utf8) codePoints += (c & 0xC0) != 0x80;
    return 0.55f * codePoints;
  }
  float ascent() const override { return 0.8f; }
  float descent() const override { return 0.2f; }
  float lineSpacing() const override { return 1.2f; }
};

class TtfMetrics : public FontMetrics {
 public:
  // Borrows the font; Fonts owns and closes it. Results are shares of the font size: 64 pixels
  // measured at 128 give 0.5.
  explicit TtfMetrics(TTF_Font* font) : m_Font(font) {}
  float width(std::string_view utf8) const override {
    if (utf8.empty()) return 0;
    int width = 0, height = 0;
    // The copy supplies the terminating zero that SDL_ttf needs and a string_view need not have.
    if (TTF_SizeUTF8(m_Font, std::string(utf8).c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width) / kMeasureSize;
  }
  float ascent() const override { return static_cast<float>(TTF_FontAscent(m_Font)) / kMeasureSize; }
  // SDL_ttf gives the descent as a negative offset below the baseline; the sign is turned to match
  // the positive 0.2 of the estimate.
  float descent() const override { return static_cast<float>(-TTF_FontDescent(m_Font)) / kMeasureSize; }
  float lineSpacing() const override { return static_cast<float>(TTF_FontLineSkip(m_Font)) / kMeasureSize; }

 private:
  TTF_Font* m_Font;
};

}  // namespace

struct FontLibrary::Fonts {
  std::optional<std::filesystem::path> file;
  // The file's bytes, read once through the one reader of regular files;
  // SDL_ttf reads every size from them as long as the fonts live.
  std::string bytes;
  std::map<int, TTF_Font*> bySize;
  // Starts with the estimate, so there are metrics to hand out even if opening fails.
  std::unique_ptr<FontMetrics> metrics = std::make_unique<EstimatedMetrics>();

  bool readFile() {
    std::string why = "there is no such file";
    if (readRegularFile(*file, bytes, kMaxFontFileBytes, why) == FileRead::Read) return true;
    Log::error("[Font] cannot read " + file->string() + ": " + why);
    file.reset();
    return false;
  }

  TTF_Font* atSize(int pixelSize) {
    if (!file || (bytes.empty() && !readFile())) return nullptr;
    auto found = bySize.find(pixelSize);
    if (found != bySize.end()) return found->second;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (!font) {
      Log::error("[Font] cannot open " + file->string() + ": " + TTF_GetError());
      file.reset();
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    bySize.emplace(pixelSize, font);
    return font;
  }

  void openMetrics() {
    if (TTF_Font* measuring = atSize(kMeasureSize)) {
      metrics = std::make_unique<TtfMetrics>(measuring);
      Log::info("[Font] interface text in " + file->string());
    }
  }

  ~Fonts() {
    for (auto& [size, font] : bySize) TTF_CloseFont(font);
  }
};

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() : m_Body(std::make_unique<Fonts>()), m_Display(std::make_unique<Fonts>()) {}

FontLibrary::~FontLibrary() {
  // Both faces must close their fonts before TTF_Quit shuts the library down.
  m_Body.reset();
  m_Display.reset();
  if (m_bTtfStarted) TTF_Quit();
}

void FontLibrary::openOnce() {
  if (m_bOpened) return;
  m_bOpened = true;
  const std::optional<FoundFont> regular = findFont(FontSearch::regular());
  const std::optional<FoundFont> bold = findFont(FontSearch::bold());
  if (!regular && !bold) {
    Log::warning("[Font] no interface font found (install fonts-comfortaa); text is measured but not drawn");
    return;
  }
  // A weight that is missing borrows the other, so the text stays in one family.
  const FoundFont& body = regular ? *regular : *bold;
  const FoundFont& display = bold ? *bold : *regular;
  if (body.bFallback || display.bFallback) {
    Log::warning("[Font] Comfortaa is not installed (fonts-comfortaa); the interface falls back to " +
                 body.file.filename().string() + " and " + display.file.filename().string());
  }
  if (TTF_Init() != 0) {
    Log::error(std::string("[Font] SDL_ttf does not start: ") + TTF_GetError());
    return;
  }
  m_bTtfStarted = true;
  m_Body->file = body.file;
  m_Display->file = display.file;
  m_Body->openMetrics();
  m_Display->openMetrics();
}

const std::optional<std::filesystem::path>& FontLibrary::fontFile(FontFace face) {
  openOnce();
  return fonts(face).file;
}

const FontMetrics& FontLibrary::metrics(FontFace face) {
  openOnce();
  return *fonts(face).metrics;
}

RasterizedText FontLibrary::rasterize(std::string_view text, int pixelSize, FontFace face) {
  openOnce();
  // Catches empty text as well as text of spaces alone; neither has anything to draw.
  if (text.find_first_not_of(' ') == std::string_view::npos) return {};
  // The size is clamped, so a request for 900 is drawn at 512 and the texture comes out smaller
  // than asked.
  TTF_Font* font = fonts(face).atSize(std::clamp(pixelSize, kSmallestPixelSize, kLargestPixelSize));
  if (!font) return {};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    Log::warning(std::string("[Font] cannot draw a text: ") + TTF_GetError());
    return {};
  }
  const int width = rendered->w, height = rendered->h;
  std::vector<Rgba8> pixels = pixelsOfSurface(*rendered);
  // Freed before the check below, so the surface is released whether or not the conversion worked.
  SDL_FreeSurface(rendered);
  if (pixels.empty()) {
    Log::warning(std::string("[Font] cannot convert a drawn text: ") + SDL_GetError());
    return {};
  }
  // This ascent is in pixels at the clamped size, unlike the share of the font size that metrics
  // gives.
  return {Texture::create(width, height, std::move(pixels)), TTF_FontAscent(font)};
}

}  // namespace engine
