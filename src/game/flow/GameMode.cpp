/*
 * Moves a mode through its states and calls the hook that belongs to each step. Registering with
 * the manager brings the mode to Waiting, ReadyToStart takes it on to Running, and there each
 * unpaused frame adds to the run's clock.
 */
#include "game/flow/GameMode.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/view/GameCamera.h"

namespace game {

const char* GameModeStateName(EGameModeState state) {
  switch (state) {
    case EGameModeState::None: return "None";
    case EGameModeState::Waiting: return "Waiting";
    case EGameModeState::Running: return "Running";
    case EGameModeState::Over: return "Over";
  }
  // Reached only by a value outside the enumeration.
  return "None";
}

const GameMode* GameMode::InScene(const engine::World& world) { return world.findComponent<GameMode>(); }

// The manager switches the mode to Waiting before this call returns, so OnWaitingStart and its
// receivers run inside it.
void GameMode::onStart() {
  // Without a manager (a game scene opened on its own) the mode stays None
  // while the scene sends the player through the start-up scene.
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->CurrentGameMode(this);
}

void GameMode::eGameModeState(EGameModeState state) {
  if (state == m_eGameModeState) return;
  EndState(m_eGameModeState);
  // Stored between the two hooks: the end hook still reads the state being left, while a start
  // hook that asks for another transition leaves from the state just entered.
  m_eGameModeState = state;
  BeginState(state);
}

void GameMode::EndState(EGameModeState state) {
  switch (state) {
    case EGameModeState::None: break;
    case EGameModeState::Waiting: OnWaitingEnd(); break;
    case EGameModeState::Running: OnRunningEnd(); break;
    case EGameModeState::Over: OnOverEnd(); break;
  }
}

void GameMode::BeginState(EGameModeState state) {
  switch (state) {
    case EGameModeState::None: break;
    case EGameModeState::Waiting: OnWaitingStart(); break;
    case EGameModeState::Running: OnRunningStart(); break;
    case EGameModeState::Over: OnOverStart(); break;
  }
}

void GameMode::ReadyToStart() {
  // The check keeps a call made after the run is over from starting it again with its clock at
  // zero.
  if (m_eGameModeState == EGameModeState::Waiting) eGameModeState(EGameModeState::Running);
}

void GameMode::OnGameUpdate() {
  // The state is read once, so a state entered during an update hook gets its own first update on
  // a later call.
  switch (m_eGameModeState) {
    case EGameModeState::None: break;
    case EGameModeState::Waiting: OnWaitingUpdate(); break;
    case EGameModeState::Running: OnRunningUpdate(); break;
    case EGameModeState::Over: OnOverUpdate(); break;
  }
}

void GameMode::OnWaitingStart() {
  if (GameCamera* camera = GameCamera::Singleton(world())) camera->Reset();
  for (OnModeWaitingReceiver* receiver : world().findComponents<OnModeWaitingReceiver>()) receiver->OnModeWaiting();
}

void GameMode::OnRunningUpdate() {
  const Game* game = Game::Instance(world());
  // Without a scene controller the clock runs on.
  if (game && game->bGamePaused()) return;
  m_TotalGameTime += engine().time().deltaTime();
}

}  // namespace game
