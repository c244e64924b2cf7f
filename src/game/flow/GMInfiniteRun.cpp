/*
 * Sets up a fresh run behind a fade-in while waiting, and releases the player once running.
 */
#include "game/flow/GMInfiniteRun.h"

namespace game {

void GMInfiniteRun::OnWaitingStart() {
  GMRun::OnWaitingStart();
  FadeIn(kFadeInSeconds);
  ShowCenterPrompt(kStartPromptTerm);
  StartNewRun();
}

void GMInfiniteRun::OnRunningStart() {
  GMRun::OnRunningStart();
  ReleasePlayer();
}

}  // namespace game
