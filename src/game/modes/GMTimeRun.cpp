/*
 * Runs the countdown of the timed run, from the fade-in to the end screens. Waiting fills the
 * clock and resets the run, the first touch releases the wolf, and each running frame takes its
 * time off the clock and then tests for the end. When the test passes, the state turns to Over:
 * the score is recorded and saved as running ends, then the run stops and the end screens open.
 */
#include "game/modes/GMTimeRun.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "game/app/App.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/Background.h"
#include "game/ui/UIGame.h"

namespace game {

GMTimeRun::GMTimeRun(Definition definition)
    : GMRun(std::move(definition.Run)), m_InitialGameTime(definition.InitialGameTime) {}

// The upper bound must not be below 0, since std::clamp needs its bounds in order. With 60 seconds
// at the start, a request for 70 stores 60 and one for -2 stores 0.
void GMTimeRun::GameTimeLeft(float seconds) { m_GameTimeLeft = std::clamp(seconds, 0.0f, m_InitialGameTime); }

void GMTimeRun::PlayAgain() {
  if (GameAchievementManager* goals = GameAchievementManager::Instance(world())) goals->LevelUp(-1);
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToTimeRun();
}

void GMTimeRun::OnWaitingStart() {
  GMRun::OnWaitingStart();
  SendStartEvent();
  FadeIn(kFadeInSeconds);
  GameTimeLeft(m_InitialGameTime);
  // The coached first run speaks for itself.
  if (!App::IsInGameTutoPending(world())) ShowCenterPrompt(kStartPromptTerm);
  StartNewRun();
}

// The start is counted in the App even when there is no analytics service. Without an App the
// event still goes out, with n at 0.
void GMTimeRun::SendStartEvent() {
  int count = 0;
  if (App* app = App::Singleton(world())) count = app->CountClassicModeStart();
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) {
    analytics->customEvent("On_" + GetModeName() + "_Start", {{"n", count}});
  }
}

void GMTimeRun::OnRunningStart() {
  GMRun::OnRunningStart();
  ReleasePlayer();
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->CountRunStarted();
  if (UIGame* screens = UIGame::Instance(world())) screens->OnPlayerStartPlaying();
}

void GMTimeRun::OnRunningUpdate() {
  GMRun::OnRunningUpdate();
  const Game* game = Game::Instance(world());
  // Past the setter: the clock may run below 0 while the wolf is in the air.
  if (!game || !game->bGamePaused()) m_GameTimeLeft -= engine().time().deltaTime();
  if (IsRunOver()) eGameModeState(EGameModeState::Over);
}

// Without a pawn the run is not over, whatever the clock says; without a background there is no
// territory change to wait for. At -0.4 seconds with the wolf in the air this stays false, then
// turns true on the first frame that finds it on the ground with no change under way.
bool GMTimeRun::IsRunOver() const {
  const ShuttlePlayerController* player = PlayerController();
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  if (!pawn || !pawn->bOnGround() || m_GameTimeLeft > 0) return false;
  const Background* background = Background::Instance(world());
  return !background || !background->IsChanging();
}

void GMTimeRun::OnRunningEnd() {
  GMRun::OnRunningEnd();
  // Recorded first, because KeepFinishedRun reads LastScore.
  if (ScoreManager* score = ScoreManager::Singleton(world())) score->RecordScore();
  KeepFinishedRun();
}

void GMTimeRun::KeepFinishedRun() {
  const ScoreManager* score = ScoreManager::Singleton(world());
  const int lastScore = score ? score->LastScore() : 0;
  // A new best score saves the record with it; any other run saves it too.
  if (!ScoreManager::AddScoreToPlayerBestScore(world(), lastScore)) {
    if (App* app = App::Singleton(world())) app->Save();
  }
  const App* app = App::Singleton(world());
  // Asked only after the save attempts above, so that the log line reflects them.
  const std::string saved = !app             ? std::string("not saved (no record)")
                            : app->IsSaved() ? std::string("saved")
                                             : "not saved (" + app->SaveFailure() + ")";
  engine::Log::info(
      engine::format("Run over: score {0}, best score {1}, {2}", lastScore, ScoreManager::GetPlayerBestScore(world()), saved));
}

void GMTimeRun::OnOverStart() {
  GMRun::OnOverStart();
  StopRun();
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->CountRunFinished();
  // The end screens save the best score, report it and level the goals up.
  if (UIGame* screens = UIGame::Instance(world())) screens->StartLevelUp();
}

}  // namespace game
