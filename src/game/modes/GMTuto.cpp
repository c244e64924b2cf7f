#include "game/modes/GMTuto.h"

#include "game/app/App.h"

namespace game {

bool GMTuto::IsTutoCompleted() { return !App::IsTutoNeeded(); }

void GMTuto::TutoCompleted() {
  App* app = App::Singleton();
  if (!app) return;
  app->NeedTuto(false);
  app->Save();
}

void GMTuto::MarkTutoHasNotDone() {
  if (App* app = App::Singleton()) app->NeedTuto(true);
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
