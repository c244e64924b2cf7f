/*
 * Resolves picture names to sprites through one process-wide registry. A lookup tries the sprites
 * already held, then the names known to be missing, and only then the assets, so each outcome is
 * remembered and the disk is not asked again. Adding a sprite also clears its name from the
 * missing ones.
 */
#include "engine/ui/InterfaceSprites.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> missing;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

const Sprite* loadFromAssets(std::string_view name) {
  const std::string assetPath = "ui/" + std::string(name) + ".svg";
  // With an error code, a failed file check counts as no file instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(TextureCache::resolvePath(assetPath), error)) return nullptr;
  std::shared_ptr<Texture> texture = TextureCache::load(assetPath, InterfaceSprites::artScale());
  if (!texture) return nullptr;
  auto [placed, added] = registry().sprites.emplace(std::string(name), Sprite::whole(std::move(texture)));
  // Map nodes stay put as other names are added, so the pointer handed out keeps pointing at this
  // entry.
  return &placed->second;
}

}  // namespace

void InterfaceSprites::add(std::string name, Sprite sprite) {
  registry().missing.erase(name);
  registry().sprites.insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* InterfaceSprites::find(std::string_view name) {
  Registry& sprites = registry();
  if (const auto found = sprites.sprites.find(name); found != sprites.sprites.end()) return &found->second;
  if (sprites.missing.contains(name)) return nullptr;
  if (const Sprite* loaded = loadFromAssets(name)) return loaded;
  sprites.missing.emplace(name);
  Log::warning("[Interface] no picture named \"" + std::string(name) + "\"; it is left out");
  return nullptr;
}

Sprite InterfaceSprites::picture(std::string_view name) {
  const Sprite* sprite = find(name);
  return sprite ? *sprite : Sprite{};
}

float InterfaceSprites::artScale() {
  const Screen& screen = TextureCache::screenDrawnFor();
  const float canvasScale = Canvas::scaleFactorFor({static_cast<float>(screen.width), static_cast<float>(screen.height)},
                                                   {1920, 1080}, 0.5f);
  // Rounds up to a half step: a canvas scale of 1.2 doubles to 2.4, rises to 3 and gives 1.5. The
  // result is at least 1.
  return std::max({1.0f, screen.pixelScale, std::ceil(canvasScale * 2) / 2});
}

std::optional<float> InterfaceSprites::aspect(std::string_view name) {
  const Sprite* sprite = find(name);
  // A sprite without height has no ratio, and dividing by it is avoided.
  if (!sprite || sprite->rect().height <= 0) return std::nullopt;
  return sprite->rect().width / sprite->rect().height;
}

}  // namespace engine
