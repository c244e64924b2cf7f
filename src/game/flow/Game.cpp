#include "game/flow/Game.h"

#include "engine/core/Engine.h"
#include "game/flow/GameModeManager.h"
#include "game/view/GameCamera.h"

namespace game {

Game::Game() : Game(Definition{}) {}

Game::Game(Definition definition) : m_Definition(std::move(definition)) {}

void Game::onCreate() {
  m_Instance = this;
  m_TimeBeforeNewWolf = DrawTimeBeforeNewWolf();
}

void Game::onDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

void Game::SetInfiniteModeActive(bool bActive) { s_eGameMode = bActive ? EGameMode::Infinite : EGameMode::Classic; }

void Game::bGamePaused(bool bPaused) {
  if (bPaused != m_bGamePaused) {
    for (OnGamePausedReceiver* receiver : world().findComponents<OnGamePausedReceiver>()) receiver->OnGamePaused(bPaused);
  }
  m_bGamePaused = bPaused;
}

void Game::onUpdate() {
  if (IsTimeForNewWolf()) SpawnAIWolf();
}

bool Game::IsTimeForNewWolf() const {
  if (m_bGamePaused || m_Definition.aAIPrefab.empty()) return false;
  const GameMode* mode = GameModeManager::Current();
  if (!mode || mode->eGameModeState() != EGameModeState::Running) return false;
  return engine().time().time() > m_TimeLastOnScreenAI + m_TimeBeforeNewWolf;
}

void Game::SpawnAIWolf() {
  m_TimeBeforeNewWolf = DrawTimeBeforeNewWolf();
  const ObjectTemplate& prefab = engine().random().pick(m_Definition.aAIPrefab);
  const GameCamera* camera = GameCamera::Singleton();
  const float rightOfScreen = camera ? camera->BoundScreenMaxX() : 0;
  engine::World::CreationBatch batch(world());
  engine::GameObject& wolf = prefab(world());
  wolf.transform().setPosition({rightOfScreen + kNewWolfMarginX, 0, 0});
  wolf.transform().setRotation(0);
  m_TimeLastOnScreenAI = static_cast<float>(engine().time().time());
}

float Game::DrawTimeBeforeNewWolf() {
  return engine().random().range(kMinSecondsBeforeNewWolf, kMaxSecondsBeforeNewWolf);
}

}  // namespace game
