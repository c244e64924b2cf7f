#include "game/runner/ShuttleController.h"

#include <algorithm>

#include "game/flow/Game.h"

namespace game {

void ShuttleController::onStart() {
  if (Game* game = Game::Instance()) game->bGamePaused(false);
}

bool ShuttleController::Pause(EControllerPauseReason reason) {
  if (IsPausedBecause(reason)) return false;
  m_PauseReasons.push_back(reason);
  return m_PauseReasons.size() == 1;
}

bool ShuttleController::Unpause(EControllerPauseReason reason) {
  if (!IsPausedBecause(reason)) return false;
  std::erase(m_PauseReasons, reason);
  return m_PauseReasons.empty();
}

bool ShuttleController::IsPausedBecause(EControllerPauseReason reason) const {
  return std::find(m_PauseReasons.begin(), m_PauseReasons.end(), reason) != m_PauseReasons.end();
}

bool ShuttleController::IsPausedOnlyBecause(EControllerPauseReason reason) const {
  return m_PauseReasons.size() == 1 && m_PauseReasons.front() == reason;
}

}  // namespace game
