/*
 * Hands out shared textures by asset path and scale from one process-wide store. A load looks in
 * memory first, then among the keys known to have failed, and only then reads the disk; an SVG
 * drawing is sought among the rasterisations of earlier launches before it is drawn anew, at once
 * or on worker threads. In the background case the caller holds a clear texture that gets its
 * pixels only when deliverDrawings() runs. The screen, the folder and the background mode are read
 * at the moment of a load, so changing them leaves textures already loaded as they are.
 */
#include "engine/render/TextureCache.h"

#include <map>
#include <set>

#include "engine/platform/AssetsFolder.h"
#include "engine/core/Log.h"
#include "engine/render/internal/BandWorkers.h"
#include "engine/render/internal/DrawingCache.h"
#include "engine/render/internal/DrawingWorkers.h"
#include "engine/render/internal/TextureFiles.h"

namespace engine {
namespace {

// All the cores but the game's own: at a scene's start the drawing threads are idle.
int drawingThreadsForThisMachine() { return std::max(1, BandWorkers::helpersForThisMachine()); }

std::optional<DrawingCache> drawingCacheIn(const std::optional<std::filesystem::path>& folder) {
  if (!folder) return std::nullopt;
  return DrawingCache(*folder);
}

struct Cache {
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> unreadable;  // tried once and failed: not tried (nor logged) again
  std::optional<DrawingCache> kept = drawingCacheIn(DrawingCache::defaultFolder());
  bool bInBackground = false;
  Screen drawnFor;
  std::unique_ptr<DrawingWorkers> workers;  // made at the first drawing rasterised in the background

  DrawingWorkers& drawingWorkers() {
    if (!workers) workers = std::make_unique<DrawingWorkers>(drawingThreadsForThisMachine());
    return *workers;
  }
};

// Made at the first call, which is also when the default folder for kept drawings is looked up.
Cache& cache() {
  static Cache instance;
  return instance;
}

// The size is compared first: for a text shorter than the ending the unsigned subtraction would
// wrap round and substr would throw.
bool endsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// A clear texture of the drawing's size, drawn on the workers.
std::shared_ptr<Texture> drawingInBackground(std::string content, const std::string& path, float scale) {
  std::string failure;
  // The size must be settled before any drawing is done, since setPixels() later accepts only as
  // many pixels as the texture was created with.
  const std::optional<RasterSize> size = svgRasterSize(content, path, scale, failure);
  if (!size) {
    Log::error(failure);
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::create(
      size->width, size->height, std::vector<Rgba8>(static_cast<std::size_t>(size->width) * size->height), scale);
  if (texture) cache().drawingWorkers().rasterise(texture, std::move(content), path, scale, cache().kept);
  return texture;
}

// A drawing as kept from an earlier launch, else rasterised (and kept).
std::shared_ptr<Texture> loadDrawing(const std::string& path, float scale) {
  std::string content;
  if (!readDrawingFile(path, content)) return nullptr;
  // The lookup takes the drawing's content as well as its path, which is why the file is read even
  // when a kept copy may exist.
  const std::optional<DrawingCache>& kept = cache().kept;
  if (kept) {
    if (std::shared_ptr<Texture> texture = kept->find(content, scale, path)) return texture;
  }
  if (cache().bInBackground) return drawingInBackground(std::move(content), path, scale);
  std::string failure;
  std::optional<RasterisedDrawing> drawing = rasteriseSvgPixels(content, path, scale, failure);
  if (!drawing) {
    Log::error(failure);
    return nullptr;
  }
  // This has to come before the pixels are moved into the texture below. A failure to keep them is
  // only a warning: the drawing itself is good and is still returned.
  if (kept && !kept->keep(content, scale, drawing->width, drawing->height, drawing->pixelScale, drawing->pixels, failure)) {
    Log::warning(failure);
  }
  std::shared_ptr<Texture> texture =
      Texture::create(drawing->width, drawing->height, std::move(drawing->pixels), drawing->pixelScale);
  if (texture) texture->markTransparentPixelsBled();
  return texture;
}

}  // namespace

std::string TextureCache::resolvePath(std::string_view assetPath) {
  if (!assetPath.empty() && assetPath.front() == '/') return std::string(assetPath);
  return (assetsFolder() / assetPath).string();
}

std::shared_ptr<Texture> TextureCache::load(std::string_view assetPath) {
  return load(assetPath, cache().drawnFor.pixelScale);
}

std::shared_ptr<Texture> TextureCache::load(std::string_view assetPath, float svgScale) {
  Cache& textures = cache();
  const bool drawing = endsWith(assetPath, ".svg");
  // A drawing is rasterised for a scale, so the scale is part of its name here.
  const float scale = drawing ? svgScale : 1.0f;
  const std::string key = std::string(assetPath) + "@" + std::to_string(scale);
  if (const auto found = textures.textures.find(key); found != textures.textures.end()) return found->second;
  if (textures.unreadable.contains(key)) return nullptr;
  const std::string path = resolvePath(assetPath);
  std::shared_ptr<Texture> texture = drawing ? loadDrawing(path, scale) : loadPictureTexture(path);
  if (!texture) {
    textures.unreadable.insert(key);
    return nullptr;
  }
  textures.textures.emplace(key, texture);
  return texture;
}

void TextureCache::keepDrawingsIn(std::optional<std::filesystem::path> folder) {
  cache().kept = drawingCacheIn(folder);
}

void TextureCache::drawFor(const Screen& screen) { cache().drawnFor = screen; }
const Screen& TextureCache::screenDrawnFor() { return cache().drawnFor; }

void TextureCache::rasteriseInBackground(bool inBackground) { cache().bInBackground = inBackground; }
bool TextureCache::rasterisesInBackground() { return cache().bInBackground; }

std::size_t TextureCache::deliverDrawings(bool bWaitForAll) {
  if (!cache().workers) return 0;
  std::vector<DrawingWorkers::Finished> delivered = cache().workers->takeFinished(bWaitForAll);
  for (DrawingWorkers::Finished& finished : delivered) {
    // The texture of a failed drawing stays clear, and load() goes on handing it out, since it was
    // stored when the job was given to the workers.
    if (!finished.drawing) {
      Log::error(finished.failure);
      continue;
    }
    if (!finished.failure.empty()) Log::warning(finished.failure);
    // The mark must follow setPixels(), as new pixels count as not bled.
    if (finished.texture->setPixels(std::move(finished.drawing->pixels))) finished.texture->markTransparentPixelsBled();
  }
  return delivered.size();
}

void TextureCache::clear() {
  // Waiting first lets textures still held by their users get their pixels before the store
  // forgets them.
  deliverDrawings(true);
  cache().textures.clear();
  cache().unreadable.clear();
}

}  // namespace engine
