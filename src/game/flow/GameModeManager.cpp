#include "game/flow/GameModeManager.h"

#include <optional>

#include "engine/core/Engine.h"
#include "game/app/App.h"
#include "game/common/SceneNames.h"
#include "game/flow/Game.h"
#include "game/flow/GameMode.h"
#include "game/view/CameraFade.h"

namespace game {

void GameModeManager::onCreate() { world().services().provide(*this); }

void GameModeManager::onDestroy() {
  world().services().withdraw(*this);
}

void GameModeManager::onStart() {
  engine::SceneManager& scenes = engine().scenes();
  // A launch that asked for a game scene (a tool, a test) goes there.
  const std::string& launchScene = scenes.launchScene();
  if (!launchScene.empty() && launchScene != SceneNames::Startup && scenes.loadScene(launchScene)) return;
  scenes.loadScene(FirstSceneName(world()));
}

const char* GameModeManager::FirstSceneName(const engine::World& world) {
  // A new player opens straight into the coached timed run.
  if (App::IsInGameTutoPending(world)) return SceneNames::TimeRun;
  return SceneNames::Menu;
}

void GameModeManager::onUpdate() {
  if (GameMode* mode = CurrentGameMode()) mode->OnGameUpdate();
}

void GameModeManager::CurrentGameMode(GameMode* mode) {
  GameMode* previous = CurrentGameMode();
  if (mode == previous) return;
  if (previous) previous->eGameModeState(EGameModeState::None);
  m_CurrentGameMode = mode;
  if (!mode) return;
  if (const std::optional<EGameMode> kind = mode->RunKind()) m_eGameMode = *kind;
  mode->eGameModeState(EGameModeState::Waiting);
}

void GameModeManager::GoToMenu() { SwitchTo(SceneNames::Menu); }

void GameModeManager::GoToTimeRun() {
  SwitchTo(App::IsTutoNeeded(world()) ? SceneNames::Tutorial : SceneNames::TimeRun);
}

void GameModeManager::GoToInfiniteRun() {
  SwitchTo(App::IsTutoNeeded(world()) ? SceneNames::Tutorial : SceneNames::InfiniteRun);
}

void GameModeManager::GoToChosenRun() {
  switch (m_eGameMode) {
    case EGameMode::Classic: GoToTimeRun(); break;
    case EGameMode::Infinite: GoToInfiniteRun(); break;
    case EGameMode::Tutorial: GoToTuto(); break;
  }
}

void GameModeManager::GoToTuto() { SwitchTo(SceneNames::Tutorial); }

void GameModeManager::SwitchTo(const char* sceneName) {
  // The later request wins; the earlier one must not load its scene on the
  // way (it would be built, counted as played, and thrown away).
  stopRoutine(m_SceneSwitch);
  m_SceneSwitch = startRoutine(SwitchToScene(sceneName));
}

engine::Routine GameModeManager::SwitchToScene(std::string sceneName) {
  if (CameraFade* fader = CameraFade::Singleton(world())) fader->StartFade(engine::Color::black(), kSceneSwitchSeconds);
  // A paused game may have stopped the clock.
  engine().time().setTimeScale(1);
  co_await engine::WaitForUnscaledSeconds{kSceneSwitchSeconds};
  engine().scenes().loadScene(sceneName);
}

}  // namespace game
