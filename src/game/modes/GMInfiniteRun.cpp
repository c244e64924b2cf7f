/*
 * Builds on the base run's hooks: waiting prepares a new run, running hands it to the player and
 * counts it.
 */
#include "game/modes/GMInfiniteRun.h"

#include "game/flow/GameModeManager.h"

namespace game {

void GMInfiniteRun::PlayAgain() {
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToInfiniteRun();
}

void GMInfiniteRun::OnWaitingStart() {
  // Comes first because it spawns the wolf that StartNewRun sets going.
  GMRun::OnWaitingStart();
  FadeIn(kFadeInSeconds);
  ShowCenterPrompt(kStartPromptTerm);
  StartNewRun();
}

void GMInfiniteRun::OnRunningStart() {
  GMRun::OnRunningStart();
  ReleasePlayer();
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->CountRunStarted();
}

}  // namespace game
