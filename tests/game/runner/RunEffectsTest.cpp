/*
 * Tests what can be seen and heard around a run by reading particle counts, emitter and sound
 * states, and the time left of the camera's shake. The tests on the player's wolf build a whole
 * timed run, then send a runner event straight to the wolf's object or press a finger and run
 * frames until the physics brings the state about. The tests of named effects use a bare engine
 * with a manager and a few hand-made effects below it, so exact particle counts can be expected.
 * Checks made right after an event see its immediate result, while those that depend on updates
 * have to run frames first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GameMusic.h"
#include "game/brio/fx/brio_SpecialFXManaged.h"
#include "game/runner/EffectManager.h"
#include "game/runner/PlayerWolfTemplate.h"
#include "game/runner/RunEffects.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/runner/SlowDownParticle.h"
#include "game/runner/TrailOnGroundParticle.h"
#include "game/runner/WolfLook.h"
#include "game/support/RunScene.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"
#include "game/view/CameraShake.h"
#include "game/view/GameCamera.h"
#include "support/CaseNames.h"

namespace game {
namespace {

using game_test::RunScene;

constexpr engine::Vector2 kOpenScreen{640, 600};

// A timed run waiting for its first touch, with the player's wolf and its effects.
struct WolfScene : RunScene {
  // The base is built first, so the scene is there when the references below are looked up. They
  // are filled in the order they are declared: the pawn is reached through the player and has to
  // stay after it.
  WolfScene() : RunScene(SceneNames::TimeRun) {}
  ShuttlePlayerController& player = *ShuttlePlayerController::Instance(game.world());
  ShuttlePawn& pawn = *player.Pawn();
  CameraShake& shake = *GameCamera::Singleton(game.world())->getComponent<CameraShake>();

  template <class Effect>
  Effect& EffectOnTheWolf() const {
    // Looks the effect up by its type on each call and dereferences the result at once, so a test
    // may only ask for an effect the wolf really carries.
    return *player.gameObject().getComponentInChildren<Effect>();
  }
  template <class Effect>
  engine::ParticleEmitter& ParticlesOf() const {
    // The type of the effect depends on the template parameter, so the word template is needed for
    // the compiler to read the angle bracket as template arguments.
    return *EffectOnTheWolf<Effect>().template getComponent<engine::ParticleEmitter>();
  }
  template <class Effect>
  engine::AudioSource& SoundOf() const {
    return *EffectOnTheWolf<Effect>().template getComponent<engine::AudioSource>();
  }
  // The press is held for one frame so that an update can see it. No frame follows the release, so
  // the game learns of it in the next frame the test runs.
  void StartRun() {
    input.press(kOpenScreen);
    game.runFrames(1);
    input.release();
  }
};

// --- Fever ---

TEST(FeverEffects, a_fever_start_streams_sparks_bursts_chimes_and_shakes_the_camera_for_a_second) {
  WolfScene scene;
  engine::sendEvent(scene.player.gameObject(), &OnFeverStartReceiver::OnFeverStart, scene.pawn);
  EXPECT_TRUE(scene.ParticlesOf<FeverMode>().isPlaying()) << "the sparks streaming from the wolf";
  EXPECT_GT(scene.ParticlesOf<FeverEffect>().particleCount(), 0u) << "the burst";
  EXPECT_TRUE(scene.SoundOf<FeverEffect>().isPlaying());
  // No frame has run since the event, so nothing has been counted off yet and the whole length of
  // the shake can be expected.
  EXPECT_FLOAT_EQ(scene.shake.TimeLeft(), FeverMode::kShakeSeconds);

  engine::sendEvent(scene.player.gameObject(), &OnFeverStopReceiver::OnFeverStop);
  EXPECT_FALSE(scene.ParticlesOf<FeverMode>().isPlaying());
  // Stopping the fever ends the stream but must not clear the burst, whose particles are already
  // out.
  EXPECT_GT(scene.ParticlesOf<FeverEffect>().particleCount(), 0u) << "the burst lives its life";
}

TEST(FeverEffects, the_sparks_stay_just_behind_the_wolf_whatever_the_slope_gives_them) {
  WolfScene scene;
  engine::ParticleEmitter& sparks = scene.ParticlesOf<FeverMode>();
  // Puts the sparks on a wrong layer on purpose. One frame later they must be back on their own,
  // which shows that the layer is set again while running and not just once at creation.
  sparks.setSortingLayerName("Default");
  scene.game.runFrames(1);
  EXPECT_EQ(sparks.sortingLayerName(), "Ship");
  EXPECT_EQ(sparks.sortingOrder(), FeverMode::kSortingOrder);
}

TEST(FeverEffects, with_sound_effects_switched_off_the_run_effects_are_silent_but_still_seen) {
  WolfScene scene;
  // Has to come before the events, as each sound is decided when its effect starts.
  GameMusic::Instance(scene.game.world())->bPlayAudioEffect(false);
  engine::sendEvent(scene.player.gameObject(), &OnFeverStartReceiver::OnFeverStart, scene.pawn);
  engine::sendEvent(scene.player.gameObject(), &OnAboutToSweepReceiver::OnAboutToSweep, scene.pawn);
  engine::sendEvent(scene.player.gameObject(), &OnCrashReceiver::OnCrash, scene.pawn);
  EXPECT_FALSE(scene.SoundOf<FeverEffect>().isPlaying());
  EXPECT_FALSE(scene.SoundOf<SweepEffect>().isPlaying());
  EXPECT_FALSE(scene.SoundOf<CrashEffect>().isPlaying());
  // The frost of a sweep is not expected here: only the warning of the sweep was sent, and that
  // brings the swish without particles.
  EXPECT_GT(scene.ParticlesOf<FeverEffect>().particleCount(), 0u);
  EXPECT_GT(scene.ParticlesOf<CrashEffect>().particleCount(), 0u);
}

// --- Sweeps and crashes ---

TEST(SweepEffects, the_swish_comes_at_the_valley_and_the_frost_with_the_take_off) {
  WolfScene scene;
  engine::sendEvent(scene.player.gameObject(), &OnAboutToSweepReceiver::OnAboutToSweep, scene.pawn);
  EXPECT_TRUE(scene.SoundOf<SweepEffect>().isPlaying());
  // Checked between the two events, since afterwards nobody could tell which of them had thrown
  // the frost.
  EXPECT_EQ(scene.ParticlesOf<SweepEffect>().particleCount(), 0u);
  engine::sendEvent(scene.player.gameObject(), &OnSweepReceiver::OnSweep, scene.pawn);
  EXPECT_GT(scene.ParticlesOf<SweepEffect>().particleCount(), 0u);
}

TEST(CrashEffects, a_crash_throws_snow_crunches_and_jolts_the_camera) {
  WolfScene scene;
  engine::sendEvent(scene.player.gameObject(), &OnCrashReceiver::OnCrash, scene.pawn);
  EXPECT_GT(scene.ParticlesOf<CrashEffect>().particleCount(), 0u);
  EXPECT_TRUE(scene.SoundOf<CrashEffect>().isPlaying());
  EXPECT_FLOAT_EQ(scene.shake.TimeLeft(), CrashEffect::kShakeSeconds);
}

// --- The powder trail ---

TEST(PowderTrail, runs_exactly_while_the_wolf_slides_on_the_ground) {
  WolfScene scene;
  TrailOnGroundParticle& trail = scene.EffectOnTheWolf<TrailOnGroundParticle>();
  // Even with frames running there is no powder before the first touch.
  scene.game.runFrames(2);
  EXPECT_FALSE(trail.IsPlaying()) << "the wolf waits, held still";

  scene.StartRun();
  // Waits for the wolf to come down, for at most 300 frames, so that a wolf that never lands fails
  // the assertion below instead of hanging the test.
  for (int frame = 0; frame < 300 && !scene.pawn.bOnGround(); ++frame) scene.game.runFrames(1);
  // One frame more lets the trail take note of the landing, in whichever order the wolf and the
  // trail are updated.
  scene.game.runFrames(1);
  ASSERT_TRUE(scene.pawn.bOnGround());
  EXPECT_TRUE(trail.IsPlaying());
  EXPECT_TRUE(trail.getComponent<engine::ParticleEmitter>()->isPlaying());

  scene.keepPlayerInTheAir(3);
  EXPECT_FALSE(trail.IsPlaying());
  // The component's own answer and the emitter's state are both checked, so the two cannot drift
  // apart.
  EXPECT_FALSE(trail.getComponent<engine::ParticleEmitter>()->isPlaying());
}

TEST(PowderTrail, its_colour_can_be_set) {
  WolfScene scene;
  TrailOnGroundParticle& trail = scene.EffectOnTheWolf<TrailOnGroundParticle>();
  trail.SetColor({0.5f, 0.6f, 0.7f, 1});
  EXPECT_EQ(trail.getComponent<engine::ParticleEmitter>()->startColor(), (engine::Color{0.5f, 0.6f, 0.7f, 1}));
}

// --- The spray of a hard press ---

struct RiseCase {
  const char* name;
  float degrees;
  // Whether the rise must lie above the threshold of the spray.
  bool bSteep;
};

class SteepRise : public ::testing::TestWithParam<RiseCase> {};

TEST_P(SteepRise, counts_from_25_degrees_up) {
  const RiseCase& c = GetParam();
  const float radians = c.degrees * engine::kDegToRad;
  // The angle is turned into a unit direction and must come back unchanged: 30 degrees gives about
  // (0.87, 0.5) and 30 again. The sign has to survive too, because a descent of -40 read as 40
  // would count as steep.
  const float rise = SlowDownParticle::RiseDegrees({std::cos(radians), std::sin(radians)});
  EXPECT_NEAR(rise, c.degrees, 1e-3);
  EXPECT_EQ(rise > SlowDownParticle::kSteepRiseDegrees, c.bSteep);
}

INSTANTIATE_TEST_SUITE_P(SlowDownParticle, SteepRise,
                         ::testing::Values(RiseCase{"a_30_degree_rise", 30, true},
                                           RiseCase{"a_20_degree_rise", 20, false}, RiseCase{"flat_ground", 0, false},
                                           RiseCase{"a_steep_descent", -40, false}),
                         test_support::ByCaseName{});

// Holds the player's wolf on the main slope where it rises by about the given
// angle, its finger down, for a number of frames.
void HoldOnRise(WolfScene& scene, float degrees, int frames) {
  const Slope& slope = *Slope::InstanceMainSlope(scene.game.world());
  // Walks along the slope from 5 units ahead of the wolf and takes the first place whose rise is
  // within half a degree of the one asked for; for 30 that is anything between 29.5 and 30.5. The
  // wolf is then put 1 unit above the ground there.
  const engine::Vector2 at = [&] {
    float x = scene.player.transform().position().x + 5;
    for (; x < 2000; x += 0.05f) {
      int cursor = 0;
      float height = 0;
      engine::Vector2 direction;
      // The slope has no answer for this x, so the search ends and the failure below is reported.
      if (!slope.GetSlopeHeightDirection(x, cursor, height, direction)) break;
      if (std::fabs(SlowDownParticle::RiseDegrees(direction) - degrees) < 0.5f) return engine::Vector2{x, height + 1};
    }
    // Records the failure without leaving the function. The fatal form returns nothing and could
    // not be used in a lambda that has to give back a point.
    ADD_FAILURE() << "no rise of " << degrees << " degrees";
    return engine::Vector2{};
  }();
  engine::Rigidbody2D& body = *scene.player.Rigidbody();
  // The finger stays down when this function returns; a test that needs it up must release it.
  scene.input.press(kOpenScreen);
  for (int frame = 0; frame < frames; ++frame) {
    // Repeated before every frame, otherwise gravity and the slope would carry the wolf away from
    // the chosen rise.
    body.setPosition(at);
    body.setVelocity({});
    scene.game.runFrames(1);
  }
}

TEST(SlowDownSpray, pressing_on_a_steep_rise_sprays_under_the_finger_and_jolts_the_camera_every_frame) {
  WolfScene scene;
  scene.StartRun();
  SlowDownParticle& spray = scene.EffectOnTheWolf<SlowDownParticle>();
  HoldOnRise(scene, 30, 6);
  ASSERT_TRUE(scene.pawn.bOnGround());
  EXPECT_TRUE(spray.bSpraying());
  EXPECT_TRUE(spray.getComponent<engine::ParticleEmitter>()->isPlaying());
  // Six frames have passed, yet nearly the whole shake is left. Had it been asked for in the first
  // frame alone, the time of the later ones would be missing.
  EXPECT_NEAR(scene.shake.TimeLeft(), SlowDownParticle::kShakeSeconds, 0.02) << "asked for anew every frame";
  // Worked out after the last frame, because the same point of the screen lies elsewhere in the
  // world once the camera has moved.
  const engine::Vector3 finger =
      GameCamera::Singleton(scene.game.world())->Camera()->screenToWorldPoint({kOpenScreen.x, kOpenScreen.y, 0});
  EXPECT_NEAR(spray.transform().position().x, finger.x, 0.5);
  EXPECT_NEAR(spray.transform().position().y, finger.y, 0.5);

  scene.input.release();
  scene.game.runFrames(1);
  EXPECT_FALSE(spray.getComponent<engine::ParticleEmitter>()->isPlaying()) << "stops the frame after";
}

TEST(SlowDownSpray, pressing_on_a_gentle_rise_sprays_nothing) {
  WolfScene scene;
  scene.StartRun();
  SlowDownParticle& spray = scene.EffectOnTheWolf<SlowDownParticle>();
  // The 20 degrees, give or take a half, stay below the threshold, so the finger is down as in the
  // test above and only the steepness differs.
  HoldOnRise(scene, 20, 6);
  EXPECT_FALSE(spray.bSpraying());
  // Turned into 1 or 0 so that any time left that is not positive passes as no shake.
  EXPECT_FLOAT_EQ(scene.shake.TimeLeft() > 0 ? 1.0f : 0.0f, 0);
}

// --- The landing puff, a named effect of the scene ---

TEST(LandingPuff, a_landing_of_the_players_wolf_puffs_under_its_paws_along_the_slope) {
  WolfScene scene;
  scene.StartRun();
  scene.keepPlayerInTheAir(5);
  // This effect belongs to the scene and is found by its name, unlike the others, which are looked
  // up on the wolf.
  engine::GameObject& puff = *scene.game.world().findObject(ShuttlePawn::kLandingEffectName);
  auto& particles = *puff.getComponent<engine::ParticleEmitter>();
  for (int frame = 0; frame < 300 && !scene.pawn.bOnGround(); ++frame) scene.game.runFrames(1);
  ASSERT_TRUE(scene.pawn.bOnGround());
  EXPECT_GT(particles.particleCount(), 0u);
  const engine::Vector3 wolf = scene.player.transform().position();
  // The puff may be shifted from the wolf by the depth given in the pawn's definition, and the
  // extra unit leaves some room beyond that.
  EXPECT_NEAR(puff.transform().position().x, wolf.x, scene.pawn.GetDefinition().LandingEffectDepth + 1);
  EXPECT_LT(puff.transform().position().y, wolf.y);
}

// --- The scene's named effects ---

// A manager with effects of the given names below it, each with an emitter
// and a sound, and the SoftLanding component on each; nothing else in the world.
struct EffectsScene {
  // Offers the same calls as the game of the other scenes, so the tests read alike although only
  // an engine stands behind it.
  struct Frames {
    engine::Engine engine{4};
    engine::World& world() { return engine.world(); }
    void runFrames(int count) {
      for (int i = 0; i < count; ++i) engine.runFrame(1.0 / 60);
    }
    // Adding a half rounds to the nearest frame instead of cutting down: 1 second gives 60.5 and
    // so 60 frames, even if the product comes out slightly below 60.
    void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60 + 0.5)); }
  } game;
  EffectManager* manager = nullptr;

  explicit EffectsScene(std::vector<const char*> names) {
    engine::World& world = game.world();
    // Opened before the first object is created and closed when the constructor ends, so the
    // manager and all its effects are made within one batch.
    engine::World::CreationBatch batch(world);
    engine::GameObject& root = world.createObject("EffectManager");
    manager = &root.addComponent<EffectManager>();
    for (const char* name : names) {
      engine::GameObject& effect = world.createObject(name, &root);
      // A single burst of 5 particles that all live exactly half a second, so a test can expect 5
      // after a start and none about half a second later.
      engine::ParticleEmitterDefinition puff;
      puff.burstCount = 5;
      puff.duration = 0.01f;
      puff.startLifetime = {0.5f, 0.5f};
      auto& particles = effect.addComponent<engine::ParticleEmitter>(puff);
      // Takes a pointer to the emitter, which therefore has to be added first.
      effect.addComponent<SoftLanding>(&particles);
      effect.addComponent<engine::AudioSource>();
      effect.addComponent<Brio::FX::brio_SpecialFXManaged>();
    }
  }
  // Gives the manager's direct children of that name in their order, which the test with two alike
  // relies on. The list is empty for an unknown name, so front() may only be used for names given
  // to the constructor.
  std::vector<engine::GameObject*> Named(const char* name) const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : manager->gameObject().children()) {
      if (child->name() == name) found.push_back(child);
    }
    return found;
  }
};

TEST(EffectManager, starting_an_effect_by_name_moves_it_there_and_plays_it) {
  EffectsScene scene({"SoftLanding", "Other"});
  engine::GameObject& landing = *scene.Named("SoftLanding").front();
  auto& particles = *landing.getComponent<engine::ParticleEmitter>();
  // Gives the effects a frame in which they could wrongly start by themselves.
  scene.game.runFrames(1);
  EXPECT_EQ(particles.particleCount(), 0u) << "a managed effect waits to be started";
  scene.manager->StartEffect("SoftLanding", {10, 2, -0.1f}, 30);
  EXPECT_EQ(landing.transform().position(), (engine::Vector3{10, 2, -0.1f}));
  EXPECT_FLOAT_EQ(landing.transform().rotation(), 30);
  EXPECT_EQ(particles.particleCount(), 5u);
  EXPECT_EQ(scene.Named("Other").front()->getComponent<engine::ParticleEmitter>()->particleCount(), 0u);
}

TEST(EffectManager, starting_it_again_restarts_the_same_object_at_the_new_place) {
  EffectsScene scene({"SoftLanding"});
  engine::GameObject& landing = *scene.Named("SoftLanding").front();
  scene.manager->StartEffect("SoftLanding", {10, 0, 0}, 0);
  // Three frames are 0.05 seconds, so the first 5 particles are still alive at the second start.
  // Without clearing them the count below would be 10.
  scene.game.runFrames(3);
  scene.manager->StartEffect("SoftLanding", {40, 5, 0}, 0);
  // Comparing with a list of one pointer checks both that no second object was made and that this
  // is still the same one.
  EXPECT_EQ(scene.Named("SoftLanding"), std::vector<engine::GameObject*>{&landing}) << "one object a name, reused";
  EXPECT_EQ(landing.transform().position(), (engine::Vector3{40, 5, 0}));
  EXPECT_EQ(landing.getComponent<engine::ParticleEmitter>()->particleCount(), 5u) << "cleared and played again";
}

TEST(EffectManager, an_unknown_name_does_nothing_and_of_two_alike_the_first_plays) {
  EffectsScene scene({"SoftLanding", "SoftLanding"});
  // Differs from the real name only in the case of one letter: names have to match exactly.
  scene.manager->StartEffect("Softlanding", {10, 0, 0}, 0);
  for (engine::GameObject* effect : scene.Named("SoftLanding")) {
    EXPECT_EQ(effect->getComponent<engine::ParticleEmitter>()->particleCount(), 0u);
  }
  scene.manager->StartEffect("SoftLanding", {10, 0, 0}, 0);
  EXPECT_EQ(scene.Named("SoftLanding")[0]->getComponent<engine::ParticleEmitter>()->particleCount(), 5u);
  EXPECT_EQ(scene.Named("SoftLanding")[1]->getComponent<engine::ParticleEmitter>()->particleCount(), 0u);
}

TEST(ManagedEffect, rests_between_plays_and_each_copy_keeps_a_detune_of_its_own_within_its_range) {
  EffectsScene scene({"A", "B", "C"});
  // A copy of the generator as it stands before the first frame, to be compared with its state
  // afterwards.
  const engine::Random before = scene.game.engine.random();
  scene.game.runFrames(1);
  std::vector<float> pitches;
  for (const char* name : {"A", "B", "C"}) {
    engine::GameObject& effect = *scene.Named(name).front();
    EXPECT_FALSE(effect.getComponent<Brio::FX::brio_SpecialFXManaged>()->enabled());
    EXPECT_FALSE(effect.getComponent<engine::ParticleEmitter>()->isPlaying());
    const float pitch = effect.getComponent<engine::AudioSource>()->pitch();
    // The pitch lies between 0.8 and 1.2; the tiny addition allows for float rounding at the ends.
    EXPECT_NEAR(pitch, 1, 0.2f + 1e-6);
    pitches.push_back(pitch);
  }
  EXPECT_NE(pitches[0], pitches[1]);
  EXPECT_NE(pitches[1], pitches[2]);
  engine::Random after = scene.game.engine.random();
  // Drawing a number changes the generator, so both sides draw from copies. Equal numbers show
  // that the detunes took nothing from the engine's own sequence, which a seeded run depends on.
  engine::Random untouched = before;
  EXPECT_EQ(after.nextBits(), untouched.nextBits()) << "drawn from the cosmetic numbers";

  scene.manager->StartEffect("A", {}, 0);
  auto& played = *scene.Named("A").front()->getComponent<Brio::FX::brio_SpecialFXManaged>();
  EXPECT_TRUE(played.enabled());
  // One second outlasts the half second the particles live.
  scene.game.runSeconds(1);
  EXPECT_FALSE(played.enabled()) << "rests again once its particles are gone";
}

TEST(SoftLanding, its_own_start_puffs_its_particles) {
  EffectsScene scene({"SoftLanding"});
  engine::GameObject& landing = *scene.Named("SoftLanding").front();
  // Started without the manager, so the component must reach its particles by itself.
  landing.getComponent<SoftLanding>()->StartEffect();
  EXPECT_EQ(landing.getComponent<engine::ParticleEmitter>()->particleCount(), 5u);
}

// --- The end of a run ---

TEST(Howl, the_wolf_howls_half_a_second_after_the_run_ends_and_breathes_out_frost_that_fades) {
  WolfScene scene;
  scene.player.GameOver();
  // The two waits enclose the half second: at 0.45 there is no breath yet, at 0.55 it must be
  // there.
  scene.game.runSeconds(0.45);
  EXPECT_EQ(scene.game.world().findObject("HowlBreath"), nullptr);
  scene.game.runSeconds(0.1);
  // A plain pointer would dangle once the object is destroyed; the reference turns null, and the
  // last check relies on that.
  engine::Ref<engine::GameObject> breath = scene.game.world().findObject("HowlBreath");
  ASSERT_NE(breath.get(), nullptr);
  EXPECT_TRUE(scene.player.getComponent<engine::AudioSource>()->isPlaying());
  scene.game.runSeconds(4);
  EXPECT_EQ(breath.get(), nullptr) << "the one-shot effect goes once faded";
}

// A wolf's controller that counts the ends of its howls.
class HowlCounting : public ShuttleController {
 public:
  int howlsDone = 0;
  void OnHowlingDone() override { ++howlsDone; }
};

TEST(Howl, the_end_of_each_howl_is_told_to_the_wolfs_controller_once) {
  game_test::GameFixture game;
  game.launch();
  engine::World& world = game.world();
  engine::GameObject& wolf = world.createObject("Wolf");
  auto& controller = wolf.addComponent<HowlCounting>();
  engine::GameObject& pawn = world.createObject("Pawn", &wolf);
  DressWolf(pawn);
  // Is handed the controller to tell, so the controller has to be created before it.
  pawn.addComponent<HowlingDone>(&controller);
  game.runFrames(2);
  pawn.getComponent<engine::Animator>()->setTrigger(WolfAnimatorParameter::Howl);
  game.runSeconds(3);
  // Exactly 1 after three seconds: the end was told, and it was not told again in the frames that
  // followed.
  EXPECT_EQ(controller.howlsDone, 1);
}

TEST(PSEffect, goes_once_its_particles_and_its_sound_are_done) {
  game_test::GameFixture game;
  game.launch();
  engine::GameObject& object = game.world().createObject("Puff");
  engine::ParticleEmitterDefinition puff;
  puff.burstCount = 3;
  puff.duration = 0.01f;
  puff.startLifetime = {0.5f, 0.5f};
  object.addComponent<engine::ParticleEmitter>(puff);
  // No sound is added, so here the particles alone decide when the object goes: still there at 0.3
  // seconds, gone at 0.7, with their half second of life in between.
  object.addComponent<PSEffect>();
  engine::Ref<engine::GameObject> kept = &object;
  game.runSeconds(0.3);
  EXPECT_NE(kept.get(), nullptr);
  game.runSeconds(0.4);
  EXPECT_EQ(kept.get(), nullptr);
}

}  // namespace
}  // namespace game
