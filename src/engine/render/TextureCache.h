#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Textures by asset path, loaded once. A path is taken relative to the assets
// folder unless it is absolute; ".svg" files are rasterised at the screen's
// pixel scale of the running engine (1 without one), others read as pictures.
class TextureCache {
 public:
  // Null (and an error, logged once per path) when the file cannot be read.
  static std::shared_ptr<Texture> load(std::string_view assetPath);
  // A drawing rasterised at a scale of the caller's (the interface draws its
  // pictures at the canvas's scale, so they stay sharp on large screens).
  static std::shared_ptr<Texture> load(std::string_view assetPath, float svgScale);
  static std::string resolvePath(std::string_view assetPath);
  // Forgets every texture (those still in use live on with their users).
  static void clear();
};

}  // namespace engine
