#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class Image;
}

namespace game {

// Gives an interface picture the colour of the territory the player's wolf
// is in (the main slope's primary colour for it), keeping the picture's own
// opacity: buttons wear the territory they are pressed in. It tries every
// frame until the main slope and the player's wolf exist, then rests until
// switched on again.
class SetColorFromGameplay : public engine::Component {
 public:
  explicit SetColorFromGameplay(engine::Image* image) : m_Image(image) {}

  void SetColor();

 protected:
  void onEnable() override { SetColor(); }
  void onUpdate() override { SetColor(); }

 private:
  engine::Ref<engine::Image> m_Image;
};

}  // namespace game
