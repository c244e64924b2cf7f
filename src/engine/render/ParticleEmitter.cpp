/*
 * Keeps a bounded pool of short-lived particles and turns them into one batch of textured quads.
 * Each update ages and moves the particles already out, then adds those the clock says are due,
 * then measures their rectangle, which bounds() reports for culling. Positions are held in the
 * simulation space, and the matrix to the world is applied only when bounds are asked for or quads
 * are built. Emission paths meet in emitOne(), where the random draws are made in a fixed order,
 * so a seed repeats its particles.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

constexpr int kSoftDotPixels = 32;

// White, opaque at the centre and fading smoothly to nothing at the rim: a
// particle that reads as a puff or a spark at any size.
std::shared_ptr<Texture> makeSoftDotTexture() {
  // Row by row, top row first. Distances are taken from pixel centres, so the dot is symmetric: a
  // corner pixel lies about 21.9 pixels out, beyond the radius of 16, and the clamp holds it at
  // the rim's value.
  std::vector<Rgba8> pixels(static_cast<std::size_t>(kSoftDotPixels) * kSoftDotPixels);
  const float radius = kSoftDotPixels / 2.0f;
  for (int y = 0; y < kSoftDotPixels; ++y) {
    for (int x = 0; x < kSoftDotPixels; ++x) {
      const Vector2 fromCentre{x + 0.5f - radius, y + 0.5f - radius};
      const float opacity = 1 - smoothStep01(clamp01(fromCentre.length() / radius));
      pixels[static_cast<std::size_t>(y) * kSoftDotPixels + x] = {255, 255, 255,
                                                                  static_cast<std::uint8_t>(opacity * 255 + 0.5f)};
    }
  }
  return Texture::create(kSoftDotPixels, kSoftDotPixels, std::move(pixels));
}

const Sprite& softDotSprite() {
  // Made on first use and shared by the emitters that have no valid sprite of their own.
  static const Sprite sprite = Sprite::whole(makeSoftDotTexture(), kSoftDotPixels);
  return sprite;
}

// Emission counts are read off the clock; the tolerance keeps a count that
// lands on a whole number (10 per second after one second) from falling
// short by the rounding of the summed frame times.
constexpr double kEmissionCountTolerance = 1e-6;

}  // namespace

ParticleEmitter::ParticleEmitter() : ParticleEmitter(ParticleEmitterDefinition{}) {}

ParticleEmitter::ParticleEmitter(ParticleEmitterDefinition definition) : m_Definition(std::move(definition)) {
  // Must come before the reserve: a negative size cast to size_t would ask for an enormous pool.
  // With 0 the emitter runs but nothing ever comes out.
  m_Definition.maxParticles = std::max(m_Definition.maxParticles, 0);
  m_Particles.reserve(static_cast<std::size_t>(m_Definition.maxParticles));
  setSprite(m_Definition.sprite);
  setSortingLayerName(m_Definition.sortingLayerName);
  setSortingOrder(m_Definition.sortingOrder);
  if (m_Definition.randomSeed) setRandomSeed(*m_Definition.randomSeed);
}

void ParticleEmitter::onCreate() {
  // A seed from the definition or from an earlier setRandomSeed() is kept, and then no number is
  // taken from the engine's cosmetic sequence.
  if (!m_bSeedChosen) setRandomSeed(engine().cosmeticRandom().nextBits());
  m_SimulationBounds = {emissionOrigin().x, emissionOrigin().y, 0, 0};
}

void ParticleEmitter::onStart() {
  if (m_Definition.bPlayOnStart) play();
}

void ParticleEmitter::setRandomSeed(std::uint64_t seed) {
  m_Seed = seed;
  m_Random.reseed(seed);
  m_bSeedChosen = true;
}

void ParticleEmitter::setSprite(Sprite sprite) { m_Sprite = sprite.valid() ? std::move(sprite) : softDotSprite(); }

// Calling it while already playing restarts the duration and the rate count and gives another
// burst. The burst is not counted in m_NbRateEmitted, so it does not reduce what the rate emits.
void ParticleEmitter::play() {
  m_bPlaying = true;
  m_EmittingSeconds = 0;
  m_NbRateEmitted = 0;
  emit(m_Definition.burstCount);
}

void ParticleEmitter::stop() { m_bPlaying = false; }

void ParticleEmitter::clear() {
  m_Particles.clear();
  measureBounds();
}

void ParticleEmitter::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
  measureBounds();
}

// Simulating comes before emitting so that particles emitted by the rate are first seen at age 0
// and at their starting point, not already one frame along. Bounds come last, to cover both old
// and new.
void ParticleEmitter::onUpdate() {
  const float deltaTime = engine().time().deltaTime();
  simulate(deltaTime);
  emitDue(deltaTime);
  measureBounds();
}

void ParticleEmitter::simulate(float deltaTime) {
  for (std::size_t i = 0; i < m_Particles.size();) {
    Particle& particle = m_Particles[i];
    particle.age += deltaTime;
    if (particle.age >= particle.lifetime) {
      // Order among particles does not matter: the last takes the gap.
      particle = m_Particles.back();
      m_Particles.pop_back();
      // The index stays put, because the particle moved into this slot has not been aged yet this
      // frame.
      continue;
    }
    // Velocity changes before position, so gravity already counts in this step: from rest, with
    // gravity -10 and a step of 0.1 s, velocity becomes -1 and the particle moves -0.1.
    particle.velocity += m_Definition.gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
    ++i;
  }
}

void ParticleEmitter::emitDue(float deltaTime) {
  if (!m_bPlaying) return;
  m_EmittingSeconds += deltaTime;
  double seconds = m_EmittingSeconds;
  if (m_Definition.duration > 0 && seconds >= m_Definition.duration) {
    // A long last frame emits only up to the end of the duration: at 10 per second for 0.5 s, a
    // frame that ends at 0.7 s still brings the total to 5, not 7.
    seconds = m_Definition.duration;
    m_bPlaying = false;
  }
  const auto due = static_cast<long long>(std::floor(m_Definition.rateOverTime * seconds + kEmissionCountTolerance));
  // Only the difference from the running total is emitted: at 10 per second, 0.35 s gives 3 due,
  // and 0.4 s gives 4, so one more. The count rises even when the pool is full, so particles
  // turned away are not made up later.
  for (; m_NbRateEmitted < due; ++m_NbRateEmitted) emitOne();
}

void ParticleEmitter::emitOne() {
  // Every draw is made even when the pool is full, so that what follows
  // does not depend on how full it was.
  const float lifetime = m_Random.range(m_Definition.startLifetime.min, m_Definition.startLifetime.max);
  const float speed = m_Random.range(m_Definition.startSpeed.min, m_Definition.startSpeed.max);
  const float halfSpread = m_Definition.spreadAngle / 2;
  // Half the spread lies on each side: direction 90 with a spread of 30 gives angles from 75 to
  // 105 degrees.
  const float radians = (emissionAngle() + m_Random.range(-halfSpread, halfSpread)) * kDegToRad;
  const float size = m_Random.range(m_Definition.startSize.min, m_Definition.startSize.max);
  const Vector2 offset = emissionOffset();
  // Refusing lifetimes of 0 or less also keeps lifeFraction() from dividing by zero.
  if (lifetime <= 0 || m_Particles.size() >= static_cast<std::size_t>(m_Definition.maxParticles)) return;
  m_Particles.push_back({
      .position = emissionOrigin() + offset,
      .velocity = Vector2{std::cos(radians), std::sin(radians)} * speed,
      .lifetime = lifetime,
      .startSize = size,
  });
}

Vector2 ParticleEmitter::emissionOrigin() const {
  return m_Definition.simulationSpace == ParticleSimulationSpace::World ? transform().position().xy() : Vector2{};
}

Vector2 ParticleEmitter::emissionOffset() {
  const Vector2 half = m_Definition.emissionBoxSize / 2;
  if (half.x == 0 && half.y == 0) return {};
  // Braces evaluate left to right, so x is drawn before y. A box flat along one axis still makes
  // both draws.
  return {m_Random.range(-half.x, half.x), m_Random.range(-half.y, half.y)};
}

float ParticleEmitter::emissionAngle() const {
  const bool bWorld = m_Definition.simulationSpace == ParticleSimulationSpace::World;
  // In local space the object's rotation is left out because simulationToWorld() applies it later;
  // adding it here would turn the particles twice.
  return m_Definition.direction + (bWorld ? transform().rotation() : 0);
}

float ParticleEmitter::sizeOf(const Particle& particle) const {
  return particle.startSize *
         lerp(m_Definition.sizeOverLifetimeStart, m_Definition.sizeOverLifetimeEnd, particle.lifeFraction());
}

Color ParticleEmitter::colorOf(const Particle& particle) const {
  const Color overLife =
      Color::lerp(m_Definition.colorOverLifetimeStart, m_Definition.colorOverLifetimeEnd, particle.lifeFraction());
  return tinted(m_Definition.startColor, overLife);
}

Vector2 ParticleEmitter::halfExtents(float size) const {
  const Vector2 spriteSize = m_Sprite.size();
  // Size is the height, and the width follows the sprite's shape: a sprite twice as wide as high
  // at size 1 gives half extents of 1 and 0.5. A sprite without height counts as square.
  const float aspect = spriteSize.y > 0 ? spriteSize.x / spriteSize.y : 1;
  return {size * aspect / 2, size / 2};
}

void ParticleEmitter::measureBounds() {
  if (m_Particles.empty()) {
    m_SimulationBounds = {emissionOrigin().x, emissionOrigin().y, 0, 0};
    return;
  }
  Vector2 low = m_Particles.front().position, high = low;
  for (const Particle& particle : m_Particles) {
    // A negative size mirrors the quad in draw() but covers the same area, so its absolute value
    // is measured; negative extents would leave the rectangle too small.
    const Vector2 half = halfExtents(std::fabs(sizeOf(particle)));
    low = {std::min(low.x, particle.position.x - half.x), std::min(low.y, particle.position.y - half.y)};
    high = {std::max(high.x, particle.position.x + half.x), std::max(high.y, particle.position.y + half.y)};
  }
  m_SimulationBounds = {low.x, low.y, high.x - low.x, high.y - low.y};
}

Affine2 ParticleEmitter::simulationToWorld() const {
  return m_Definition.simulationSpace == ParticleSimulationSpace::World ? Affine2{}
                                                                         : Affine2::localToWorld(transform());
}

void ParticleEmitter::onOriginShift(Vector2 shift) {
  if (m_Definition.simulationSpace != ParticleSimulationSpace::World) return;
  for (Particle& particle : m_Particles) particle.position -= shift;
  // The stored rectangle moves along with the particles, since it is otherwise stale until the
  // next measurement. Velocities are differences and need no change.
  m_SimulationBounds.x -= shift.x;
  m_SimulationBounds.y -= shift.y;
}

Rect ParticleEmitter::bounds() const {
  if (m_Particles.empty()) {
    const Vector2 position = transform().position().xy();
    return {position.x, position.y, 0, 0};
  }
  return simulationToWorld().applyToRect(m_SimulationBounds);
}

void ParticleEmitter::draw(DrawContext& context) const {
  if (m_Particles.empty()) return;
  const Affine2 toPixels = context.worldToPixels() * simulationToWorld();
  // Each quad lies along the map's axes: upright in world space, turned and
  // scaled with the object in local space.
  const Vector2 alongX = toPixels.applyToDirection({1, 0});
  const Vector2 alongY = toPixels.applyToDirection({0, 1});
  const Rect uv = m_Sprite.uvRect();
  std::vector<RenderVertex>& vertices = context.freshVertices();
  std::vector<int>& indices = context.freshIndices();
  for (const Particle& particle : m_Particles) {
    const Vector2 centre = toPixels.apply(particle.position);
    const Vector2 half = halfExtents(sizeOf(particle));
    const Vector2 across = alongX * half.x, up = alongY * half.y;
    const Color colour = colorOf(particle);
    // Corner numbers are relative to the particle's first vertex: the second particle starts at 4
    // and gets 4, 5, 6, 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    // Lower-left, lower-right, upper-right, upper-left; the picture's rows
    // run downwards, so the particle's bottom is the larger v.
    vertices.push_back({centre - across - up, colour, {uv.x, uv.yMax()}});
    vertices.push_back({centre + across - up, colour, {uv.xMax(), uv.yMax()}});
    vertices.push_back({centre + across + up, colour, {uv.xMax(), uv.y}});
    vertices.push_back({centre - across + up, colour, {uv.x, uv.y}});
    for (int corner : kQuadTriangles) indices.push_back(first + corner);
  }
  context.submit(m_Sprite.texture().get(), m_Definition.blend);
}

}  // namespace engine
