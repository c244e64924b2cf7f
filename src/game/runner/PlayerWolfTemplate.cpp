#include "game/runner/PlayerWolfTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/GameSounds.h"
#include "game/common/PlayerTag.h"
#include "game/runner/RunEffects.h"

namespace game {
namespace {

// A run effect on a child of the wolf, with its own sound.
template <class Effect>
void AddRunEffect(engine::World& world, engine::GameObject& wolf, const char* name, SoundClip clip) {
  engine::GameObject& object = world.createObject(name, &wolf);
  object.addComponent<Effect>(RunEffectParts{.ParticleSystem = {}, .AudioSource = &AddRunSound(object, std::move(clip))});
}

}  // namespace

ObjectTemplate MakePlayerWolfTemplate(PlayerWolfDefinition definition) {
  return [definition](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("PlayerWolf");
    root.setTag(kPlayerTag);
    root.addComponent<engine::Rigidbody2D>(definition.Body);
    root.addComponent<engine::CircleCollider2D>(definition.Collider, definition.ColliderMaterial);
    AddRunSound(root, definition.Sounds.Howl);
    auto& controller = root.addComponent<ShuttlePlayerController>(definition.Controller);

    engine::GameObject& body = world.createObject("Pawn", &root);
    ShuttlePawn::Definition pawn = definition.Pawn;
    pawn.Controller = &controller;
    body.addComponent<ShuttlePawn>(pawn);
    if (definition.DressPawn) definition.DressPawn(body);
    AddRunEffect<FeverEffect>(world, root, "FeverEffect", definition.Sounds.Fever);
    AddRunEffect<SweepEffect>(world, root, "SweepEffect", definition.Sounds.Sweep);
    AddRunEffect<CrashEffect>(world, root, "CrashEffect", definition.Sounds.Crash);
    return root;
  };
}

}  // namespace game
