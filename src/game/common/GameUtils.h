#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/Math.h"

namespace game {

// Shared helpers of the game scenes: the icon sprites that texts show inline
// (achievement descriptions, points prompts) and the complementary colour of
// a territory.
class GameUtils : public engine::Component {
 public:
  // The names of the icon sprites, as rich-text sprite tags name them.
  struct Definition {
    std::string SpriteBoost;
    std::string SpriteUp;
    std::string SpriteCloud;
    std::string SpriteSpace;
    std::string SpriteFever;
  };

  GameUtils();
  explicit GameUtils(Definition definition);

  static GameUtils* Singleton(const engine::World& world) { return world.service<GameUtils>(); }

  const std::string& SpriteBoost() const { return m_Sprites.SpriteBoost; }
  const std::string& SpriteUp() const { return m_Sprites.SpriteUp; }
  const std::string& SpriteCloud() const { return m_Sprites.SpriteCloud; }
  const std::string& SpriteSpace() const { return m_Sprites.SpriteSpace; }
  const std::string& SpriteFever() const { return m_Sprites.SpriteFever; }

  // The colour half a turn of hue away, with the same saturation, brightness
  // and opacity: a territory's secondary colour.
  static engine::Color getSecondaryColor(engine::Color primaryColor);

 protected:
  void onCreate() override { world().services().provide(*this); }
  void onDestroy() override;

 private:

  Definition m_Sprites;
};

}  // namespace game
