/*
 * Gathers the effects below its object at creation and offers itself as a world service until it
 * is destroyed. StartEffect searches that list by object name, then places and plays the match.
 */
#include "game/runner/EffectManager.h"

#include "engine/core/GameObject.h"
#include "game/audio/GameMusic.h"

namespace game {

void EffectManager::onCreate() {
  world().services().provide(*this);
  // Collected only here, so an effect added under this object later is not found.
  std::vector<Brio::FX::brio_SpecialFXManaged*> effects;
  gameObject().collectComponentsInChildren(effects);
  m_Effects.assign(effects.begin(), effects.end());
}

void EffectManager::onDestroy() {
  world().services().withdraw(*this);
}

void EffectManager::StartEffect(std::string_view name, engine::Vector3 position, float rotationDegrees) {
  for (const auto& effect : m_Effects) {
    if (!effect || effect->gameObject().name() != name) continue;
    effect->transform().setPosition(position);
    effect->transform().setRotation(rotationDegrees);
    // The player's switch holds for every sound of the game, these too.
    effect->Play(GameMusic::IsAudioEffectOn(world()));
    return;
  }
}

}  // namespace game
