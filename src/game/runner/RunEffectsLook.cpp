/*
 * Builds the particle definitions of the run's effects from one small set of parameters. Each
 * public function fills a Look and hands it to Burst or Stream; both take the shared settings from
 * Particles and then add only how the particles come out, all at once or at a rate. No state is
 * kept here between calls: the caller gets a definition by value, which may still be adjusted, as
 * LandingPuff and HowlBreath do before they return theirs.
 */
#include "game/runner/RunEffectsLook.h"

#include "engine/render/TextureCache.h"

namespace game::RunEffectsLook {
namespace {

using engine::BlendMode;
using engine::Color;
using engine::ParticleEmitterDefinition;
using engine::ParticleRange;
using engine::Vector2;

constexpr float kSparkPixelsPerUnit = 32;
constexpr Color kGold{1, 0.84f, 0.35f, 1};
// Alpha ends at 0, so the gold turns pink and fades out at the same time instead of popping away.
constexpr Color kGoldFaded{1, 0.55f, 0.75f, 0};
constexpr Color kFrost{0.8f, 0.95f, 1, 1};
constexpr Color kPowder{1, 1, 1, 0.8f};
constexpr Color kVanished{1, 1, 1, 0};

// How an effect's particles look and move; the soft round dot unless sparks.
struct Look {
  // The order of the members matters: the looks below name them in designated initialisers, which
  // must follow the order of declaration.
  ParticleRange lifetime;
  ParticleRange speed;
  float direction = 90;
  // A full circle, so the direction makes no difference until a look narrows the spread.
  // FeverBurst keeps both defaults and so flies out all round.
  float spread = 360;
  Vector2 box{};
  ParticleRange size;
  float sizeAtEnd = 1;
  Color from = Color::white();
  Color to = kVanished;
  Vector2 gravity{};
  bool bSparks = false;
  BlendMode blend = BlendMode::Alpha;
};

engine::Sprite Spark() {
  std::shared_ptr<engine::Texture> texture = engine::TextureCache::load("spawning/Sparkle.svg");
  // Without the texture the result is an empty sprite, not one built on a null texture.
  if (!texture) return {};
  return engine::Sprite::whole(std::move(texture), kSparkPixelsPerUnit);
}

// Played on demand only, in the world.
ParticleEmitterDefinition Particles(int maxParticles, const Look& look) {
  ParticleEmitterDefinition particles;
  particles.maxParticles = maxParticles;
  particles.bPlayOnStart = false;
  particles.startLifetime = look.lifetime;
  particles.startSpeed = look.speed;
  particles.direction = look.direction;
  particles.spreadAngle = look.spread;
  particles.emissionBoxSize = look.box;
  particles.startSize = look.size;
  particles.sizeOverLifetimeEnd = look.sizeAtEnd;
  particles.colorOverLifetimeStart = look.from;
  particles.colorOverLifetimeEnd = look.to;
  particles.gravity = look.gravity;
  // Only sparks replace the definition's default sprite, so the other looks never ask for the
  // texture.
  if (look.bSparks) particles.sprite = Spark();
  particles.blend = look.blend;
  return particles;
}

// Emitted all at once when played; alive exactly as long as its particles.
ParticleEmitterDefinition Burst(int count, const Look& look) {
  // The count is also the limit of live particles, so a whole burst of 40 fits.
  ParticleEmitterDefinition burst = Particles(count, look);
  burst.duration = 0.01f;
  // With no steady rate, the burst count alone decides how many particles appear.
  burst.rateOverTime = 0;
  burst.burstCount = count;
  return burst;
}

// Emitted steadily from play to stop.
ParticleEmitterDefinition Stream(int maxParticles, float rate, const Look& look) {
  // The limit should exceed the rate times the longest life, or emission is held back: FeverSparks
  // has at most about 55 * 0.9 = 50 alive, under its 70.
  ParticleEmitterDefinition stream = Particles(maxParticles, look);
  stream.rateOverTime = rate;
  return stream;
}

}  // namespace

ParticleEmitterDefinition FeverSparks() {
  // Gravity points up here, so the sparks rise as they shrink.
  return Stream(70, 55, {.lifetime = {0.45f, 0.9f}, .speed = {0.5f, 2}, .box = {1.4f, 1}, .size = {0.3f, 0.65f},
                         .sizeAtEnd = 0.2f, .from = kGold, .to = kGoldFaded, .gravity = {0, 1.5f}, .bSparks = true,
                         .blend = BlendMode::Additive});
}

ParticleEmitterDefinition FeverBurst() {
  return Burst(40, {.lifetime = {0.45f, 0.8f}, .speed = {7, 13}, .size = {0.5f, 0.9f}, .sizeAtEnd = 0.3f,
                    .from = kGold, .to = kGoldFaded, .gravity = {0, -4}, .bSparks = true,
                    .blend = BlendMode::Additive});
}

ParticleEmitterDefinition SweepBurst() {
  return Burst(18, {.lifetime = {0.3f, 0.55f}, .speed = {3, 7}, .direction = 200, .spread = 150,
                    .size = {0.35f, 0.6f}, .sizeAtEnd = 0.2f, .from = kFrost, .gravity = {0, -5}, .bSparks = true});
}

ParticleEmitterDefinition CrashSnow() {
  // The strongest downward pull of these looks, so the snow falls back like heavy clods.
  return Burst(34, {.lifetime = {0.5f, 1}, .speed = {4, 10}, .direction = 115, .spread = 110, .box = {1.2f, 0.3f},
                    .size = {0.25f, 0.6f}, .gravity = {0, -18}});
}

ParticleEmitterDefinition LandingPuff() {
  ParticleEmitterDefinition puff =
      Burst(18, {.lifetime = {0.35f, 0.7f}, .speed = {1.5f, 4.5f}, .spread = 170, .box = {1.5f, 0.2f},
                 .size = {0.45f, 0.9f}, .sizeAtEnd = 1.8f, .from = {1, 1, 1, 0.85f}, .gravity = {0, -4}});
  // In front of the hills the wolf lands on, just behind the wolf.
  puff.sortingLayerName = "Ship";
  puff.sortingOrder = -3;
  return puff;
}

ParticleEmitterDefinition PowderTrail() {
  return Stream(50, 50, {.lifetime = {0.3f, 0.65f}, .speed = {1, 3.5f}, .direction = 145, .spread = 45,
                         .box = {0.6f, 0.15f}, .size = {0.25f, 0.55f}, .sizeAtEnd = 1.9f, .from = kPowder,
                         .gravity = {0, -5}});
}

ParticleEmitterDefinition SlowDownSpray() {
  // No box is given, so its size stays zero and the spray leaves from a single point.
  return Stream(45, 60, {.lifetime = {0.25f, 0.55f}, .speed = {3, 7}, .spread = 110, .size = {0.15f, 0.35f},
                         .gravity = {0, -12}});
}

ParticleEmitterDefinition HowlBreath() {
  ParticleEmitterDefinition breath =
      Stream(24, 14, {.lifetime = {1, 1.6f}, .speed = {0.6f, 1.3f}, .direction = 65, .spread = 30,
                      .size = {0.35f, 0.6f}, .sizeAtEnd = 3, .from = {1, 1, 1, 0.55f}, .gravity = {0.2f, 0.4f}});
  // In 1.2 seconds the rate gives about 14 * 1.2 = 17 particles; with the 4 of the burst that
  // makes 21, within the limit of 24.
  breath.duration = 1.2f;
  breath.burstCount = 4;
  return breath;
}

}  // namespace game::RunEffectsLook
