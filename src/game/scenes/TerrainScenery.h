#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/flow/GameModeManager.h"
#include "game/terrain/HillLook.h"
#include "game/terrain/Slope.h"

namespace game {

// The main slope of a game scene: its chunks, its territory triggers and the
// look of its hills, built as the scene's terrain block describes them.
struct MainSlopeDefinition {
  HillLookDefinition Look;
  float NbSlicePerMeter = 0.25f;  // fine enough that no facet shows on the crests
  int DistanceChunk = 100;
  // The triggers stand on the whole height of the run.
  engine::Vector2 TriggerSize{1, 400};
  std::string RenderSortingLayerName = "Default";
  int RenderSortingOrder = 0;
};

// The area under the hills that restarts the run when the wolf falls into it.
struct DeadZoneDefinition {
  GameModeManager::Restart Restart;  // the scene's run, started again when the wolf falls in
  engine::Vector3 Position{0, -40, 0};
  engine::Vector2 Size{100000, 20};
};

engine::GameObject& buildMainSlopeObject(engine::World& world, const MainSlopeDefinition& definition);
void buildDeadZone(engine::World& world, const DeadZoneDefinition& definition);

// The main slope with the scene's keypoint generator beside it.
template <class Generator>
Slope& buildMainSlope(engine::World& world, const MainSlopeDefinition& definition) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& slope = buildMainSlopeObject(world, definition);
  slope.addComponent<Generator>();
  return *slope.getComponent<Slope>();
}

}  // namespace game
