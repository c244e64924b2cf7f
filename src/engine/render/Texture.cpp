/*
 * Creates textures whose pixel count matches their size, and tracks changes to their pixels. Each
 * texture gets its own id, and setPixels() raises the version, so a copy held elsewhere can be
 * matched to its texture and found stale.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint64_t nextTextureId() {
  // Atomic, so textures made on different threads still get different ids; the first is 1.
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

bool sizeMatches(int width, int height, std::size_t pixelCount) {
  // The signs are checked before the casts, which would turn a negative size into a huge one.
  return width > 0 && height > 0 && static_cast<std::size_t>(width) * static_cast<std::size_t>(height) == pixelCount;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Rgba8> pixels, float pixelScale)
    : m_Width(width), m_Height(height), m_PixelScale(pixelScale), m_Pixels(std::move(pixels)), m_Id(nextTextureId()) {}

std::shared_ptr<Texture> Texture::create(int width, int height, std::vector<Rgba8> pixels, float pixelScale) {
  if (!sizeMatches(width, height, pixels.size())) {
    Log::error(format("A texture of {0}x{1} cannot hold {2} pixels", width, height, pixels.size()));
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, std::move(pixels), pixelScale > 0 ? pixelScale : 1.0f);
}

std::shared_ptr<Texture> Texture::filled(int width, int height, Rgba8 colour) {
  // A bad size asks for no pixels, leaving create() to log and refuse it.
  const std::size_t count = width > 0 && height > 0 ? static_cast<std::size_t>(width) * height : 0;
  return create(width, height, std::vector<Rgba8>(count, colour));
}

bool Texture::setPixels(std::vector<Rgba8> pixels) {
  if (pixels.size() != m_Pixels.size()) {
    Log::error(format("A texture of {0}x{1} cannot take {2} pixels", m_Width, m_Height, pixels.size()));
    return false;
  }
  m_Pixels = std::move(pixels);
  // The mark described the old pixels, so the new ones must earn it again.
  m_bTransparentPixelsBled = false;
  ++m_Version;
  return true;
}

}  // namespace engine
