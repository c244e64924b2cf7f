/*
 * Checks particle emitters from birth to drawing: how many particles appear, how long they live,
 * how they move, look and repeat by seed, and where they fall in the draw order. Tests start from
 * a definition of motionless, long-lived particles and change just the settings under test, so
 * that counts and positions can be worked out by hand. Particles come either from play, which runs
 * the rate and the burst, or from a direct emit. Time passes only when frames are run, at a fixed
 * sixtieth of a second. The drawing tests use the SmallScreen fixture and a software backend to
 * read real pixels.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "support/CaseNames.h"

namespace {

using namespace engine;
using render_test::near;
using render_test::SmallScreen;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;

// Particles that stay where they are born for as long as a test looks at
// them, unless the test says otherwise.
ParticleEmitterDefinition stillParticles() {
  // Ranges with equal ends leave nothing to chance, and the fixed seed makes tests that widen a
  // range repeatable. A lifetime of 100 seconds outlasts the longest run here, so a count taken
  // later still includes the particles born at the start.
  ParticleEmitterDefinition definition;
  definition.bPlayOnStart = false;
  definition.rateOverTime = 0;
  definition.startLifetime = {100, 100};
  definition.startSpeed = {0, 0};
  definition.randomSeed = 7;
  return definition;
}

// Gives each test its own engine, so emitters, clock settings and objects do not carry over from
// one test to the next.
class ParticleEmitters : public ::testing::Test {
 protected:
  ParticleEmitter& emitter(ParticleEmitterDefinition definition, Vector3 position = {}) {
    GameObject& object = engine.world().createObject("Emitter");
    // Placed before the component is added, so the emitter never exists at another position.
    object.transform().setPosition(position);
    return object.addComponent<ParticleEmitter>(std::move(definition));
  }
  // Still particles at a steady rate, emitting from now.
  ParticleEmitter& playing(float rateOverTime, ParticleEmitterDefinition definition = stillParticles()) {
    // Replaces whatever rate the given definition holds; other settings, such as the burst or the
    // duration, are kept.
    definition.rateOverTime = rateOverTime;
    ParticleEmitter& particles = emitter(std::move(definition));
    particles.play();
    return particles;
  }
  void frames(int count) {
    // Advances the engine by exact fixed steps, so 60 calls make one second of unscaled time.
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }

  Engine engine;
};

// --- emission -------------------------------------------------------------------

struct EmissionCase {
  const char* name;
  float rateOverTime;
  int burstCount;
  int frames;
  std::size_t expected;
};

class Emission : public ParticleEmitters, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(Emission, gives_the_rate_times_the_time_plus_the_burst) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.burstCount = GetParam().burstCount;
  // Play comes before the frames are counted, so the zero-frame case sees what play itself emits.
  ParticleEmitter& particles = playing(GetParam().rateOverTime, definition);
  frames(GetParam().frames);
  EXPECT_EQ(particles.particleCount(), GetParam().expected);
}

// Seven a second does not divide into sixty frames evenly, so the fraction left by one frame must
// carry into the next to reach 7 x 3 = 21. The burst must appear with no frame run at all. The
// burst of 150 is cut to 100 because the definition's default pool holds no more.
INSTANTIATE_TEST_SUITE_P(ParticleEmitter, Emission,
                         ::testing::Values(EmissionCase{"ten_a_second_for_a_second", 10, 0, 60, 10},
                                           EmissionCase{"thirty_a_second_for_half_a_second", 30, 0, 30, 15},
                                           EmissionCase{"seven_a_second_for_three_seconds", 7, 0, 180, 21},
                                           EmissionCase{"a_burst_at_once", 0, 25, 0, 25},
                                           EmissionCase{"a_burst_then_the_rate", 10, 5, 60, 15},
                                           EmissionCase{"more_than_the_pool_holds", 0, 150, 0, 100}),
                         test_support::ByCaseName{});

TEST_F(ParticleEmitters, an_emitter_set_to_play_on_start_plays_from_its_first_frame) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.bPlayOnStart = true;
  definition.burstCount = 3;
  ParticleEmitter& particles = emitter(definition);
  // Adding the component does not start it; the first frame does, and fires the burst of 3 as
  // well. The rate is zero, so the count is the burst alone.
  EXPECT_FALSE(particles.isPlaying());
  frames(1);
  EXPECT_TRUE(particles.isPlaying());
  EXPECT_EQ(particles.particleCount(), 3u);
}

TEST_F(ParticleEmitters, an_emission_of_given_duration_stops_by_itself) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.duration = 0.5f;
  ParticleEmitter& particles = playing(10, definition);
  // Runs well past the half second of emission: 10 x 0.5 gives 5 particles, and the remaining
  // second and a half must add none. The emitter is still alive afterwards because those particles
  // are.
  frames(2 * kFramesPerSecond);
  EXPECT_EQ(particles.particleCount(), 5u);
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_TRUE(particles.isAlive());
}

TEST_F(ParticleEmitters, nothing_is_emitted_while_the_game_clock_stands_still) {
  ParticleEmitter& particles = playing(10);
  // The frames still run, but with a time scale of zero no game time passes, so the rate has
  // nothing to multiply.
  engine.time().setTimeScale(0);
  frames(kFramesPerSecond);
  EXPECT_EQ(particles.particleCount(), 0u);
}

// --- lifetime -------------------------------------------------------------------

TEST_F(ParticleEmitters, particles_go_when_their_lifetime_is_over) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startLifetime = {0.5f, 0.5f};
  ParticleEmitter& particles = emitter(definition);
  // Direct emission works on an emitter that was never played. That is also why isAlive turns
  // false below once the last particle goes.
  particles.emit(10);
  frames(27);  // 0.45 s
  EXPECT_EQ(particles.particleCount(), 10u);
  frames(6);  // 0.55 s
  EXPECT_EQ(particles.particleCount(), 0u);
  EXPECT_FALSE(particles.isAlive());
}

TEST_F(ParticleEmitters, lifetimes_drawn_from_a_range_end_within_it) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startLifetime = {0.2f, 0.8f};
  ParticleEmitter& particles = emitter(definition);
  particles.emit(50);
  for (const ParticleEmitter::Particle& particle : particles.particles()) {
    EXPECT_GE(particle.lifetime, 0.2f);
    EXPECT_LE(particle.lifetime, 0.8f);
  }
  // The frame counts are chosen around the range: the first check falls before the shortest
  // possible life of 0.2, the second inside the range and the last beyond 0.8.
  frames(11);  // 0.18 s
  EXPECT_EQ(particles.particleCount(), 50u);
  frames(30);  // 0.68 s: some, not all, have gone
  EXPECT_GT(particles.particleCount(), 0u);
  EXPECT_LT(particles.particleCount(), 50u);
  frames(9);  // 0.83 s
  EXPECT_EQ(particles.particleCount(), 0u);
}

TEST_F(ParticleEmitters, the_pool_is_made_once_for_the_emitters_life) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.maxParticles = 40;
  // At 120 a second with lives of 0.25 to 0.5 seconds, 30 to 60 particles would be alive at once,
  // so the demand presses against the pool of 40.
  definition.rateOverTime = 120;
  definition.startLifetime = {0.25f, 0.5f};
  ParticleEmitter& particles = emitter(definition);
  particles.play();
  frames(1);
  // Taken after the first frame, then compared after three more seconds of births and deaths; a
  // pool that grew or was rebuilt would most likely sit elsewhere.
  const ParticleEmitter::Particle* pool = particles.particles().data();
  frames(3 * kFramesPerSecond);
  EXPECT_EQ(particles.particles().data(), pool);
  EXPECT_LE(particles.particleCount(), 40u);
}

// --- look over life -------------------------------------------------------------

TEST_F(ParticleEmitters, size_and_colour_move_from_their_start_to_their_end_over_a_life) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startLifetime = {1, 1};
  definition.startSize = {0.2f, 0.2f};
  definition.sizeOverLifetimeStart = 1;
  definition.sizeOverLifetimeEnd = 3;
  definition.startColor = {1, 0.5f, 0, 1};
  definition.colorOverLifetimeStart = Color::white();
  definition.colorOverLifetimeEnd = {0, 1, 1, 0};
  ParticleEmitter& particles = emitter(definition);
  particles.emit(1);
  // This reference is read again after thirty frames, which relies on the pool staying in place
  // and on the lone particle keeping its slot.
  const ParticleEmitter::Particle& particle = particles.particles()[0];
  EXPECT_FLOAT_EQ(particles.sizeOf(particle), 0.2f);
  EXPECT_EQ(particles.colorOf(particle), (Color{1, 0.5f, 0, 1}));

  frames(kFramesPerSecond / 2);
  // The over-life values multiply the starting ones. Halfway, the size factor is 2, so 0.2 becomes
  // 0.4. The colour factor is (0.5, 1, 1, 0.5), which turns (1, 0.5, 0, 1) into (0.5, 0.5, 0,
  // 0.5).
  EXPECT_NEAR(particles.sizeOf(particle), 0.4f, 1e-4f);
  const Color halfway = particles.colorOf(particle);
  EXPECT_NEAR(halfway.r, 0.5f, 1e-4f);
  EXPECT_NEAR(halfway.g, 0.5f, 1e-4f);
  EXPECT_NEAR(halfway.b, 0, 1e-4f);
  EXPECT_NEAR(halfway.a, 0.5f, 1e-4f);
}

// --- play, stop, clear ----------------------------------------------------------

TEST_F(ParticleEmitters, stop_ends_emission_and_lets_the_particles_live_on) {
  ParticleEmitter& particles = playing(10);
  frames(kFramesPerSecond / 2);
  particles.stop();
  frames(kFramesPerSecond);
  // Half a second at 10 a second made 5; the second after stop neither adds to them nor removes
  // them.
  EXPECT_EQ(particles.particleCount(), 5u);
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_TRUE(particles.isAlive());
}

TEST_F(ParticleEmitters, clear_removes_the_particles_and_lets_emission_go_on) {
  ParticleEmitter& particles = playing(10);
  frames(kFramesPerSecond / 2);
  particles.clear();
  EXPECT_EQ(particles.particleCount(), 0u);
  EXPECT_TRUE(particles.isPlaying());
  // Emission was never stopped, so the next half second brings five new particles without another
  // play.
  frames(kFramesPerSecond / 2);
  EXPECT_EQ(particles.particleCount(), 5u);
}

TEST_F(ParticleEmitters, play_again_starts_the_rate_afresh_and_fires_the_burst_again) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.burstCount = 4;
  ParticleEmitter& particles = playing(10, definition);
  frames(kFramesPerSecond / 2);  // 4 + 5
  particles.stop();
  frames(kFramesPerSecond);
  particles.play();  // + 4
  frames(kFramesPerSecond / 2);  // + 5
  // The particles of the first run are still alive, so both runs add up: 4 + 5 + 4 + 5. Time spent
  // stopped must not count towards the rate.
  EXPECT_EQ(particles.particleCount(), 18u);
}

// --- motion ---------------------------------------------------------------------

TEST_F(ParticleEmitters, particles_leave_along_the_direction_turned_with_the_emitter) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSpeed = {2, 2};
  definition.direction = 0;  // along the emitter's x axis
  ParticleEmitter& particles = emitter(definition, {1, 1});
  // A quarter turn makes the emitter's x axis point up. Speed 2 for half a second covers one unit,
  // from (1, 1) to (1, 2). The turn is made before emitting, so the particle is born with it.
  particles.transform().setLocalRotation(90);
  particles.emit(1);
  frames(kFramesPerSecond / 2);
  const Vector2 position = particles.particles()[0].position;
  EXPECT_NEAR(position.x, 1, 1e-3f);
  EXPECT_NEAR(position.y, 2, 1e-3f);
}

TEST_F(ParticleEmitters, a_spread_keeps_every_direction_within_its_cone) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSpeed = {1, 1};
  definition.direction = 90;
  // The angle is the full width of the cone: 60 degrees around 90 allows 60 to 120, that is 30 to
  // each side.
  definition.spreadAngle = 60;
  ParticleEmitter& particles = emitter(definition);
  particles.emit(100);
  float leftmost = 0, rightmost = 0;
  for (const ParticleEmitter::Particle& particle : particles.particles()) {
    const float degrees = std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg;
    EXPECT_GE(degrees, 60 - 1e-3f);
    EXPECT_LE(degrees, 120 + 1e-3f);
    // Holds the largest swing anticlockwise of the axis, and its partner the largest clockwise.
    // Both must pass 20 of the possible 30 degrees, so a spread to one side alone would fail.
    leftmost = std::max(leftmost, degrees - 90);
    rightmost = std::max(rightmost, 90 - degrees);
  }
  EXPECT_GT(leftmost, 20) << "the cone should be used, not just its axis";
  EXPECT_GT(rightmost, 20);
}

TEST_F(ParticleEmitters, gravity_bends_the_path_down) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSpeed = {0, 0};
  definition.gravity = {0, -10};
  ParticleEmitter& particles = emitter(definition);
  particles.emit(1);
  frames(kFramesPerSecond);
  const ParticleEmitter::Particle& particle = particles.particles()[0];
  EXPECT_NEAR(particle.velocity.y, -10, 1e-3f);
  // Stepping the velocity before the position, or after it, misses the exact -5 by about 10 x 1/60
  // / 2 = 0.083, which the tolerance of 0.1 admits.
  EXPECT_NEAR(particle.position.y, -5, 0.1f);  // ½ g t², to the step's precision
}

// --- random seed ----------------------------------------------------------------

TEST_F(ParticleEmitters, the_same_seed_gives_the_same_particles_and_another_seed_others) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSpeed = {0.5f, 3};
  definition.spreadAngle = 180;
  definition.startSize = {0.1f, 0.5f};
  definition.startLifetime = {50, 100};
  ParticleEmitter& first = emitter(definition);
  ParticleEmitter& second = emitter(definition);
  // The helper takes its definition by value, so changing the seed here reaches the third emitter
  // and leaves the first two at 7.
  definition.randomSeed = 8;
  ParticleEmitter& third = emitter(definition);
  for (ParticleEmitter* particles : {&first, &second, &third}) particles->emit(20);
  frames(10);
  int differences = 0;
  for (std::size_t i = 0; i < 20; ++i) {
    const ParticleEmitter::Particle& a = first.particles()[i];
    const ParticleEmitter::Particle& b = second.particles()[i];
    // Compared exactly, without tolerance: equal seeds must give the same numbers in the same
    // order, and equal steps the same movement.
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.startSize, b.startSize);
    EXPECT_EQ(a.lifetime, b.lifetime);
    // Adds one for each particle whose position differs from its counterpart under the other seed;
    // all twenty must.
    differences += !(a.position == third.particles()[i].position);
  }
  EXPECT_EQ(differences, 20);
}

TEST_F(ParticleEmitters, a_new_seed_restarts_the_random_numbers) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSize = {0.1f, 0.5f};
  ParticleEmitter& first = emitter(definition);
  ParticleEmitter& second = emitter(definition);
  first.emit(5);
  // Emptying the pool makes the next five particles take indices 0 to 4, where the comparison
  // looks for them.
  first.clear();
  // Sets the seed the emitter already had. Without a restart its second batch would use later
  // random numbers than the first batch of the other emitter.
  first.setRandomSeed(7);
  first.emit(5);
  second.emit(5);
  EXPECT_EQ(first.randomSeed(), 7u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(first.particles()[i].startSize, second.particles()[i].startSize);
}

// --- bounds and simulation space ------------------------------------------------

TEST_F(ParticleEmitters, without_particles_the_bounds_are_empty_at_the_emitter) {
  ParticleEmitter& particles = emitter(stillParticles(), {3, 4});
  // The empty rectangle lies at the emitter's position, not at the world's origin.
  EXPECT_EQ(particles.bounds(), (Rect{3, 4, 0, 0}));
}

TEST_F(ParticleEmitters, the_bounds_hold_every_particle_at_its_size) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSpeed = {1, 1};
  definition.direction = 0;
  definition.startSize = {0.2f, 0.2f};
  ParticleEmitter& particles = emitter(definition, {3, 4});
  particles.emit(1);
  frames(kFramesPerSecond);
  // By now the first particle has moved one unit to (4, 4), and the second is born at (3, 4). With
  // half a size of 0.1 around each, the bounds run from (2.9, 3.9) to (4.1, 4.1).
  particles.emit(1);
  const Rect bounds = particles.bounds();
  EXPECT_NEAR(bounds.x, 2.9f, 1e-3f);
  EXPECT_NEAR(bounds.y, 3.9f, 1e-3f);
  EXPECT_NEAR(bounds.xMax(), 4.1f, 1e-3f);
  EXPECT_NEAR(bounds.yMax(), 4.1f, 1e-3f);
}

struct SpaceCase {
  const char* name;
  ParticleSimulationSpace space;
  // The particle is born at x = 0 and the emitter then moves to x = 10, so 0 means left behind and
  // 10 means carried along.
  float boundsCentreXAfterMove;
};

class SimulationSpace : public ParticleEmitters, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(SimulationSpace, decides_whether_particles_follow_their_emitter) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.simulationSpace = GetParam().space;
  definition.startSize = {1, 1};
  ParticleEmitter& particles = emitter(definition);
  particles.emit(1);
  // Moved after the birth, since a particle emitted later would start at the new place in either
  // space.
  particles.transform().setPosition({10, 0, 0});
  frames(1);
  const Rect bounds = particles.bounds();
  EXPECT_NEAR(bounds.x + bounds.width / 2, GetParam().boundsCentreXAfterMove, 1e-4f);
  EXPECT_NEAR(bounds.width, 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(ParticleEmitter, SimulationSpace,
                         ::testing::Values(SpaceCase{"in_world_space_they_stay_behind", ParticleSimulationSpace::World, 0},
                                           SpaceCase{"in_local_space_they_move_along", ParticleSimulationSpace::Local,
                                                     10}),
                         test_support::ByCaseName{});

// --- drawing --------------------------------------------------------------------

TEST_F(ParticleEmitters, the_default_picture_is_a_soft_round_dot) {
  const Sprite& dot = emitter(stillParticles()).sprite();
  ASSERT_TRUE(dot.valid());
  const Texture& texture = *dot.texture();
  const int middle = texture.width() / 2;
  EXPECT_GE(texture.pixel(middle, middle).a, 250);
  EXPECT_EQ(texture.pixel(0, 0).a, 0);
  // Halfway from the centre to the rim. An alpha well inside both extremes shows a gradual
  // falloff; a hard-edged disc would still be opaque here.
  const int halfway = texture.pixel(middle + texture.width() / 4, middle).a;
  EXPECT_GT(halfway, 32);
  EXPECT_LT(halfway, 224);
}

struct DrawOrderCase {
  const char* name;
  int particleOrder;
  Rgba8 centre;
};

class ParticleDrawing : public ::testing::TestWithParam<DrawOrderCase>, protected SmallScreen {
 protected:
  // The render system owns a backend that draws nothing; the test hands drawFrame the software one
  // below, whose pixels it can read.
  RenderSystem renderSystem{engine, std::make_unique<NullRenderBackend>()};
  SoftwareRenderBackend software;
};

TEST_P(ParticleDrawing, particles_are_drawn_offscreen_in_their_place_among_the_renderers) {
  // A blue square 20 pixels wide at the screen's centre, at order 0. The emitter's dot covers the
  // same centre, so the colour there tells which was drawn last.
  rectangle({-1, -1, 2, 2}, {0, 0, 1, 1}, "Default", 0);
  ParticleEmitterDefinition definition = stillParticles();
  definition.startSize = {6, 6};  // 60 pixels across: a solid centre
  definition.startColor = {1, 0, 0, 1};
  definition.sortingOrder = GetParam().particleOrder;
  ParticleEmitter& particles = engine.world().createObject("Emitter").addComponent<ParticleEmitter>(definition);
  particles.emit(1);
  renderSystem.drawFrame(software);
  EXPECT_TRUE(near(software.pixel(100, 50), GetParam().centre)) << int(software.pixel(100, 50).r);
  EXPECT_EQ(software.pixel(100, 5), (Rgba8{0, 0, 0, 255})) << "beyond the dot's rim";
  // One for the rectangle and one for the emitter, whose particles count as a single renderer.
  EXPECT_EQ(renderSystem.lastFrameStatistics().renderersDrawn, 2);
}

// Order 5 puts the red dot over the blue square; order -5 puts the square over the dot.
INSTANTIATE_TEST_SUITE_P(ParticleEmitter, ParticleDrawing,
                         ::testing::Values(DrawOrderCase{"above_a_lower_order", 5, {255, 0, 0, 255}},
                                           DrawOrderCase{"below_a_higher_order", -5, {0, 0, 255, 255}}),
                         test_support::ByCaseName{});

TEST_F(ParticleEmitters, particles_take_the_draw_layer_they_are_given) {
  ParticleEmitterDefinition definition = stillParticles();
  definition.sortingLayerName = "Background";
  definition.sortingOrder = 3;
  // Layer and order are read from the definition when the emitter is made, with no setter called.
  ParticleEmitter& particles = emitter(definition);
  EXPECT_EQ(particles.sortingLayerName(), "Background");
  EXPECT_EQ(particles.sortingOrder(), 3);
}

}  // namespace
