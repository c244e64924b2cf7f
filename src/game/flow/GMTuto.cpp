/*
 * Runs the tutorial scene's states and keeps the saved flag that says whether the tutorial is
 * still needed.
 */
#include "game/flow/GMTuto.h"

#include "game/app/App.h"

namespace game {

bool GMTuto::IsTutoCompleted() {
  // Without an App the tutorial counts as passed.
  const App* app = App::Singleton();
  return !app || !app->Data().Tuto.bNeedTuto;
}

void GMTuto::TutoCompleted() {
  App* app = App::Singleton();
  if (!app) return;
  app->Data().Tuto.bNeedTuto = false;
  app->Save();
}

void GMTuto::MarkTutoHasNotDone() {
  // Changes the flag in memory only; TutoCompleted also saves.
  if (App* app = App::Singleton()) app->Data().Tuto.bNeedTuto = true;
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
