/*
 * Publishes itself as the world's scene controller, then checks each frame whether a
 * computer-driven wolf is due and builds one beyond the right edge of the screen. The wait runs
 * from the last time noted for such a wolf, so updating that time through its setter also puts off
 * the next one.
 */
#include "game/flow/Game.h"

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "game/flow/GameModeManager.h"
#include "game/view/FollowedWolf.h"
#include "game/view/ScreenBounds.h"

namespace game {

Game::Game() : Game(Definition{}) {}

Game::Game(Definition definition) : m_Definition(std::move(definition)) {}

void Game::onCreate() {
  world().services().provide(*this);
  m_TimeBeforeNewWolf = DrawTimeBeforeNewWolf();
}

void Game::onDestroy() {
  world().services().withdraw(*this);
}

void Game::SetInfiniteModeActive(const engine::World& world, bool bActive) {
  if (GameModeManager* manager = GameModeManager::Singleton(world)) {
    manager->eGameMode(bActive ? EGameMode::Infinite : EGameMode::Classic);
  }
}

void Game::bGamePaused(bool bPaused) {
  if (bPaused != m_bGamePaused) {
    for (OnGamePausedReceiver* receiver : world().findComponents<OnGamePausedReceiver>()) receiver->OnGamePaused(bPaused);
  }
  // Stored after the receivers have run: one that reads bGamePaused() inside OnGamePaused still
  // sees the old value and must go by its argument.
  m_bGamePaused = bPaused;
}

void Game::onUpdate() {
  if (IsTimeForNewWolf()) SpawnAIWolf();
}

bool Game::IsTimeForNewWolf() const {
  if (m_bGamePaused || m_Definition.aAIPrefab.empty() || !m_BackgroundSlope) return false;
  const GameMode* mode = GameModeManager::Current(world());
  if (!mode || mode->eGameModeState() != EGameModeState::Running) return false;
  const FollowedWolf* player = FollowedWolf::Current(world());
  if (!player || player->bOnFlatChangingLevel()) return false;
  // Last seen at 40 s with a wait of 20 s drawn, the next wolf is due once the clock passes 60 s.
  return engine().time().time() > m_TimeLastOnScreenAI + m_TimeBeforeNewWolf;
}

void Game::SpawnAIWolf() {
  m_TimeBeforeNewWolf = DrawTimeBeforeNewWolf();
  const ObjectTemplate& prefab = engine().cosmeticRandom().pick(m_Definition.aAIPrefab);
  const float rightOfScreen = CurrentScreenBoundsX(world()).y;
  engine::GameObject* wolf = nullptr;
  {
    engine::World::CreationBatch batch(world());
    wolf = &prefab(world());
    wolf->transform().setPosition({rightOfScreen + kNewWolfMarginX, 0, 0});
    wolf->transform().setRotation(0);
  }
  // Counts the new wolf as seen already; otherwise it would still be time for one on the next
  // frame, and another would be sent.
  m_TimeLastOnScreenAI = static_cast<float>(engine().time().time());
  engine::sendEvent(*wolf, &OnSentOnBackgroundSlopeReceiver::OnSentOnBackgroundSlope, *m_BackgroundSlope);
}

float Game::DrawTimeBeforeNewWolf() {
  return engine().cosmeticRandom().range(kMinSecondsBeforeNewWolf, kMaxSecondsBeforeNewWolf);
}

}  // namespace game
