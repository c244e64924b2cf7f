/*
 * Builds the templates of the player's wolf and of its howl's breath, each a function that creates
 * a fresh object tree in the world it is given. The order of the wolf's parts matters: the root's
 * controller comes first because the pawn needs its address, and the effects come last because the
 * trail needs the pawn. The effects hang from the root and not from the pawn's object, so the
 * pawn's turning does not turn them.
 */
#include "game/runner/PlayerWolfTemplate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "game/audio/GameSounds.h"
#include "game/common/PlayerTag.h"
#include "game/runner/ControllerRumble.h"
#include "game/runner/OriginUnderWolf.h"
#include "game/runner/RunEffects.h"
#include "game/runner/RunEffectsLook.h"
#include "game/runner/SlowDownParticle.h"
#include "game/runner/TrailOnGroundParticle.h"
#include "game/view/SetRenderOrder.h"

namespace game {
namespace {

// The wolf is drawn on the "Ship" layer whatever its slope gives it, and its
// effects just behind it.
constexpr int kEffectsSortingOrder = -2;
// The paws, below the wolf's root.
constexpr engine::Vector3 kPaws{0, -0.9f, 0};

// Returns the emitter rather than the new object: callers go on from it through gameObject() to
// add the component that drives the particles.
engine::ParticleEmitter& AddEmitter(engine::World& world, engine::GameObject& parent, const char* name,
                                    engine::Vector3 at, engine::ParticleEmitterDefinition look) {
  engine::GameObject& object = world.createObject(name, &parent);
  object.transform().setLocalPosition(at);
  return object.addComponent<engine::ParticleEmitter>(std::move(look));
}

// A run effect on a child of the wolf's effects, with its particles and its own sound.
template <class Effect>
void AddRunEffect(engine::World& world, engine::GameObject& effects, const char* name,
                  engine::ParticleEmitterDefinition look, SoundClip clip) {
  // The effect shares one object with its emitter and its sound, at no offset from the wolf's
  // root, and is given both so that it need not look them up.
  engine::ParticleEmitter& particles = AddEmitter(world, effects, name, {}, std::move(look));
  engine::GameObject& object = particles.gameObject();
  engine::AudioSource& sound = AddRunSound(object, std::move(clip));
  object.addComponent<Effect>(RunEffectParts{.ParticleSystem = &particles, .AudioSource = &sound});
}

void AddEffects(engine::World& world, engine::GameObject& root, ShuttlePawn& pawn, const PlayerWolfSounds& sounds) {
  // Hangs from the root and not from "Effects", since FeverMode sets its own sorting order of -5
  // at each update, further back than the -2 the other effects get.
  AddEmitter(world, root, "FeverMode", {}, RunEffectsLook::FeverSparks()).gameObject().addComponent<FeverMode>();
  engine::GameObject& effects = world.createObject("Effects", &root);
  effects.addComponent<SetRenderOrder>(SetRenderOrder::Definition{"Ship", kEffectsSortingOrder});
  AddRunEffect<FeverEffect>(world, effects, "FeverEffect", RunEffectsLook::FeverBurst(), sounds.Fever);
  AddRunEffect<SweepEffect>(world, effects, "SweepEffect", RunEffectsLook::SweepBurst(), sounds.Sweep);
  AddRunEffect<CrashEffect>(world, effects, "CrashEffect", RunEffectsLook::CrashSnow(), sounds.Crash);
  // Placed 0.9 below the root so that the powder comes from the paws; the bursts above stay
  // centred on the wolf.
  AddEmitter(world, effects, "Trail", kPaws, RunEffectsLook::PowderTrail())
      .gameObject()
      .addComponent<TrailOnGroundParticle>(&pawn);
  AddEmitter(world, root, "SlowDownParticle", {}, RunEffectsLook::SlowDownSpray())
      .gameObject()
      .addComponent<SlowDownParticle>();
}

}  // namespace

ObjectTemplate MakePlayerWolfTemplate(PlayerWolfDefinition definition) {
  // The function holds its own copy of the definition, so it can be called after the caller's
  // definition is gone, and more than once.
  return [definition](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("PlayerWolf");
    root.setTag(kPlayerTag);
    root.addComponent<engine::Rigidbody2D>(definition.Body);
    root.addComponent<engine::CircleCollider2D>(definition.Collider, definition.ColliderMaterial);
    AddRunSound(root, definition.Sounds.Howl);
    auto& controller = root.addComponent<ShuttlePlayerController>(definition.Controller);
    root.addComponent<OriginUnderWolf>();
    root.addComponent<ControllerRumble>();

    engine::GameObject& body = world.createObject("Pawn", &root);
    // A copy for each wolf: the captured definition is const here, and the controller must be the
    // one just created on this root, whatever the definition held.
    ShuttlePawn::Definition pawn = definition.Pawn;
    pawn.Controller = &controller;
    auto& shuttlePawn = body.addComponent<ShuttlePawn>(pawn);
    // The dressing is optional, and calling an empty std::function would throw.
    if (definition.DressPawn) definition.DressPawn(body);
    body.addComponent<SetRenderOrder>(SetRenderOrder::Definition{"Ship", 0});
    // Must sit on the pawn's object, not on the root: it looks for the howl's animator on its own
    // object.
    body.addComponent<HowlingDone>(&controller);
    AddEffects(world, root, shuttlePawn, definition.Sounds);
    return root;
  };
}

ObjectTemplate MakeHowlBreathTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& breath = world.createObject("HowlBreath");
    // The looks do not start by themselves and nothing else here plays this one, so the emitter is
    // told to start with its object. PSEffect then removes the object when the particles are gone.
    breath.addComponent<engine::ParticleEmitter>(RunEffectsLook::HowlBreath()).setPlayOnStart(true);
    breath.addComponent<SetRenderOrder>(SetRenderOrder::Definition{"Ship", kEffectsSortingOrder});
    breath.addComponent<PSEffect>();
    return breath;
  };
}

}  // namespace game
