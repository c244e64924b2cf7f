/*
 * Takes the tutorial through the shared run steps, with a fade-in and a fresh run before the first
 * touch, and passes questions and changes about its completion on to App.
 */
#include "game/modes/GMTuto.h"

#include "game/app/App.h"
#include "game/flow/GameModeManager.h"

namespace game {

bool GMTuto::IsTutoCompleted(const engine::World& world) { return !App::IsTutoNeeded(world); }

void GMTuto::TutoCompleted(const engine::World& world) { App::TutoCompleted(world); }

void GMTuto::MarkTutoHasNotDone(const engine::World& world) { App::MarkTutoHasNotDone(world); }

void GMTuto::PlayAgain() {
  // Without a mode manager there is nothing to switch the mode, and the call does nothing.
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToTuto();
}

void GMTuto::OnWaitingStart() {
  GMRun::OnWaitingStart();
  FadeIn(kFadeInSeconds);
  StartNewRun();
}

void GMTuto::OnRunningStart() {
  GMRun::OnRunningStart();
  ReleasePlayer();
}

void GMTuto::OnOverStart() {
  GMRun::OnOverStart();
  StopRun();
}

}  // namespace game
