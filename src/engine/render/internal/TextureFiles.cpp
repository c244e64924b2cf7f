#include "engine/render/internal/TextureFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

// Far beyond any picture the game shows (a 4096x4096 PNG is some tens of MB at most).
constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;

// Owners for the C libraries' objects, so every early return frees them.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct GObjectDeleter {
  void operator()(void* object) const { g_object_unref(object); }
};

// Cairo's ARGB32 is premultiplied, one native-endian word per pixel.
std::vector<Rgba8> straightPixelsOfCairo(cairo_surface_t* surface, int width, int height) {
  std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * height);
  // Cairo may still hold pending drawing; the flush completes it before the memory is read
  // directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows are found by the stride, which Cairo chooses and which may be longer than width * 4
    // bytes.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t word = row[x];
      const auto alpha = static_cast<std::uint8_t>(word >> 24);
      auto unpremultiply = [alpha](std::uint32_t channel) {
        // Adding alpha / 2 rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. Alpha 0 is answered first because it would divide by zero, and the cap at 255
        // keeps a channel larger than its alpha from wrapping round in the byte.
        return alpha == 0 ? std::uint8_t{0}
                          : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
      };
      pixels[static_cast<std::size_t>(y) * width + x] = {unpremultiply((word >> 16) & 0xFF),
                                                         unpremultiply((word >> 8) & 0xFF), unpremultiply(word & 0xFF),
                                                         alpha};
    }
  }
  return pixels;
}

// A picture from a file, its transparent pixels bled once here so that no
// back end need do it again.
std::shared_ptr<Texture> bledTexture(int width, int height, std::vector<Rgba8> pixels, float pixelScale = 1.0f) {
  bleedColourIntoTransparentPixels(pixels, width, height);
  std::shared_ptr<Texture> texture = Texture::create(width, height, std::move(pixels), pixelScale);
  if (texture) texture->markTransparentPixelsBled();
  return texture;
}

// The drawing's own size: its width and height, else its viewBox's.
bool svgSizeInPixels(RsvgHandle* handle, double& width, double& height) {
  // This call fails when the size cannot be worked out in pixels alone, for example when it is
  // given in percentages; the viewBox then supplies the size.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) return true;
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength lengthWidth, lengthHeight;
  RsvgRectangle viewBox;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight, &hasViewBox,
                                       &viewBox);
  width = viewBox.width;
  height = viewBox.height;
  return hasViewBox && width > 0 && height > 0;
}

}  // namespace

void bleedColourIntoTransparentPixels(std::vector<Rgba8>& pixels, int width, int height) {
  // Rings of transparent pixels take the average colour of their already
  // coloured neighbours, one ring per pass. Linear filtering reads at most a
  // texel past a picture's edge, so two rings are enough, and the wide empty
  // margins of the drawings stay as they are: black, and never seen.
  constexpr int kRings = 2;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return;
  const auto w = static_cast<std::size_t>(width);
  std::vector<std::uint8_t> coloured(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) coloured[i] = pixels[i].a > 0 ? 1 : 0;
  std::vector<std::uint8_t> besideColoured(pixels.size());
  std::vector<std::uint8_t> acrossRow(w);
  std::vector<std::size_t> ring;
  for (int pass = 0; pass < kRings; ++pass) {
    // Whether a coloured pixel lies in each pixel's 3x3 block: across each
    // row first, then down the rows.
    for (int y = 0; y < height; ++y) {
      std::uint8_t* out = &besideColoured[y * w];
      std::fill(out, out + w, std::uint8_t{0});
      for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
        const std::uint8_t* row = &coloured[ny * w];
        for (std::size_t x = 0; x < w; ++x) {
          acrossRow[x] = row[x] | (x > 0 ? row[x - 1] : 0) | (x + 1 < w ? row[x + 1] : 0);
        }
        for (std::size_t x = 0; x < w; ++x) out[x] |= acrossRow[x];
      }
    }
    ring.clear();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (besideColoured[i] && !coloured[i]) ring.push_back(i);
    }
    if (ring.empty()) return;
    for (std::size_t index : ring) {
      const int x = static_cast<int>(index % w), y = static_cast<int>(index / w);
      int r = 0, g = 0, b = 0, count = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
          const std::size_t neighbour = ny * w + nx;
          if (!coloured[neighbour]) continue;
          r += pixels[neighbour].r;
          g += pixels[neighbour].g;
          b += pixels[neighbour].b;
          ++count;
        }
      }
      pixels[index] = {static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                       static_cast<std::uint8_t>(b / count), 0};
    }
    // The ring's colours count only for the next ring, not for each other.
    for (std::size_t index : ring) coloured[index] = 1;
  }
}

std::vector<Rgba8> pixelsOfSurface(SDL_Surface& surface) {
  // RGBA32 names the byte order in memory, R first on any machine, which lets whole rows be copied
  // straight into Rgba8.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  // An empty result stands for failure; loadPictureTexture tests for it and logs SDL's message.
  if (!rgba) return {};
  std::vector<Rgba8> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    // Copies row by row because the surface's pitch may include padding, while the vector's rows
    // follow each other directly.
    std::memcpy(&pixels[static_cast<std::size_t>(y) * rgba->w], row, static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba.get());
  return pixels;
}

std::shared_ptr<Texture> decodePictureTexture(std::string_view bytes, std::string& error) {
  SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  std::vector<Rgba8> pixels = loaded ? pixelsOfSurface(*loaded) : std::vector<Rgba8>();
  if (pixels.empty()) {
    error = loaded ? SDL_GetError() : IMG_GetError();
    return nullptr;
  }
  return bledTexture(loaded->w, loaded->h, std::move(pixels));
}

std::shared_ptr<Texture> loadPictureTexture(const std::string& path) {
  std::string content;
  std::string why = "there is no such file";
  if (readRegularFile(path, content, kMaxPictureFileBytes, why) != FileRead::Read) {
    Log::error(format("Cannot read the picture \"{0}\": {1}", path, why));
    return nullptr;
  }
  // SDL_image reads the bytes in hand: nothing but the one reader of regular files opens the file.
  std::shared_ptr<Texture> texture = decodePictureTexture(content, why);
  if (!texture) Log::error(format("Cannot read the picture \"{0}\": {1}", path, why));
  return texture;
}

bool readDrawingFile(const std::string& path, std::string& content) {
  std::string why = "there is no such file";
  if (readRegularFile(path, content, kMaxTextFileBytes, why) == FileRead::Read) return true;
  Log::error(format("Cannot read the drawing \"{0}\": {1}", path, why));
  return false;
}

std::shared_ptr<Texture> loadSvgTexture(const std::string& path, float pixelScale) {
  std::string content;
  if (!readDrawingFile(path, content)) return nullptr;
  return rasteriseSvg(content, path, pixelScale);
}

namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, GObjectDeleter>;

// Read from memory with no file as its base: librsvg then loads nothing a
// drawing names outside itself (an image by its file name would be opened,
// past the one reader of regular files, and could be a named pipe); the
// game's drawings refer only to their own parts (href="#...").
SvgHandle openSvg(std::string_view content, const std::string& path, std::string& failure) {
  GError* error = nullptr;
  std::unique_ptr<GInputStream, GObjectDeleter> stream(
      g_memory_input_stream_new_from_data(content.data(), static_cast<gssize>(content.size()), nullptr));
  SvgHandle handle(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
  if (!handle) {
    failure = format("Cannot read the drawing \"{0}\": {1}", path, error ? error->message : "unknown error");
    if (error) g_error_free(error);
  }
  return handle;
}

struct SvgSize {
  double svgWidth = 0, svgHeight = 0;  // the drawing's own
  int width = 0, height = 0;           // rasterised at the scale asked for
};

std::optional<SvgSize> sizeOf(RsvgHandle* handle, const std::string& path, float pixelScale, std::string& failure) {
  SvgSize size;
  if (!svgSizeInPixels(handle, size.svgWidth, size.svgHeight)) {
    failure = format("The drawing \"{0}\" has no size in pixels (give it a width, a height or a viewBox)", path);
    return std::nullopt;
  }
  size.width = std::max(1, static_cast<int>(std::ceil(size.svgWidth * pixelScale - 1e-3)));
  size.height = std::max(1, static_cast<int>(std::ceil(size.svgHeight * pixelScale - 1e-3)));
  return size;
}

float usableScale(float pixelScale) { return pixelScale > 0 ? pixelScale : 1.0f; }

}  // namespace

std::optional<RasterSize> svgRasterSize(std::string_view content, const std::string& path, float pixelScale,
                                        std::string& failure) {
  const SvgHandle handle = openSvg(content, path, failure);
  if (!handle) return std::nullopt;
  const std::optional<SvgSize> size = sizeOf(handle.get(), path, usableScale(pixelScale), failure);
  if (!size) return std::nullopt;
  return RasterSize{size->width, size->height};
}

std::optional<RasterisedDrawing> rasteriseSvgPixels(std::string_view content, const std::string& path,
                                                    float pixelScale, std::string& failure) {
  pixelScale = usableScale(pixelScale);
  const SvgHandle handle = openSvg(content, path, failure);
  if (!handle) return std::nullopt;
  const std::optional<SvgSize> size = sizeOf(handle.get(), path, pixelScale, failure);
  if (!size) return std::nullopt;
  std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size->width, size->height));
  std::unique_ptr<cairo_t, CairoDeleter> context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, size->svgWidth * pixelScale, size->svgHeight * pixelScale};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    failure = format("Cannot draw \"{0}\": {1}", path, error ? error->message : "unknown error");
    if (error) g_error_free(error);
    return std::nullopt;
  }
  RasterisedDrawing drawing{size->width, size->height, pixelScale,
                            straightPixelsOfCairo(surface.get(), size->width, size->height)};
  bleedColourIntoTransparentPixels(drawing.pixels, drawing.width, drawing.height);
  return drawing;
}

std::shared_ptr<Texture> rasteriseSvg(std::string_view content, const std::string& path, float pixelScale) {
  std::string failure;
  std::optional<RasterisedDrawing> drawing = rasteriseSvgPixels(content, path, pixelScale, failure);
  if (!drawing) {
    Log::error(failure);
    return nullptr;
  }
  std::shared_ptr<Texture> texture =
      Texture::create(drawing->width, drawing->height, std::move(drawing->pixels), drawing->pixelScale);
  if (texture) texture->markTransparentPixelsBled();
  return texture;
}

bool writeSurfacePng(SDL_Surface& surface, const std::string& path, std::string& failure) {
  // A PNG is never much larger than its raw rows (a filter byte a row, and
  // zlib's stored blocks at worst): room for that, and the file is written
  // only once it is encoded whole.
  const std::size_t rawBytes = static_cast<std::size_t>(surface.h) * (static_cast<std::size_t>(surface.w) * 4 + 1);
  std::string encoded(rawBytes + rawBytes / 100 + 4096, '\0');
  SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
  if (memory == nullptr || IMG_SavePNG_RW(&surface, memory, 0) != 0) {
    failure = IMG_GetError();
    if (memory) SDL_RWclose(memory);
    return false;
  }
  encoded.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
  SDL_RWclose(memory);
  return writeWholeFile(path, encoded, failure);
}

bool saveShownFramePng(const ShownFrame& frame, const std::string& path, std::string& failure) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.argb.data()), frame.width,
                                                        frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    failure = SDL_GetError();
    return false;
  }
  return writeSurfacePng(*surface, path, failure);
}

bool saveTexturePng(const Texture& texture, const std::string& path) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(texture.pixels().data()), texture.width(),
                                                        texture.height(), 32, texture.width() * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  std::string failure = SDL_GetError();
  if (!surface || !writeSurfacePng(*surface, path, failure)) {
    Log::error(format("Cannot write the picture \"{0}\": {1}", path, failure));
    return false;
  }
  return true;
}

}  // namespace engine
