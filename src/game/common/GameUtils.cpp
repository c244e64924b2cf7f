/*
 * Keeps the sprite names and offers itself as a world service until destroyed; the colour helper
 * needs no instance.
 */
#include "game/common/GameUtils.h"

#include "game/common/HSBColor.h"

namespace game {

GameUtils::GameUtils() : GameUtils(Definition{}) {}

GameUtils::GameUtils(Definition definition) : m_Sprites(std::move(definition)) {}

void GameUtils::onDestroy() {
  world().services().withdraw(*this);
}

engine::Color GameUtils::getSecondaryColor(engine::Color primaryColor) {
  HSBColor color = HSBColor::FromColor(primaryColor);
  color.h += 0.5f;
  // Wraps the hue into range: 0.7 becomes 1.2, then 0.2.
  if (color.h > 1) color.h -= 1;
  return color.ToColor();
}

}  // namespace game
