/*
 * Builds the template that creates one trigger object carrying a TerrainTrigger; the definition is
 * captured by value, so the template stays usable after the caller's copy is gone.
 */
#include "game/terrain/TerrainTrigger.h"

#include "engine/core/World.h"

namespace game {

ObjectTemplate MakeTerrainTriggerTemplate(TerrainTrigger::Definition definition) {
  return [definition](engine::World& world) -> engine::GameObject& {
    const bool bTerritory = definition.Kind == eTerrainTriggerKind::ChangeLevel;
    engine::GameObject& trigger = world.createObject(bTerritory ? "TriggerChangeLevel" : "TriggerChangeBounds");
    trigger.addComponent<TerrainTrigger>(definition);
    return trigger;
  };
}

}  // namespace game
