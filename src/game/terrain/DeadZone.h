#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OriginShift.h"
#include "engine/physics/TriggerReceiver.h"
#include "game/flow/GameModeManager.h"

namespace engine {
class GameObject;
}

namespace game {

// The area under the terrain that a wolf only reaches by falling through it:
// the player's wolf entering it restarts the run (in the menu, nothing
// happens). Its trigger area is the box collider beside it (m_Size metres,
// centred on the object). It stays centred where the world's origin is when
// the origin moves under the wolf, so it lies under the run however far it
// goes.
class DeadZone : public engine::Component, public engine::TriggerReceiver, public engine::OriginShiftReceiver {
 public:
  struct Definition {
    engine::Vector2 Size{100000, 20};
    GameModeManager::Restart Restart = nullptr;  // the scene's run again; none in the menu
  };

  explicit DeadZone(Definition definition) : m_Size(definition.Size), m_Restart(definition.Restart) {}

  engine::Vector2 Size() const { return m_Size; }

  void onTriggerEnter2D(engine::Collider2D& other) override;
  // An object entered the area.
  void OnTriggerEnter(const engine::GameObject& other);
  void onOriginShift(engine::Vector2 shift) override { transform().translate({shift.x, 0, 0}); }

 private:
  engine::Vector2 m_Size;
  GameModeManager::Restart m_Restart;
};

}  // namespace game
