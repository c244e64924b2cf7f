/*
 * Turns a restart press into a single call of the stored manager operation.
 */
#include "game/flow/RunShortcutKeys.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "game/app/PlayerControls.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"

namespace game {

void RunShortcutKeys::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  GameModeManager* manager = GameModeManager::Singleton(world());
  if (m_bLeaving || !input || !manager) return;
  if (PlayerControls::AskedRestart(*input)) {
    (manager->*m_Restart)();
    // Each new request makes the manager begin its fade and wait again, so repeated presses would
    // delay the load.
    m_bLeaving = true;
  }
}

}  // namespace game
