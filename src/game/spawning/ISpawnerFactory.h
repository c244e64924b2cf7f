#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/spawning/SpawnerFactoryArgument.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

class PoolObject;
class PoolObjectBank;

// Decides whether and how one kind of object is placed at the points a spawn
// manager offers along its slope, and draws the objects from its own pool.
// Factories sit beside their manager, which picks one at random by weight for
// each spawn and, after a success, skips a random gap along the slope.
class ISpawnerFactory : public engine::Component {
 public:
  struct Definition {
    engine::Ref<game::PoolObjectBank> PoolObjectBank;  // where the placed objects come from
    int NbChancesToBeSelected = 1;                     // weight in the manager's draw; 0 is never drawn
    float DistanceAfterSpawnMin = 50;                  // the gap skipped after a success, in metres
    float DistanceAfterSpawnMax = 250;
    float OffsetZ = 1;  // depth added to placed objects, for the kinds that use it
    // For the kinds drawn in their slope's draw layer: how far in front of
    // the slope's own order (negative: behind). Our draw order knows no
    // depth, so this keeps the decor behind a wolf that shares the order.
    int SortingOrderOffset = 0;
  };

  explicit ISpawnerFactory(Definition definition);

  int NbChancesToBeSelected() const { return m_Definition.NbChancesToBeSelected; }
  // A gap drawn uniformly between the two ends.
  float GetDistanceAfterSpawn();

  // Places zero or more objects at the point; true when something was
  // placed. A refusal makes the manager ask again one step further on.
  virtual bool Spawn(const SpawnerFactoryArgument& argument) = 0;

 protected:
  // An object handed out by the pool, its kind's own set-up done; none, with
  // an error logged once, without a pool.
  PoolObject* GetPoolObject();
  template <class Kind>
  Kind* GetPoolObjectAs() {
    return dynamic_cast<Kind*>(GetPoolObject());
  }

  float OffsetZ() const { return m_Definition.OffsetZ; }
  // One of the sprites, each as likely; none from an empty list.
  const engine::Sprite* DrawSprite(const std::vector<engine::Sprite>& sprites);
  // Gives the renderer the slope's draw layer, and its order moved by the
  // factory's offset.
  void SortWithSlope(engine::Renderer& renderer, const Slope& slope) const;
  // Hangs the placed object under the slope's object, so that it moves with
  // the slope (background slopes scroll with the wolf).
  static void AttachToSlope(engine::GameObject& placed, const Slope& slope);

 private:
  // The scene's values, kept whole.
  Definition m_Definition;
  bool m_bMissingPoolReported = false;
};

}  // namespace game
