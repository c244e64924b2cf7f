/*
 * Returns a builder that makes a wolf from a captured copy of the definition, so the builder can
 * be run long after this call. The controller is added first because the pawn's definition needs
 * its address.
 */
#include "game/runner/AIWolfTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/runner/WolfLook.h"

namespace game {
namespace {

// The paws lie one unit below the pawn's origin.
constexpr float kPawsBelowPawn = 1;

}  // namespace

ObjectTemplate MakeAIWolfTemplate(AIWolfDefinition definition) {
  return [definition](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("AIWolf");
    auto& controller = root.addComponent<ShuttleAIController>(definition.Controller);
    engine::GameObject& body = world.createObject("Pawn", &root);
    body.transform().setLocalPosition({0, kPawsBelowPawn, 0});
    // A copy for each wolf: the captured definition is const, and the controller differs from wolf
    // to wolf.
    ShuttlePawn::Definition pawn = definition.Pawn;
    pawn.Controller = &controller;
    body.addComponent<ShuttlePawn>(pawn);
    DressWolf(body);
    return root;
  };
}

}  // namespace game
