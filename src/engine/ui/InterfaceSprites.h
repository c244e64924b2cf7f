#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// The pictures the interface shows by name: images, and the inline pictures
// of rich text (<sprite name="UI_Star">). A name not added by the game is
// looked for as "ui/<name>.svg" in the assets; a name found nowhere is logged
// once and shows nothing.
class InterfaceSprites {
 public:
  static void add(std::string name, Sprite sprite);
  static const Sprite* find(std::string_view name);
  // Width over height; none for an unknown name.
  static std::optional<float> aspect(std::string_view name);
  // The picture of a name for an image; an invalid sprite for an unknown name.
  static Sprite picture(std::string_view name);
  // The scale interface drawings are rasterised at: the canvas's screen
  // pixels per unit on the screen drawn for (TextureCache::drawFor), in half
  // steps, never below the display's pixel scale.
  static float artScale();
};

}  // namespace engine
