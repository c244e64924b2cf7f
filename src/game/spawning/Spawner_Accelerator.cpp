#include "game/spawning/Spawner_Accelerator.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/App.h"
#include "game/flow/GameUtils.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/ui/GUIPrompt.h"

namespace game {

Spawner_Accelerator::Spawner_Accelerator(Definition definition)
    : Spawner(definition.Drawn),
      m_Collider(definition.Collider),
      m_ParticleSystemOnPickedUp(definition.ParticleSystemOnPickedUp) {}

void Spawner_Accelerator::OnMoveFromPool() {
  Spawner::OnMoveFromPool();
  if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(true);
  Show(spriteRenderer(), true);
}

void Spawner_Accelerator::OnMoveToPool() {
  if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(false);
  Show(spriteRenderer(), false);
  if (engine::ParticleEmitter* burst = m_ParticleSystemOnPickedUp.get()) {
    burst->stop();
    burst->clear();
  }
  Spawner::OnMoveToPool();
}

void Spawner_Accelerator::OnPickUp(ShuttlePlayerController& controller) {
  if (ShuttlePawn* pawn = controller.Pawn()) pawn->NbBoostPicked(pawn->NbBoostPicked() + 1);
  controller.RequestBoost(kBoostStrength);
  const GameUtils* utils = GameUtils::Singleton();
  if (GUIPrompt* prompt = GUIPrompt::Instance(); prompt && utils) {
    prompt->PrintMessage("<sprite name=\"" + utils->SpriteBoost() + "\">", EGUIPromptPriotity::Medium,
                         engine::Color::white(), EGUIPromptType::Simple);
  }
  Show(spriteRenderer(), false);
  if (engine::ParticleEmitter* burst = m_ParticleSystemOnPickedUp.get()) burst->play();
}

void Spawner_Accelerator::onUpdate() {
  Spawner::onUpdate();
  if (!enabled()) return;
  if (IsInGameTutoPending() || (bPickedUp() && IsPickupEffectOver(m_ParticleSystemOnPickedUp.get()))) MoveToPool();
}

bool Spawner_Accelerator::IsInGameTutoPending() {
  const App* app = App::Singleton();
  return app && app->Data().Tuto.bShowInGameTuto;
}

}  // namespace game
