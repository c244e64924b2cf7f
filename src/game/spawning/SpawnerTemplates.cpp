#include "game/audio/GameSounds.h"
#include "game/spawning/SpawnerTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/spawning/Bird.h"
#include "game/spawning/SpawnerArt.h"
#include "game/spawning/SpawnerPicked.h"
#include "game/spawning/Spawner_Accelerator.h"
#include "game/spawning/Spawner_BirdFlock.h"
#include "game/spawning/Spawner_Cloud.h"
#include "game/spawning/Spawner_Coin.h"
#include "game/spawning/Spawner_Tree.h"

namespace game {
namespace {

// Our draw order knows no depth. The player's wolf and the main slope's hills
// draw at order 0, the glow above the hills over whatever is behind them:
// the pickups go in front of both, so they shine, a boost in front of the
// star it may share a valley with, and the bursts in front of all; the
// birds, behind the wolf, rise from behind the crests.
constexpr int kStarSortingOrder = 1;
constexpr int kBoostSortingOrder = 2;
constexpr int kBurstSortingOrder = 3;
constexpr int kBirdSortingOrder = -1;

// The wolf rides with its middle about 0.8 above the ground: a pickup's
// middle is at about that height, so that running through it touches it and
// flying over it does not.
constexpr float kStarHeight = 0.9f;
constexpr float kStarTriggerRadius = 0.8f;
constexpr float kBoostHeight = 1.2f;
constexpr float kBoostTriggerRadius = 1.1f;

// Where a tree's leaves and snow come from, above its foot: within the crown
// of every silhouette (the smallest is 6.5 units tall).
constexpr engine::Vector2 kLeavesOrigin{0, 4.6f};
constexpr engine::Vector2 kSnowfallOrigin{0, 3.2f};

// A quick spray of sparks: emitted at once, then the emitter stops, so it is
// alive exactly as long as its sparks.
engine::ParticleEmitterDefinition Burst(engine::Color color, int count, engine::ParticleRange speed) {
  return {
      .maxParticles = count,
      .bPlayOnStart = false,
      .duration = 0.01f,
      .rateOverTime = 0,
      .burstCount = count,
      .startLifetime = {0.35f, 0.6f},
      .startSpeed = speed,
      .direction = 90,
      .spreadAngle = 360,
      .startSize = {0.35f, 0.7f},
      .startColor = color,
      .sizeOverLifetimeStart = 1,
      .sizeOverLifetimeEnd = 0.2f,
      .colorOverLifetimeStart = engine::Color::white(),
      .colorOverLifetimeEnd = {1, 1, 1, 0},
      .gravity = {0, -6},
      .randomSeed = std::nullopt,  // each burst its own
      .sortingLayerName = "Default",
      .sortingOrder = kBurstSortingOrder,
      .sprite = SpawnerArt::Sparkle(),
  };
}

engine::ParticleEmitterDefinition StarBurst() { return Burst({1, 0.86f, 0.32f, 1}, 14, {3, 6}); }
engine::ParticleEmitterDefinition BoostBurst() { return Burst({0.55f, 0.95f, 1, 1}, 22, {5, 10}); }

// The first leaves: glints of frost twinkling about the crown, in the
// territory's leaf colour (the factory gives it), drifting down and back
// with the wind of the wolf's run.
engine::ParticleEmitterDefinition CrownGlints() {
  return {
      .maxParticles = 12,
      .rateOverTime = 3,
      .startLifetime = {1.5f, 2.5f},
      .startSpeed = {0.5f, 1.2f},
      .direction = 90,
      .spreadAngle = 360,
      .startSize = {0.6f, 1},
      .sizeOverLifetimeStart = 0.5f,
      .sizeOverLifetimeEnd = 1,
      .colorOverLifetimeStart = engine::Color::white(),
      .colorOverLifetimeEnd = {1, 1, 1, 0},
      .gravity = {-0.25f, -0.3f},
      .randomSeed = std::nullopt,
      .sprite = SpawnerArt::Sparkle(),
  };
}

// Snow sifting down from the branches.
engine::ParticleEmitterDefinition Snowfall() {
  return {
      .maxParticles = 12,
      .rateOverTime = 2,
      .startLifetime = {2, 3},
      .startSpeed = {0.2f, 0.5f},
      .direction = 270,
      .spreadAngle = 160,
      .startSize = {0.14f, 0.24f},
      .colorOverLifetimeStart = engine::Color::white(),
      .colorOverLifetimeEnd = {1, 1, 1, 0},
      .gravity = {-0.15f, -0.55f},
      .randomSeed = std::nullopt,
      .sprite = {},  // soft round flakes
  };
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, engine::Sprite sprite, int sortingOrder) {
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(std::move(sprite));
  renderer.setSortingOrder(sortingOrder);
  return renderer;
}

engine::ParticleEmitter& AddEmitter(engine::World& world, engine::GameObject& parent, const char* name,
                                    engine::Vector2 origin, engine::ParticleEmitterDefinition definition) {
  engine::GameObject& object = world.createObject(name, &parent);
  object.transform().setLocalPosition({origin, 0});
  return object.addComponent<engine::ParticleEmitter>(std::move(definition));
}

// How a pickup looks: its picture, held at a height above its foot, with the
// trigger the wolf touches around it and its burst.
struct PickupLook {
  engine::Sprite Sprite;
  int SortingOrder = 0;
  float Height = 0;
  float TriggerRadius = 0;
  engine::ParticleEmitterDefinition Burst;
  SoundClip Sound;
};

PickupLook StarLook() {
  return {.Sprite = SpawnerArt::Star(),
          .SortingOrder = kStarSortingOrder,
          .Height = kStarHeight,
          .TriggerRadius = kStarTriggerRadius,
          .Burst = StarBurst(),
          .Sound = GameSounds::Star()};
}

PickupLook BoostLook() {
  return {.Sprite = SpawnerArt::Boost(),
          .SortingOrder = kBoostSortingOrder,
          .Height = kBoostHeight,
          .TriggerRadius = kBoostTriggerRadius,
          .Burst = BoostBurst(),
          .Sound = GameSounds::Boost()};
}

// What a pickup is made of, as its kind holds it.
struct PickupParts {
  engine::SpriteRenderer& Sprite;
  engine::Collider2D& Collider;
  engine::ParticleEmitter& Burst;
  engine::AudioSource& Sound;
};

PickupParts BuildPickup(engine::World& world, engine::GameObject& root, PickupLook look) {
  engine::GameObject& drawn = world.createObject(root.name() + "Render", &root);
  drawn.transform().setLocalPosition({0, look.Height, 0});
  engine::SpriteRenderer& renderer = AddSprite(drawn, std::move(look.Sprite), look.SortingOrder);
  auto& collider =
      root.addComponent<engine::CircleCollider2D>(engine::CircleDef{.radius = look.TriggerRadius},
                                                  engine::ColliderDef{.offset = {0, look.Height}, .isTrigger = true});
  engine::ParticleEmitter& emitter = AddEmitter(world, root, "Burst", {0, look.Height}, std::move(look.Burst));
  return {renderer, collider, emitter, AddRunSound(root, std::move(look.Sound))};
}

}  // namespace

ObjectTemplate MakeStarTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("Star");
    const PickupParts parts = BuildPickup(world, root, StarLook());
    root.addComponent<Spawner_Coin>(IPickupSpawner::Definition{
        .Drawn = {.Renderer = &parts.Sprite, .SpriteRenderer = {}},
        .Collider = &parts.Collider,
        .ParticleSystemOnPickedUp = &parts.Burst,
        .AudioSourceOnPickedUp = &parts.Sound,
    });
    return root;
  };
}

ObjectTemplate MakeBoostTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("Boost");
    const PickupParts parts = BuildPickup(world, root, BoostLook());
    root.addComponent<Spawner_Accelerator>(IPickupSpawner::Definition{
        .Drawn = {.Renderer = {}, .SpriteRenderer = &parts.Sprite},
        .Collider = &parts.Collider,
        .ParticleSystemOnPickedUp = &parts.Burst,
        .AudioSourceOnPickedUp = &parts.Sound,
    });
    return root;
  };
}

ObjectTemplate MakePlainSpriteTemplate(std::string name) {
  return [name = std::move(name)](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject(name);
    engine::SpriteRenderer& sprite = root.addComponent<engine::SpriteRenderer>();
    root.addComponent<Spawner_Cloud>(Spawner::Parts{.Renderer = {}, .SpriteRenderer = &sprite});
    return root;
  };
}

ObjectTemplate MakeTreeTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("Tree");
    engine::SpriteRenderer& silhouette = root.addComponent<engine::SpriteRenderer>();
    engine::GameObject& snowObject = world.createObject("Snow", &root);
    engine::SpriteRenderer& snow = snowObject.addComponent<engine::SpriteRenderer>();
    // The leaves first: the factory colours the first two emitters.
    AddEmitter(world, root, "Leaves", kLeavesOrigin, CrownGlints());
    AddEmitter(world, root, "Snowfall", kSnowfallOrigin, Snowfall());
    root.addComponent<Spawner_Tree>(Spawner_Tree::Definition{
        .Drawn = {.Renderer = {}, .SpriteRenderer = &silhouette},
        .SnowCover = &snow,
    });
    return root;
  };
}

ObjectTemplate MakeBirdFlockTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("BirdFlock");
    root.addComponent<Spawner_BirdFlock>(Spawner::Parts{});
    return root;
  };
}

ObjectTemplate MakeBirdTemplate() {
  return [wingBeat = SpawnerArt::BirdWingBeat()](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.createObject("Bird");
    engine::GameObject& drawn = world.createObject("BirdRender", &root);
    engine::SpriteRenderer& sprite = AddSprite(drawn, {}, kBirdSortingOrder);
    auto& wings = drawn.addComponent<engine::Animator>(wingBeat);
    root.addComponent<Bird>(Bird::Definition{.BirdRenderer = &drawn, .SpriteRenderer = &sprite, .Animator = &wings});
    return root;
  };
}

engine::GameObject& BuildPickedStar(engine::World& world, engine::Vector2 position) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& root = world.createObject("PickedStar");
  root.transform().setPosition({position, 0});
  PickupLook look = StarLook();
  look.Sound = GameSounds::Pickup();
  const PickupParts parts = BuildPickup(world, root, std::move(look));
  root.addComponent<SpawnerPicked>(SpawnerPicked::Definition{.ParticleSystem = &parts.Burst, .AudioSource = &parts.Sound});
  return root;
}

}  // namespace game
