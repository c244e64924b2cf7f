/*
 * Makes the functions that build the two kinds of boundary trigger; each keeps its own copy of the
 * size, since it is run after the call that made it has returned.
 */
#include "game/scenery/TerritoryTriggerTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "game/scenery/TriggerChangeBackground.h"
#include "game/scenery/TriggerChangeBounds.h"

namespace game {

ObjectTemplate MakeTriggerChangeBackgroundTemplate(engine::Vector2 size) {
  return [size](engine::World& world) -> engine::GameObject& {
    engine::GameObject& trigger = world.createObject("TriggerChangeLevel");
    trigger.addComponent<TriggerChangeBackground>(size);
    // The background trigger acts on onTriggerEnter2D, so it needs a collider marked as a trigger.
    trigger.addComponent<engine::BoxCollider2D>(engine::BoxDef{.size = size}, engine::ColliderDef{.isTrigger = true});
    return trigger;
  };
}

ObjectTemplate MakeTriggerChangeBoundsTemplate(engine::Vector2 size) {
  return [size](engine::World& world) -> engine::GameObject& {
    engine::GameObject& trigger = world.createObject("TriggerChangeBounds");
    // No collider here: the component compares x positions in its own update.
    trigger.addComponent<TriggerChangeBounds>(size);
    return trigger;
  };
}

}  // namespace game
