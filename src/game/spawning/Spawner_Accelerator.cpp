/*
 * Shows the boost while it is out of its pool; a touch tallies it, requests the push and hides the
 * picture, while sound and particles play on.
 */
#include "game/spawning/Spawner_Accelerator.h"

#include "game/app/App.h"
#include "game/common/GameUtils.h"
#include "game/prompts/PromptMessages.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void Spawner_Accelerator::OnMoveFromPool() {
  IPickupSpawner::OnMoveFromPool();
  Show(spriteRenderer(), true);
  EnablePickupSound(true);
}

void Spawner_Accelerator::OnMoveToPool() {
  Show(spriteRenderer(), false);
  StopPickupParticles();
  EnablePickupSound(false);
  IPickupSpawner::OnMoveToPool();
}

void Spawner_Accelerator::OnPickUp(ShuttlePlayerController& controller) {
  if (ShuttlePawn* pawn = controller.Pawn()) pawn->Tally().BoostTaken();
  controller.RequestBoost(kBoostStrength);
  // Without GameUtils only the prompt is dropped: the push was already requested.
  if (const GameUtils* utils = GameUtils::Singleton(world())) ShowPointsPrompt(world(), utils->SpriteBoost(), std::nullopt);
  Show(spriteRenderer(), false);
  PlayPickupSound();
  PlayPickupParticles();
}

// While the tutorial is pending the boost is done even if untouched.
bool Spawner_Accelerator::IsDone() const { return App::IsInGameTutoPending(world()) || IPickupSpawner::IsDone(); }

}  // namespace game
