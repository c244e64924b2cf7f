/*
 * Keeps the set of reasons a wolf is held still for, and passes pauses, boosts and new territories
 * on to the wolf's pawn. The pawn is looked up once, at creation, and a wolf without one still
 * keeps its reasons while the calls meant for the pawn do nothing.
 */
#include "game/runner/ShuttleController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/flow/Game.h"
#include "game/runner/ShuttlePawn.h"

namespace game {

void ShuttleController::onCreate() { m_Pawn = gameObject().getComponentInChildren<ShuttlePawn>(); }

ShuttlePawn* ShuttleController::Pawn() const { return m_Pawn.get(); }

void ShuttleController::onStart() {
  if (Game* game = Game::Instance(world())) game->bGamePaused(false);
}

bool ShuttleController::Pause(EControllerPauseReason reason) {
  if (IsPausedBecause(reason)) return false;
  m_PauseReasons.push_back(reason);
  // A size of one after the push means the set was empty before. With PauseButton already set,
  // adding TouchHelper makes two, so the pawn is left alone and the call returns false.
  if (m_PauseReasons.size() != 1) return false;
  SetPawnImmobilized(true);
  return true;
}

bool ShuttleController::Unpause(EControllerPauseReason reason) {
  if (!IsPausedBecause(reason)) return false;
  std::erase(m_PauseReasons, reason);
  if (!m_PauseReasons.empty()) return false;
  SetPawnImmobilized(false);
  return true;
}

void ShuttleController::OnGamePaused(bool bPaused) {
  if (bPaused) {
    Pause(EControllerPauseReason::PauseButton);
  } else {
    Unpause(EControllerPauseReason::PauseButton);
  }
}

bool ShuttleController::IsPausedBecause(EControllerPauseReason reason) const {
  return std::find(m_PauseReasons.begin(), m_PauseReasons.end(), reason) != m_PauseReasons.end();
}

bool ShuttleController::IsPausedOnlyBecause(EControllerPauseReason reason) const {
  return m_PauseReasons.size() == 1 && m_PauseReasons.front() == reason;
}

void ShuttleController::OnLevelChange() {
  if (ShuttlePawn* pawn = Pawn()) pawn->OnLevelChange();
}

void ShuttleController::RequestBoost(float fStrength) {
  if (ShuttlePawn* pawn = Pawn()) pawn->Boost(fStrength);
}

void ShuttleController::SetPawnImmobilized(bool bImmobilized) {
  if (ShuttlePawn* pawn = Pawn()) pawn->bImmobilized(bImmobilized);
}

}  // namespace game
