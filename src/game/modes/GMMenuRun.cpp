/*
 * Spawns the menu's wolf and lifts its start pause as soon as the mode waits, then brings in the
 * screens a frame later. Button presses are passed on to the mode manager.
 */
#include "game/modes/GMMenuRun.h"

#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/ui/UIGMMenu.h"

namespace game {

void GMMenuRun::OnWaitingStart() {
  // Spawns the wolf, so it has to precede the Unpause below.
  GMRun::OnWaitingStart();
  FadeIn(kFadeInSeconds);
  // No touch starts the menu's wolf: it waits only for the slope.
  if (ShuttlePlayerController* player = PlayerController()) player->Unpause(EControllerPauseReason::WaitForPlayerStart);
  startRoutine(ShowScreens());
}

engine::Routine GMMenuRun::ShowScreens() {
  co_await engine::WaitForNextFrame{};
  if (UIGMMenu* screens = UIGMMenu::Singleton(world())) screens->OnEndOnTransition();
}

void GMMenuRun::PlayTimeRun(const engine::World& world) {
  // Goes by the manager's run kind: with Infinite chosen, this asks for the infinite run.
  if (GameModeManager* manager = GameModeManager::Singleton(world)) manager->GoToChosenRun();
}

void GMMenuRun::PlayTuto(const engine::World& world) {
  if (GameModeManager* manager = GameModeManager::Singleton(world)) manager->GoToTuto();
}

}  // namespace game
