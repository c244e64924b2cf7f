/*
 * Sends the game to the tutorial when the button on the same object is clicked, listening only
 * between onEnable and onDisable.
 */
#include "game/ui/UI_StartTuto.h"

#include "game/flow/GameModeManager.h"

namespace game {

void UI_StartTuto::StartTuto() {
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToTuto();
}

void UI_StartTuto::onEnable() { m_Click.bind(getComponent<engine::Button>(), [this] { StartTuto(); }); }

void UI_StartTuto::onDisable() { m_Click.unbind(); }

}  // namespace game
