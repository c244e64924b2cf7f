#pragma once

#include <functional>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/GameMusic.h"
#include "game/common/ObjectTemplate.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace engine {
class GameObject;
}

namespace game {

// The sounds of the player's wolf's moments.
struct PlayerWolfSounds {
  SoundClip Howl;   // the end of a run, the controller's own
  SoundClip Fever;  // fever starts
  SoundClip Sweep;  // about to sweep
  SoundClip Crash;
};

// What the player's wolf is made of. The root carries the body that physics
// moves, its collider tagged "Player", the controller and its howl; a child
// carries the pawn and what draws the wolf (held on the "Ship" layer, in front
// of the hills), so that the wolf turns along its motion while the body below
// it slides without turning; more children carry the run's effects: the
// fever's sparks, the bursts and sounds of a fever start, a sweep and a
// crash, the powder trail of a slide and the spray of a hard press.
struct PlayerWolfDefinition {
  engine::RigidbodyDef Body;
  engine::CircleDef Collider;
  engine::ColliderDef ColliderMaterial;
  ShuttlePlayerController::Definition Controller;
  // The pawn's template values; its controller is the wolf's own.
  ShuttlePawn::Definition Pawn;
  // Dresses the pawn's object: the wolf's sprite renderer and animator.
  std::function<void(engine::GameObject& pawn)> DressPawn;
  PlayerWolfSounds Sounds;
};

ObjectTemplate MakePlayerWolfTemplate(PlayerWolfDefinition definition);

// The frosty breath of the howl that ends a run: a one-shot effect object
// that goes once its breath has faded.
ObjectTemplate MakeHowlBreathTemplate();

}  // namespace game
