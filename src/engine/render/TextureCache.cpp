/*
 * Loads textures by path and shares one copy among all who ask for the same key. load() looks
 * among the loaded textures, then among the known failures, and only then reads the file,
 * recording the outcome either way. The cache holds a reference of its own, so a texture stays
 * loaded until clear() even when nobody shows it.
 */
#include "engine/render/TextureCache.h"

#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/render/internal/TextureFiles.h"

namespace engine {
namespace {

struct Cache {
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> unreadable;  // tried once and failed: not tried (nor logged) again
};

Cache& cache() {
  static Cache instance;
  return instance;
}

bool endsWith(std::string_view text, std::string_view ending) {
  // The length is compared first because the unsigned subtraction would wrap for a shorter text.
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

float currentPixelScale() {
  Engine* engine = Engine::current();
  return engine ? engine->screen().pixelScale : 1.0f;
}

}  // namespace

std::string TextureCache::resolvePath(std::string_view assetPath) {
  if (!assetPath.empty() && assetPath.front() == '/') return std::string(assetPath);
  return (assetsFolder() / assetPath).string();
}

std::shared_ptr<Texture> TextureCache::load(std::string_view assetPath) {
  return load(assetPath, currentPixelScale());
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
  std::shared_ptr<Texture> texture = drawing ? loadSvgTexture(path, scale) : loadPictureTexture(path);
  if (!texture) {
    textures.unreadable.insert(key);
    return nullptr;
  }
  textures.textures.emplace(key, texture);
  return texture;
}

// Failures are forgotten too, so a file that could not be read gets another try.
void TextureCache::clear() {
  cache().textures.clear();
  cache().unreadable.clear();
}

}  // namespace engine
