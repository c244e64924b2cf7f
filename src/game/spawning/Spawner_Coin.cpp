/*
 * Shows the star while it is out of its pool; a touch adds to the tally and score, starts the
 * effects, hides the star and tells the objectives.
 */
#include "game/spawning/Spawner_Coin.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/audio/SoundFxManager.h"
#include "game/runner/RunRewards.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void Spawner_Coin::OnMoveFromPool() {
  IPickupSpawner::OnMoveFromPool();
  // A reused star starts again from rotation 0, whatever turn it had when pooled.
  if (engine::Renderer* star = Renderer()) star->transform().setLocalRotation(0);
  Show(Renderer(), true);
}

void Spawner_Coin::OnMoveToPool() {
  Show(Renderer(), false);
  IPickupSpawner::OnMoveToPool();
}

void Spawner_Coin::OnPickUp(ShuttlePlayerController& controller) {
  if (ShuttlePawn* pawn = controller.Pawn()) pawn->Tally().StarPicked();
  AddRunScore(world(), kPoints);
  PlayPickupParticles();
  // Stars picked one after another climb a scale.
  SoundFxManager* effects = SoundFxManager::Singleton(world());
  // Without a sound manager the chime plays at pitch 1.
  PlayPickupSound(effects ? effects->Stars().NextPitch(engine().time().time()) : 1);
  Show(Renderer(), false);
  TellObjectives(world(), ERunMoment::StarPicked);
}

bool Spawner_Coin::IsDone() const {
  if (!bPickedUp()) return false;
  // With neither effect there is nothing to wait for, and the next line would never be true.
  if (!HasPickupEffect() && !bPickupSoundPlayed()) return true;
  return (HasPickupEffect() && IsPickupEffectOver()) || (bPickupSoundPlayed() && IsPickupSoundOver());
}

}  // namespace game
