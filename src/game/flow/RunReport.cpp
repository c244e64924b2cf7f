/*
 * Reads the current mode's state and the stored best score, giving nullopt wherever an object on
 * the way is missing.
 */
#include "game/flow/RunReport.h"

#include "game/app/App.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"

namespace game {

std::optional<std::string> reportedModeState() {
  const GameModeManager* manager = GameModeManager::Singleton();
  const GameMode* mode = manager ? manager->CurrentGameMode() : nullptr;
  if (!mode) return std::nullopt;
  return GameModeStateName(mode->eGameModeState());
}

// A best score of 0 is still a value; only a missing App gives nullopt.
std::optional<int> reportedBestScore() {
  const App* app = App::Singleton();
  if (!app) return std::nullopt;
  return app->Data().Score.BestScore;
}

}  // namespace game
