#include "game/app/RunReport.h"

#include "engine/core/Engine.h"
#include "game/app/App.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"

namespace game {
namespace {

const char* stateName(EGameModeState state) {
  switch (state) {
    case EGameModeState::None: return "None";
    case EGameModeState::Waiting: return "Waiting";
    case EGameModeState::Running: return "Running";
    case EGameModeState::Over: return "Over";
  }
  return "None";
}

}  // namespace

RunReport RunReport::collect(engine::Engine& engine) {
  RunReport report;
  report.scene = engine.scenes().activeSceneName();
  if (const GameModeManager* manager = GameModeManager::Singleton()) {
    if (const GameMode* mode = manager->CurrentGameMode()) report.modeState = stateName(mode->eGameModeState());
  }
  if (const App* app = App::Singleton()) report.bestScore = app->Data().Score.BestScore;
  return report;
}

}  // namespace game
