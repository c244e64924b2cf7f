#include "game/runner/PlayerWolfTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

WolfTemplate MakePlayerWolfTemplate(PlayerWolfDefinition definition) {
  return [definition](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("PlayerWolf");
    root.setTag(kPlayerTag);
    root.addComponent<engine::Rigidbody2D>(definition.Body);
    root.addComponent<engine::CircleCollider2D>(definition.Collider, definition.ColliderMaterial);
    auto& controller = root.addComponent<ShuttlePlayerController>(definition.Controller);

    engine::GameObject& body = world.createObject("Pawn", &root);
    ShuttlePawn::Definition pawn = definition.Pawn;
    pawn.Controller = &controller;
    body.addComponent<ShuttlePawn>(pawn);
    if (definition.DressPawn) definition.DressPawn(body);
    return root;
  };
}

}  // namespace game
