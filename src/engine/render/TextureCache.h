#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

// Textures by asset path, loaded once. A path is taken relative to the assets
// folder unless it is absolute; ".svg" files are rasterised at the pixel scale
// of the screen drawn for (drawFor), others read as pictures. The textures of
// a process are shared by every engine in it.
// Rasterised drawings are kept on disk between launches (see DrawingCache:
// by default under $XDG_CACHE_HOME/tundrel/drawings).
class TextureCache {
 public:
  // Null (and an error, logged once per path) when the file cannot be read.
  static std::shared_ptr<Texture> load(std::string_view assetPath);
  // A drawing rasterised at a scale of the caller's (the interface draws its
  // pictures at the canvas's scale, so they stay sharp on large screens).
  static std::shared_ptr<Texture> load(std::string_view assetPath, float svgScale);
  static std::string resolvePath(std::string_view assetPath);
  // The screen the pictures are drawn for (its pixel scale, and the
  // interface's art scale); the assembly sets it as it sizes its screen and
  // the render system at each frame, as a window may change display.
  static void drawFor(const Screen& screen);
  static const Screen& screenDrawnFor();
  // Forgets every texture (those still in use live on with their users).
  static void clear();
  // Where rasterised drawings are kept between launches; none rasterises
  // every drawing at every launch.
  static void keepDrawingsIn(std::optional<std::filesystem::path> folder);

  // On, a drawing not kept on disk is rasterised on worker threads, several
  // at once: load() gives at once a clear texture of the drawing's size,
  // whose pixels come with a later deliverDrawings() (the render system
  // calls it before each frame), so a scene's first frames show while its
  // drawings are drawn. Off (the default, for tools and tests), load()
  // rasterises before it returns.
  static void rasteriseInBackground(bool inBackground);
  static bool rasterisesInBackground();
  // Puts the drawings finished since the last call into their textures, and
  // says how many; with bWaitForAll, once every drawing asked for is
  // finished (a screenshot shows every picture).
  static std::size_t deliverDrawings(bool bWaitForAll = false);
};

}  // namespace engine
