/*
 * Passes trigger entries to a check that calls the configured restart on the game mode manager.
 */
#include "game/terrain/DeadZone.h"

#include "engine/physics/Collider2D.h"
#include "game/common/PlayerTag.h"

namespace game {

void DeadZone::onTriggerEnter2D(engine::Collider2D& other) { OnTriggerEnter(other.gameObject()); }

void DeadZone::OnTriggerEnter(const engine::GameObject& other) {
  GameModeManager* manager = GameModeManager::Singleton(world());
  // Without a manager or a restart, entering does nothing.
  if (other.compareTag(kPlayerTag) && manager && m_Restart) (manager->*m_Restart)();
}

}  // namespace game
