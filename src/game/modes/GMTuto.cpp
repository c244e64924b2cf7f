/*
 * Runs the tutorial with the shared run steps, and passes questions and changes about its
 * completion on to App, so no copy of that flag is kept here. Reaching the over state stops the
 * run but does not mark the tutorial as passed.
 */
#include "game/modes/GMTuto.h"

#include "game/app/App.h"
#include "game/flow/GameModeManager.h"

namespace game {

bool GMTuto::IsTutoCompleted() { return !App::IsTutoNeeded(); }

void GMTuto::TutoCompleted() { App::TutoCompleted(); }

void GMTuto::MarkTutoHasNotDone() { App::MarkTutoHasNotDone(); }

void GMTuto::PlayAgain() {
  if (GameModeManager* manager = GameModeManager::Singleton()) manager->GoToTuto();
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
