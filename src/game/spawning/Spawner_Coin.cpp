#include "game/spawning/Spawner_Coin.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "game/flow/ScoreManager.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

Spawner_Coin::Spawner_Coin(Definition definition)
    : Spawner(definition.Drawn),
      m_Collider(definition.Collider),
      m_ParticleSystemOnPickedUp(definition.ParticleSystemOnPickedUp) {}

void Spawner_Coin::OnMoveFromPool() {
  Spawner::OnMoveFromPool();
  if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(true);
  if (engine::Renderer* star = Renderer()) star->transform().setLocalRotation(0);
  Show(Renderer(), true);
}

void Spawner_Coin::OnMoveToPool() {
  if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(false);
  Show(Renderer(), false);
  Spawner::OnMoveToPool();
}

void Spawner_Coin::OnPickUp(ShuttlePlayerController& controller) {
  if (ShuttlePawn* pawn = controller.Pawn()) pawn->NbCoinPicked(pawn->NbCoinPicked() + 1);
  if (ScoreManager* score = ScoreManager::Singleton()) score->AddScoreAndMultiply(kPoints);
  if (engine::ParticleEmitter* burst = m_ParticleSystemOnPickedUp.get()) burst->play();
  Show(Renderer(), false);
  if (GameAchievementManager* achievements = GameAchievementManager::Instance()) {
    achievements->Unlock(EGameAchievement::Collect20Stars);
    achievements->Unlock(EGameAchievement::Collect60Stars);
  }
}

void Spawner_Coin::onUpdate() {
  Spawner::onUpdate();
  if (!enabled()) return;
  if (bPickedUp() && IsPickupEffectOver(m_ParticleSystemOnPickedUp.get())) MoveToPool();
}

}  // namespace game
