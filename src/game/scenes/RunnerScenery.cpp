#include "game/audio/GameSounds.h"
#include "game/brio/fx/brio_SpecialFXManaged.h"
#include "game/runner/EffectManager.h"
#include "game/runner/RunEffects.h"
#include "game/runner/RunEffectsLook.h"
#include "game/scenes/RunnerScenery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "game/runner/SlopePhysics.h"
#include "game/runner/WolfLook.h"
#include "game/terrain/Slope.h"

namespace game {
namespace {

// Friction mixes as the square root of the two surfaces' product: the same
// value on both keeps it.
constexpr float kWolfOnSnowFriction = 0.05f;

// The player's wolf is drawn a third larger than the pack's pictures: at
// the camera's distance over the hills it was a small mark that the eye lost
// among the trees.
constexpr float kPlayerWolfDrawnScale = 1.3f;

}  // namespace

PlayerWolfDefinition playerWolfTuning() {
  // Measured over whole timed runs with scripted players, stars and boosts
  // on the hills (bench/RunFeelBench.cpp, bench/autopilot_feel.sh): with no
  // press after the first touch the wolf runs well short of the second
  // territory in its minute; pressing on descents and letting go on rises
  // takes it to the third territory over the run (its bonus time included),
  // the fourth in a good one, with fevers in every run, flights above the
  // clouds in most, and crashes that each take a good part of the speed.
  PlayerWolfDefinition wolf;
  wolf.Body = {
      .type = engine::BodyType::Dynamic,
      // The press force over 0.75 pulls about 13.6 g: a pressed descent
      // gathers speed fast enough that a good player reaches the third or
      // fourth territory, while one who only taps stays in the first.
      .mass = 0.75f,
      // Just enough to keep boosted dives under the 100 m/s a physics step
      // can carry a body; more would eat the long flights.
      .linearDrag = 0.02f,
      .angularDrag = 0,
      // Floatier than the world: a well-timed crest sends the wolf up into
      // the clouds on a long flight, and a pressed dive still comes down
      // hard, since the press outweighs gravity many times over.
      .gravityScale = 0.7f,
      .fixedRotation = true,  // the pawn turns to show the slope; the body only slides
      .canSleep = false,
      .interpolation = engine::Interpolation::Extrapolate,  // drawn along its velocity between steps
  };
  // The feet 1 below the root, so that on flat ground the root rides as
  // high as it glides on the flat stretch; the wolf still reads as on the
  // ground on slopes up to 50 degrees.
  wolf.Collider = {.radius = 0.8f};
  // A little friction, which grows with the press: holding all the time
  // also brakes on the rises, so pressing pays only on the descents.
  wolf.ColliderMaterial = {.offset = {0, -0.2f}, .friction = kWolfOnSnowFriction, .bounciness = 0};
  wolf.Pawn.bImmobilized = true;  // still until the slope is ready and the run starts
  wolf.DressPawn = [](engine::GameObject& pawn) { DressWolf(pawn, {.Look = EWolfLook::Player, .DrawnScale = kPlayerWolfDrawnScale}); };
  wolf.Controller.HowlBreathPrefab = MakeHowlBreathTemplate();
  wolf.Sounds = {.Howl = GameSounds::Howl(),
                 .Fever = GameSounds::Fever(),
                 .Sweep = GameSounds::Sweep(),
                 .Crash = GameSounds::Crash()};
  return wolf;
}

ObjectTemplate playerWolfPrefab() { return MakePlayerWolfTemplate(playerWolfTuning()); }

void buildRunEffects(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& manager = world.createObject("EffectManager");
  manager.addComponent<EffectManager>();
  engine::GameObject& landing = world.createObject(ShuttlePawn::kLandingEffectName, &manager);
  auto& puff = landing.addComponent<engine::ParticleEmitter>(RunEffectsLook::LandingPuff());
  landing.addComponent<SoftLanding>(&puff);
  AddRunSound(landing, GameSounds::Landing());
  landing.addComponent<Brio::FX::brio_SpecialFXManaged>();
}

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
