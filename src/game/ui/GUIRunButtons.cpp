/*
 * Handles the buttons that leave, restart or start a run. Each binds its click on enable and
 * unbinds it on disable. Leaving and restarting report to analytics first, then call
 * ResumeGame(false) on the music, then hand over to the mode or its manager; the play button only
 * records its kind of run and starts it.
 */
#include "game/ui/GUIRunButtons.h"

#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "game/audio/GameMusic.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

// A mode named "Abc" with the suffix "_Restart" sends "Btn_Abc_GameOver_Restart" once the run is
// over, and "Btn_Abc_Pause_Restart" in any other state. Without a mode or analytics nothing is
// sent.
void SendRunButtonEvent(const engine::World& world, const std::string& suffix) {
  const GameMode* mode = GameModeManager::Current(world);
  engine::Analytics* analytics = world.service<engine::Analytics>();
  if (!mode || !analytics) return;
  const std::string prefix = "Btn_" + mode->GetModeName();
  if (mode->eGameModeState() == EGameModeState::Over) {
    analytics->customEvent(prefix + "_GameOver" + suffix);
    return;
  }
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  // With no player or pawn the level is sent as "Level_0".
  analytics->customEvent(prefix + "_Pause" + suffix, {{"Level", "Level_" + std::to_string(pawn ? pawn->Counts().NbLevels : 0)},
                                                      {"Time", mode->TotalGameTime()}});
}

void GUIPauseMenuBtn::onEnable() { m_Click.bind(getComponent<engine::Button>(), [this] { OnPress(); }); }

void GUIPauseMenuBtn::OnPress() {
  // The event reads the current mode's state and time, so it goes out before the run is left.
  if (m_Definition.bSendAnalytics) SendRunButtonEvent(world(), "_ToMenu");
  GoToMenu(world());
}

// Static, so that other code can leave a run without a button; this path sends no event.
void GUIPauseMenuBtn::GoToMenu(const engine::World& world) {
  if (GameMusic* music = GameMusic::Instance(world)) music->ResumeGame(false);
  if (GameModeManager* manager = GameModeManager::Singleton(world)) manager->GoToMenu();
}

void GUIPauseRestartBtn::onEnable() { m_Click.bind(getComponent<engine::Button>(), [this] { OnPress(); }); }

void GUIPauseRestartBtn::OnPress() {
  // Sent before PlayAgain, while the mode still holds the state and time of the run being left.
  SendRunButtonEvent(world(), "_Restart");
  if (GameMusic* music = GameMusic::Instance(world())) music->ResumeGame(false);
  if (GameMode* mode = GameModeManager::Current(world())) mode->PlayAgain();
}

void GUIPlayBtn::onEnable() { m_Click.bind(getComponent<engine::Button>(), [this] { OnPress(); }); }

void GUIPlayBtn::OnPress() {
  // GoToChosenRun is given no mode, so the choice must be stored first. Any mode other than
  // Infinite switches the infinite run off.
  Game::SetInfiniteModeActive(world(), m_Mode == EGameMode::Infinite);
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToChosenRun();
}

}  // namespace game
