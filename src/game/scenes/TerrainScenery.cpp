/*
 * Creates the two terrain objects of a game scene from their definitions: the slope, and the
 * restart area beneath it. The slope is returned as its object rather than its component, because
 * buildMainSlope still adds the keypoint generator beside it before handing the component out.
 */
#include "game/scenes/TerrainScenery.h"

#include "engine/physics/PrimitiveColliders.h"
#include "game/scenery/TerritoryTriggerTemplates.h"
#include "game/terrain/DeadZone.h"
#include "game/terrain/HillChunkTemplate.h"

namespace game {

engine::GameObject& buildMainSlopeObject(engine::World& world, const MainSlopeDefinition& definition) {
  // Filled in completely before the component is added, since the definition is then moved into
  // it.
  Slope::Definition slope;
  slope.Params = MakeHillSlopeParams(definition.Look);
  slope.NbSlicePerMeter = definition.NbSlicePerMeter;
  slope.DistanceChunk = definition.DistanceChunk;
  slope.HillChunkPrefab = MakeHillChunkTemplate();
  slope.ChangeLevelTriggerPrefab = MakeTriggerChangeBackgroundTemplate(definition.TriggerSize);
  slope.ChangeBoundsTriggerPrefab = MakeTriggerChangeBoundsTemplate(definition.TriggerSize);

  engine::GameObject& object = world.createObject("MainSlope");
  Slope& layer = object.addComponent<Slope>(std::move(slope));
  // The layer and order are fields of the component, not of its definition, so they are set once
  // it exists.
  layer.m_RenderSortingLayerName = definition.RenderSortingLayerName;
  layer.m_RenderSortingOrder = definition.RenderSortingOrder;
  return object;
}

void buildDeadZone(engine::World& world, const DeadZoneDefinition& definition) {
  engine::GameObject& object = world.createObject("DeadZone");
  object.transform().setPosition(definition.Position);
  // The component and its collider take the same size and have to stay in step.
  object.addComponent<DeadZone>(DeadZone::Definition{.Size = definition.Size, .Restart = definition.Restart});
  object.addComponent<engine::BoxCollider2D>(engine::BoxDef{.size = definition.Size},
                                             engine::ColliderDef{.isTrigger = true});
}

}  // namespace game
