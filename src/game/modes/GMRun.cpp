/*
 * Holds the steps that the run modes combine in their state hooks: spawning the wolf, starting the
 * run's services, handing control to the player and stopping. The wolf's controller is looked up
 * at each use rather than kept, and a step skips whatever the world does not have.
 */
#include "game/modes/GMRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "game/audio/GameMusic.h"
#include "game/flow/Game.h"
#include "game/online/GameAchievementManager.h"
#include "game/prompts/PromptMessages.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"
#include "game/view/CameraFade.h"

namespace game {

GMRun::GMRun(Definition definition)
    : m_PlayerPrefab(std::move(definition.PlayerPrefab)), m_MainSlope(definition.MainSlope) {}

void GMRun::OnWaitingStart() {
  GameMode::OnWaitingStart();
  SpawnPlayer();
}

void GMRun::SpawnPlayer() {
  // Without a template the mode still enters Waiting, only with no wolf; the later steps check for
  // a missing controller.
  if (!m_PlayerPrefab) {
    engine::Log::error("The game mode " + GetModeName() + " has no template for the player's wolf");
    return;
  }
  // Placed before its components come alive, so the controller starts where
  // the run expects it.
  engine::World::CreationBatch batch(world());
  engine::GameObject& wolf = m_PlayerPrefab(world());
  wolf.transform().setPosition(kPlayerSpawnPosition);
  wolf.transform().setLocalRotation(0);
}

ShuttlePlayerController* GMRun::PlayerController() const { return ShuttlePlayerController::Instance(world()); }

void GMRun::FadeIn(float seconds) {
  if (CameraFade* fader = CameraFade::Singleton(world())) fader->StartFade(engine::Color::clear(), seconds);
}

// The game:: prefix is needed: inside the class the plain name finds this one-argument member and
// hides the free function.
void GMRun::ShowCenterPrompt(const char* termKey) { game::ShowCenterPrompt(world(), engine::translate(world(), termKey)); }

void GMRun::StartNewRun() {
  if (GameAchievementManager* achievements = GameAchievementManager::Instance(world())) achievements->StartNewGameplay();
  if (GameMusic* music = GameMusic::Instance(world())) music->PlayNextMusic();
  if (ShuttlePlayerController* player = PlayerController()) player->StartGameplay();
  if (ScoreManager* score = ScoreManager::Singleton(world())) score->NewScore();
}

// Does both halves of the handover: the wolf stops waiting for the start, and touches begin to
// count, a flag that is false in a new scene controller.
void GMRun::ReleasePlayer() {
  if (ShuttlePlayerController* player = PlayerController()) player->Unpause(EControllerPauseReason::WaitForPlayerStart);
  if (Game* game = Game::Instance(world())) game->bListenToPlayerInput(true);
}

void GMRun::StopRun() {
  if (ShuttlePlayerController* player = PlayerController()) player->GameOver();
  // Pauses every receiver and also keeps the scene controller from sending background wolves. The
  // mode's own state is left as it is.
  if (Game* game = Game::Instance(world())) game->bGamePaused(true);
}

}  // namespace game
