#include "game/scenes/RunnerScenery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/EdgeChainCollider2D.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopePhysics.h"

namespace game {

PlayerWolfDefinition playerWolfTuning() {
  PlayerWolfDefinition wolf;
  wolf.Body = {
      .type = engine::BodyType::Dynamic,
      .mass = 1,
      .linearDrag = 0,
      .angularDrag = 0,
      .gravityScale = 1,
      .fixedRotation = true,  // the pawn turns to show the slope; the body only slides
      .canSleep = false,
      .interpolation = engine::Interpolation::Extrapolate,  // drawn along its velocity between steps
  };
  // The root rides this far above the curve on flat ground, a little below
  // the height at which the pawn counts the wolf as airborne.
  wolf.Collider = {.radius = 1};
  wolf.ColliderMaterial = {.friction = 0, .bounciness = 0};
  wolf.Pawn.bImmobilized = true;  // still until the slope is ready and the run starts
  return wolf;
}

WolfTemplate playerWolfPrefab() { return MakePlayerWolfTemplate(playerWolfTuning()); }

void buildSlopePhysics(engine::World& world, Slope& mainSlope, const SlopePhysicsDefinition& definition) {
  engine::World::CreationBatch batch(world);
  SlopePhysics::Definition physics{.SlopeOwner = &mainSlope, .EdgeColliders = {}};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& stretch = world.createObject("SlopeStretch" + std::to_string(i), &mainSlope.gameObject());
    physics.EdgeColliders[i] = &stretch.addComponent<engine::EdgeChainCollider2D>(
        engine::EdgeChainDef{}, engine::ColliderDef{.friction = definition.Friction, .layer = "Slope"});
  }
  world.createObject("SlopePhysics", &mainSlope.gameObject()).addComponent<SlopePhysics>(physics);
}

}  // namespace game
