#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/OriginShift.h"
#include "engine/core/Random.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A value drawn afresh for each particle, anywhere in [min, max].
struct ParticleRange {
  float min = 1;
  float max = 1;
};

// Where particles live once emitted. World: they stay where they were
// emitted when the emitter moves (dust behind a runner). Local: they move,
// turn and scale with the emitter's object (a glow around it).
enum class ParticleSimulationSpace { World, Local };

struct ParticleEmitterDefinition {
  // The pool's size: particles beyond it are not emitted. Fixed for the
  // emitter's life, so a frame never allocates.
  int maxParticles = 100;
  // Starts emitting when the emitter starts; otherwise on play().
  bool bPlayOnStart = true;
  // Seconds of emission after play(); 0 emits until stop().
  float duration = 0;
  // Particles per second of game time while emitting.
  float rateOverTime = 10;
  // Particles emitted at once by play().
  int burstCount = 0;

  ParticleRange startLifetime{1, 1};  // seconds
  ParticleRange startSpeed{1, 1};     // world units per second
  // Particles start anywhere in a box this size (world units) centred on the
  // emitter, along the axes of the simulation space; a point when empty.
  Vector2 emissionBoxSize{};
  // Degrees from the emitter's x axis (90: up), turned with the emitter.
  float direction = 90;
  // Degrees: particles leave anywhere within a cone this wide about direction.
  float spreadAngle = 0;
  ParticleRange startSize{0.2f, 0.2f};  // world units (the sprite's height)
  Color startColor = Color::white();
  // Over a particle's life its size and colour go from the first value to
  // the second, multiplied into its start size and colour.
  float sizeOverLifetimeStart = 1;
  float sizeOverLifetimeEnd = 1;
  Color colorOverLifetimeStart = Color::white();
  Color colorOverLifetimeEnd = Color::white();
  // Acceleration in world units per second squared, along the axes of the
  // simulation space.
  Vector2 gravity{};
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;

  // The same seed gives the same particles; none draws one from the engine's
  // cosmetic random numbers when the emitter is created, so runs still repeat
  // and an emitter never changes what happens in the game.
  std::optional<std::uint64_t> randomSeed;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // The picture of every particle; without one, a soft round dot.
  Sprite sprite;
  BlendMode blend = BlendMode::Alpha;
};

// Emits particles from its object: a steady rate, a burst at play, or both.
// Particles are simulated on the game clock whether or not anything is drawn,
// so headless runs and tests see the same particles a window shows; they are
// kept in a pool made once, and a frame allocates nothing.
class ParticleEmitter : public Renderer, public OriginShiftReceiver {
 public:
  struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;

    // How far through its life, from 0 to 1.
    float lifeFraction() const { return age / lifetime; }
  };

  ParticleEmitter();
  explicit ParticleEmitter(ParticleEmitterDefinition definition);

  // Starts emitting: the burst at once, then the rate. Particles already out
  // carry on.
  void play();
  // Stops emitting; particles already out live their lives.
  void stop();
  // Removes every particle at once; emitting, if on, goes on.
  void clear();
  // Whether the emitter is emitting.
  bool isPlaying() const { return m_bPlaying; }
  // Whether it starts emitting by itself when it starts (the definition's
  // bPlayOnStart); effects played on demand switch it off.
  bool playOnStart() const { return m_Definition.bPlayOnStart; }
  void setPlayOnStart(bool bPlay) { m_Definition.bPlayOnStart = bPlay; }
  // Whether it is emitting or has particles out.
  bool isAlive() const { return m_bPlaying || !m_Particles.empty(); }
  // Emits count particles now, whether or not playing (within the pool).
  void emit(int count);

  std::size_t particleCount() const { return m_Particles.size(); }
  std::span<const Particle> particles() const { return m_Particles; }
  // A particle's size and colour at its age.
  float sizeOf(const Particle& particle) const;
  Color colorOf(const Particle& particle) const;

  const ParticleEmitterDefinition& definition() const { return m_Definition; }
  // The colour particles start from; those already out are drawn in it too.
  Color startColor() const { return m_Definition.startColor; }
  void setStartColor(Color color) { m_Definition.startColor = color; }
  std::uint64_t randomSeed() const { return m_Seed; }
  // Restarts the random numbers from seed: the particles emitted from now on
  // are those of any emitter given the same seed.
  void setRandomSeed(std::uint64_t seed);
  const Sprite& sprite() const { return m_Sprite; }
  void setSprite(Sprite sprite);

  // Around every particle out (empty at the emitter's position when none).
  Rect bounds() const override;
  // Particles in world space stay where they are in the world.
  void onOriginShift(Vector2 shift) override;
  void draw(DrawContext& context) const override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  void simulate(float deltaTime);
  void emitDue(float deltaTime);
  void emitOne();
  // Where a new particle starts and where it goes, in the simulation space.
  Vector2 emissionOrigin() const;
  // Where in the emission box a new particle starts (no draw for a point).
  Vector2 emissionOffset();
  float emissionAngle() const;
  // The particles' rectangle in the simulation space.
  void measureBounds();
  // From the simulation space to the world.
  Affine2 simulationToWorld() const;
  Vector2 halfExtents(float size) const;

  ParticleEmitterDefinition m_Definition;
  Sprite m_Sprite;
  Random m_Random;
  std::uint64_t m_Seed = 1;
  std::vector<Particle> m_Particles;  // reserved to maxParticles once
  bool m_bPlaying = false;
  // Game seconds since play(), and particles the rate has emitted since:
  // counting from play keeps the count exact however frames fall.
  double m_EmittingSeconds = 0;
  long long m_NbRateEmitted = 0;
  Rect m_SimulationBounds;
  bool m_bSeedChosen = false;
};

}  // namespace engine
