#include "game/runner/RunEffectsLook.h"

#include "engine/render/TextureCache.h"

namespace game::RunEffectsLook {
namespace {

using engine::Color;
using engine::ParticleEmitterDefinition;

constexpr float kSparkPixelsPerUnit = 32;
constexpr Color kGold{1, 0.84f, 0.35f, 1};
constexpr Color kGoldFaded{1, 0.55f, 0.75f, 0};
constexpr Color kFrost{0.8f, 0.95f, 1, 1};
constexpr Color kVanished{1, 1, 1, 0};

engine::Sprite Spark() {
  std::shared_ptr<engine::Texture> texture = engine::TextureCache::load("spawning/Sparkle.svg");
  if (!texture) return {};
  return engine::Sprite::whole(std::move(texture), kSparkPixelsPerUnit);
}

// Emitted all at once when played; alive exactly as long as its particles.
ParticleEmitterDefinition Burst(int count) {
  ParticleEmitterDefinition burst;
  burst.maxParticles = count;
  burst.bPlayOnStart = false;
  burst.duration = 0.01f;
  burst.rateOverTime = 0;
  burst.burstCount = count;
  return burst;
}

// Emitted steadily from play to stop.
ParticleEmitterDefinition Stream(int maxParticles, float rate) {
  ParticleEmitterDefinition stream;
  stream.maxParticles = maxParticles;
  stream.bPlayOnStart = false;
  stream.rateOverTime = rate;
  return stream;
}

}  // namespace

ParticleEmitterDefinition FeverSparks() {
  ParticleEmitterDefinition sparks = Stream(70, 55);
  sparks.startLifetime = {0.45f, 0.9f};
  sparks.startSpeed = {0.5f, 2};
  sparks.spreadAngle = 360;
  sparks.emissionBoxSize = {1.4f, 1};
  sparks.startSize = {0.3f, 0.65f};
  sparks.sizeOverLifetimeEnd = 0.2f;
  sparks.colorOverLifetimeStart = kGold;
  sparks.colorOverLifetimeEnd = kGoldFaded;
  sparks.gravity = {0, 1.5f};
  sparks.sprite = Spark();
  sparks.blend = engine::BlendMode::Additive;
  return sparks;
}

ParticleEmitterDefinition FeverBurst() {
  ParticleEmitterDefinition burst = Burst(40);
  burst.startLifetime = {0.45f, 0.8f};
  burst.startSpeed = {7, 13};
  burst.spreadAngle = 360;
  burst.startSize = {0.5f, 0.9f};
  burst.sizeOverLifetimeEnd = 0.3f;
  burst.colorOverLifetimeStart = kGold;
  burst.colorOverLifetimeEnd = kGoldFaded;
  burst.gravity = {0, -4};
  burst.sprite = Spark();
  burst.blend = engine::BlendMode::Additive;
  return burst;
}

ParticleEmitterDefinition SweepBurst() {
  ParticleEmitterDefinition burst = Burst(18);
  burst.startLifetime = {0.3f, 0.55f};
  burst.startSpeed = {3, 7};
  burst.direction = 200;
  burst.spreadAngle = 150;
  burst.startSize = {0.35f, 0.6f};
  burst.sizeOverLifetimeEnd = 0.2f;
  burst.colorOverLifetimeStart = kFrost;
  burst.colorOverLifetimeEnd = kVanished;
  burst.gravity = {0, -5};
  burst.sprite = Spark();
  return burst;
}

ParticleEmitterDefinition CrashSnow() {
  ParticleEmitterDefinition snow = Burst(34);
  snow.startLifetime = {0.5f, 1};
  snow.startSpeed = {4, 10};
  snow.direction = 115;
  snow.spreadAngle = 110;
  snow.emissionBoxSize = {1.2f, 0.3f};
  snow.startSize = {0.25f, 0.6f};
  snow.colorOverLifetimeEnd = kVanished;
  snow.gravity = {0, -18};
  return snow;
}

ParticleEmitterDefinition LandingPuff() {
  ParticleEmitterDefinition puff = Burst(18);
  puff.startLifetime = {0.35f, 0.7f};
  puff.startSpeed = {1.5f, 4.5f};
  puff.direction = 90;
  puff.spreadAngle = 170;
  puff.emissionBoxSize = {1.5f, 0.2f};
  puff.startSize = {0.45f, 0.9f};
  puff.sizeOverLifetimeEnd = 1.8f;
  puff.colorOverLifetimeStart = {1, 1, 1, 0.85f};
  puff.colorOverLifetimeEnd = kVanished;
  puff.gravity = {0, -4};
  // In front of the hills the wolf lands on, just behind the wolf.
  puff.sortingLayerName = "Ship";
  puff.sortingOrder = -3;
  return puff;
}

ParticleEmitterDefinition PowderTrail() {
  ParticleEmitterDefinition trail = Stream(50, 50);
  trail.startLifetime = {0.3f, 0.65f};
  trail.startSpeed = {1, 3.5f};
  trail.direction = 145;
  trail.spreadAngle = 45;
  trail.emissionBoxSize = {0.6f, 0.15f};
  trail.startSize = {0.25f, 0.55f};
  trail.sizeOverLifetimeEnd = 1.9f;
  trail.colorOverLifetimeStart = {1, 1, 1, 0.8f};
  trail.colorOverLifetimeEnd = kVanished;
  trail.gravity = {0, -5};
  return trail;
}

ParticleEmitterDefinition SlowDownSpray() {
  ParticleEmitterDefinition spray = Stream(45, 60);
  spray.startLifetime = {0.25f, 0.55f};
  spray.startSpeed = {3, 7};
  spray.spreadAngle = 110;
  spray.startSize = {0.15f, 0.35f};
  spray.colorOverLifetimeEnd = kVanished;
  spray.gravity = {0, -12};
  return spray;
}

ParticleEmitterDefinition HowlBreath() {
  ParticleEmitterDefinition breath = Stream(24, 14);
  breath.duration = 1.2f;
  breath.burstCount = 4;
  breath.startLifetime = {1, 1.6f};
  breath.startSpeed = {0.6f, 1.3f};
  breath.direction = 65;
  breath.spreadAngle = 30;
  breath.startSize = {0.35f, 0.6f};
  breath.sizeOverLifetimeEnd = 3;
  breath.colorOverLifetimeStart = {1, 1, 1, 0.55f};
  breath.colorOverLifetimeEnd = kVanished;
  breath.gravity = {0.2f, 0.4f};
  return breath;
}

}  // namespace game::RunEffectsLook
