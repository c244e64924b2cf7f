/*
 * Checks how the wolf's pawn turns its place on the hills into landings, take-offs, strikes,
 * sweeps, fevers and crashes, then how it runs the flat stretch between territories and takes on
 * the look of its slope. PawnScene moves a wolf by hand along zigzag hills, one frame per
 * position, while a RunEventRecorder on the same wolf notes the events in order. OnTheFlat uses
 * the player's wolf with its physics body instead. Positions given to PawnScene must increase, and
 * the recorder is cleared just before the moves whose events a test compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/Game.h"
#include "game/runner/RunEvents.h"
#include "game/runner/RunnerTestSupport.h"
#include "game/runner/ShuttleController.h"
#include "game/runner/ShuttlePawn.h"
#include "game/terrain/SlopeTestSupport.h"

namespace game {
namespace {

// Writes down every run event the wolf hears, in order.
class RunEventRecorder : public engine::Component,
                         public OnGroundStartReceiver,
                         public OnGroundStopReceiver,
                         public OnAboutToSweepReceiver,
                         public OnSweepReceiver,
                         public OnFeverStartReceiver,
                         public OnFeverStopReceiver,
                         public OnCrashReceiver {
 public:
  // Keeps names only and drops the arguments, so a whole sequence can be compared with one list.
  std::vector<std::string> events;

  void OnGroundStart() override { events.push_back("OnGroundStart"); }
  void OnGroundStop() override { events.push_back("OnGroundStop"); }
  void OnAboutToSweep(ShuttlePawn&) override { events.push_back("OnAboutToSweep"); }
  void OnSweep(ShuttlePawn&) override { events.push_back("OnSweep"); }
  void OnFeverStart(ShuttlePawn&) override { events.push_back("OnFeverStart"); }
  void OnFeverStop() override { events.push_back("OnFeverStop"); }
  void OnCrash(ShuttlePawn&) override { events.push_back("OnCrash"); }
};

// Hills every 60 m: a rise from -1 + 60 n to 29 + 60 n (height 0 to 10), then
// a fall to 59 + 60 n. A computer-driven wolf (the base controller) that the
// test moves by hand, always forward: the pawn only measures where its root
// stands.
class PawnScene {
 public:
  // Declared first, so it is destroyed last; the pointers below point into its world and own
  // nothing.
  engine::Engine engine;
  Game* game = nullptr;
  Slope* slope = nullptr;
  ShuttlePawn* pawn = nullptr;
  RunEventRecorder* recorder = nullptr;

  PawnScene() {
    engine::World& world = engine.world();
    {
      engine::World::CreationBatch batch(world);
      game = &world.createObject("Game").addComponent<Game>();
      // Without this, take-offs from a rise and landings on one would count for nothing.
      game->bListenToPlayerInput(true);
      slope = &terrain_test::AddSlope<terrain_test::EvenZigzag>(world, terrain_test::MainSlopeDefinition());
      engine::GameObject& wolf = world.createObject("Wolf");
      auto& controller = wolf.addComponent<ShuttleController>();
      recorder = &wolf.addComponent<RunEventRecorder>();
      // The pawn is a child of the wolf, so moving the wolf's root moves it too. It starts free to
      // move, because an immobilized pawn counts neither crashes nor time.
      pawn = &world.createObject("Pawn", &wolf).addComponent<ShuttlePawn>(
          ShuttlePawn::Definition{.Controller = &controller, .bImmobilized = false});
    }
    engine.runFrame(terrain_test::kFrameSeconds);
    pawn->Slope(slope);
    // The wolf comes down on the first descent: a good landing.
    Ground(44);
    // Drops the events of the first landing, so that each test starts from a grounded wolf and an
    // empty list.
    recorder->events.clear();
  }

  void StandAt(float x, float height) {
    int cursor = 0;
    float curve = 0, baseHeight = 0, percent = 0;
    engine::Vector2 direction;
    // Only the height of the curve is used; the other results are there because the call fills
    // them. The cursor starts at 0 each time, so no search state passes from one position to the
    // next.
    slope->GetSlopeHeightDirectionBaseHeight(x, cursor, curve, direction, baseHeight, percent);
    // The given height is counted from the hill and not from zero: at x = 65 the rise that began
    // at 59 has climbed 2, so Ground(65) puts the root at 3.
    pawn->GetTransformParent().setPosition({x, curve + height, 0});
    engine.runFrame(terrain_test::kFrameSeconds);
  }
  // One unit above the curve counts as on the ground and five units as in the air.
  void Ground(float x) { StandAt(x, 1); }
  void Air(float x) { StandAt(x, 5); }

  // Over the valley into hill n, off its rise, down on its descent.
  void Jump(int n) {
    // For hill 1 these are 65 and 70, on the rise from 59 to 89, then 104, on the descent to 119.
    // Hills must be taken in increasing order, as the wolf only goes forward.
    const float hill = 60.0f * static_cast<float>(n);
    Ground(hill + 5);
    Air(hill + 10);
    Ground(hill + 44);
  }
  void Jumps(int first, int count) {
    // Jumps(1, 3) takes hills 1, 2 and 3: count is a number of hills, not the last one.
    for (int n = first; n < first + count; ++n) Jump(n);
  }

};

using Events = std::vector<std::string>;

TEST(PawnOnHills, a_take_off_from_a_rise_starts_a_strike_and_a_landing_on_a_descent_keeps_it) {
  PawnScene scene;
  scene.Jump(1);
  // The wolf rolls from 44 to 65 without leaving the ground, so that move brings no event; the two
  // events come from the positions 70 and 104.
  EXPECT_EQ(scene.recorder->events, (Events{"OnGroundStop", "OnGroundStart"}));
  EXPECT_EQ(scene.pawn->NbSuccessiveJump(), 1);
  EXPECT_EQ(scene.pawn->Counts().NbJumpOnCurrentLevel, 1);
  EXPECT_EQ(scene.pawn->Counts().NbGreatJump, 0);
  EXPECT_EQ(scene.pawn->Counts().NbCrashesOnCurrentLevel, 0);
  EXPECT_TRUE(scene.pawn->bOnGround());
}

TEST(PawnOnHills, a_landing_on_a_rise_is_a_crash_that_breaks_the_strike) {
  PawnScene scene;
  scene.Jump(1);
  // Hill 2 rises from 119 to 149, so 125, 130 and 140 all lie on the same rise and the wolf lands
  // where it is still climbing.
  scene.Ground(125);
  scene.Air(130);
  scene.recorder->events.clear();
  scene.Ground(140);
  EXPECT_EQ(scene.recorder->events, (Events{"OnGroundStart", "OnCrash"}));
  EXPECT_EQ(scene.pawn->NbSuccessiveJump(), 0);
  EXPECT_EQ(scene.pawn->Counts().NbCrashesOnCurrentLevel, 1);
  EXPECT_EQ(scene.pawn->Counts().NbCrashes, 1);
}

TEST(PawnOnHills, chained_jumps_sweep_and_the_fourth_starts_a_fever_with_no_sweep_of_its_own) {
  PawnScene scene;
  scene.Jumps(1, 3);
  // The first jump only opens the strike. From the second on, the warning comes while the wolf is
  // still grounded on the rise, and the sweep follows the take-off.
  EXPECT_EQ(scene.recorder->events, (Events{"OnGroundStop", "OnGroundStart",                            // first jump
                                      "OnAboutToSweep", "OnGroundStop", "OnSweep", "OnGroundStart",  // second
                                      "OnAboutToSweep", "OnGroundStop", "OnSweep", "OnGroundStart"}));
  EXPECT_FALSE(scene.pawn->bFeverActive());
  scene.recorder->events.clear();

  scene.Jump(4);
  EXPECT_EQ(scene.recorder->events, (Events{"OnAboutToSweep", "OnGroundStop", "OnFeverStart", "OnGroundStart"}));
  EXPECT_TRUE(scene.pawn->bFeverActive());
  EXPECT_EQ(scene.pawn->Counts().NbTimesInFever, 1);
  // Of four chained jumps the first is not a great one, which leaves 3.
  EXPECT_EQ(scene.pawn->Counts().NbGreatJump, 3);
  EXPECT_EQ(scene.pawn->Counts().NbUpOnCurrentLevel, 3);
  scene.recorder->events.clear();

  // A jump during the fever sweeps again but does not start, or count, a second fever.
  scene.Jump(5);
  EXPECT_EQ(scene.recorder->events, (Events{"OnAboutToSweep", "OnGroundStop", "OnSweep", "OnGroundStart"}));
  EXPECT_EQ(scene.pawn->Counts().NbTimesInFever, 1);
}

TEST(PawnOnHills, a_fever_ends_at_a_take_off_from_a_descent_without_a_crash_and_at_a_crash) {
  struct Case {
    const char* name;
    float groundX, airX, landX;  // the move that ends the fever
    Events events;
    int crashes;
  };
  // After four jumps the wolf stands at 284, on the descent from 269 to 299. In the first case it
  // takes off at 295, still descending, and the fever stops before the landing. In the second it
  // takes off and lands on the next rise, from 299 to 329, and the fever stops after the landing
  // but before the crash.
  const Case cases[] = {
      {"off a descent", 290, 295, 340, {"OnGroundStop", "OnFeverStop", "OnGroundStart"}, 0},
      {"down on a rise", 305, 310, 320, {"OnGroundStop", "OnSweep", "OnGroundStart", "OnFeverStop", "OnCrash"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PawnScene scene;
    scene.Jumps(1, 4);
    ASSERT_TRUE(scene.pawn->bFeverActive());
    scene.Ground(c.groundX);
    // Clearing after the ground position also drops the sweep warning sent there, which is why the
    // second case does not list it.
    scene.recorder->events.clear();
    scene.Air(c.airX);
    scene.Ground(c.landX);
    EXPECT_EQ(scene.recorder->events, c.events);
    EXPECT_FALSE(scene.pawn->bFeverActive());
    EXPECT_EQ(scene.pawn->NbSuccessiveJump(), 0);
    EXPECT_FLOAT_EQ(scene.pawn->Counts().TimeInFever, 0);
    EXPECT_EQ(scene.pawn->Counts().NbCrashesOnCurrentLevel, c.crashes);
  }
}

TEST(PawnOnHills, time_in_fever_runs_only_while_the_fever_lasts) {
  PawnScene scene;
  scene.Jumps(1, 4);
  // The fever began in the middle of the fourth jump, so some time has already run; only what one
  // more frame adds is compared.
  const float feverStart = scene.pawn->Counts().TimeInFever;
  scene.engine.runFrame(terrain_test::kFrameSeconds);
  EXPECT_NEAR(scene.pawn->Counts().TimeInFever - feverStart, terrain_test::kFrameSeconds, 1e-5);
  scene.Ground(290);
  scene.Air(295);
  scene.engine.runFrame(terrain_test::kFrameSeconds);
  EXPECT_FLOAT_EQ(scene.pawn->Counts().TimeInFever, 0);
}

TEST(PawnOnHills, a_take_off_from_a_rise_counts_nothing_while_the_game_does_not_listen_to_the_player) {
  PawnScene scene;
  scene.game->bListenToPlayerInput(false);
  scene.Jump(1);
  // The ground events do not depend on listening; only the counting does.
  EXPECT_EQ(scene.recorder->events, (Events{"OnGroundStop", "OnGroundStart"}));
  EXPECT_EQ(scene.pawn->NbSuccessiveJump(), 0);
  EXPECT_EQ(scene.pawn->Counts().NbJumpOnCurrentLevel, 0);
  // Nor does a landing on a rise crash.
  scene.Ground(125);
  scene.Air(130);
  scene.Ground(140);
  EXPECT_EQ(scene.pawn->Counts().NbCrashesOnCurrentLevel, 0);
}

TEST(PawnOnHills, an_immobilized_wolf_still_lands_but_does_not_crash_nor_count_time) {
  PawnScene scene;
  scene.pawn->bImmobilized(true);
  // Both 70 and 80 lie on the first rise, so this landing would be a crash if the wolf were not
  // immobilized.
  scene.Air(70);
  scene.recorder->events.clear();
  const float timeInLevel = scene.pawn->Counts().TimeInLevel;
  scene.Ground(80);
  EXPECT_EQ(scene.recorder->events, (Events{"OnGroundStart"}));
  EXPECT_EQ(scene.pawn->Counts().NbCrashesOnCurrentLevel, 0);
  EXPECT_FLOAT_EQ(scene.pawn->Counts().TimeInLevel, timeInLevel);
}

TEST(PawnOnHills, a_territory_change_resets_the_territory_counters_and_keeps_the_strike) {
  PawnScene scene;
  scene.Jumps(1, 2);
  scene.Ground(185);
  scene.Air(190);
  scene.Ground(200);  // a crash
  // The strike reaches 3 by the third take-off, which gives two great jumps, and the crash at 200
  // clears it. This fourth jump starts it again at 1, so it adds a jump but no great jump.
  scene.Jump(4);
  scene.pawn->OnLevelChange();
  EXPECT_EQ(scene.pawn->Counts().NbLevels, 1);
  EXPECT_EQ(scene.pawn->Counts().NbJumpOnCurrentLevel, 0);
  EXPECT_EQ(scene.pawn->Counts().NbUpOnCurrentLevel, 0);
  EXPECT_EQ(scene.pawn->Counts().NbCrashesOnCurrentLevel, 0);
  EXPECT_FLOAT_EQ(scene.pawn->Counts().TimeInLevel, 0);
  EXPECT_EQ(scene.pawn->NbSuccessiveJump(), 1);
  EXPECT_EQ(scene.pawn->Counts().NbGreatJump, 2);
  EXPECT_EQ(scene.pawn->Counts().NbJumps, 4);
  EXPECT_EQ(scene.pawn->Counts().NbCrashes, 1);
}

// --- The flat stretch between territories, with the player's real wolf ---

using FlatGround = runner_test::RegularHills<100, 0>;

// The player's wolf on flat ground, entering the flat stretch at entrySpeed.
class OnTheFlat {
 public:
  runner_test::RunnerWorld run;

  explicit OnTheFlat(float speed) {
    run.build<FlatGround>(true);
    run.frames(30);
    run.release();
    run.frames(30);
    // The velocity is set before the flat stretch begins, because the wolf enters it at the speed
    // it has then. The frame that follows lets the change take effect.
    run.body().setVelocity({speed, 0});
    run.controller().bOnFlatChangingLevel(true);
    run.frames(1);
  }
  float speed() { return run.pawn().SpeedOnFlatSurfaceX(); }
};

TEST(FlatStretch, the_wolf_glides_just_above_the_ground_gathering_speed_up_to_40) {
  OnTheFlat flat(12);
  ASSERT_TRUE(flat.run.body().isKinematic());
  const float dt = static_cast<float>(runner_test::kStepSeconds);
  // Taken over at about its speed, then faster by 20 each second.
  const float entry = flat.speed();
  // One frame has already run under the flat rules, so the speed is close to 12 and not exactly
  // 12; later checks count from this reading.
  EXPECT_NEAR(entry, 12, 0.5f);
  flat.run.frames(50);
  EXPECT_NEAR(flat.speed(), entry + 20 * 50 * dt, 1e-3);
  EXPECT_NEAR(flat.run.body().position().y, flat.run.pawn().GetDefinition().HeightOnFlat, 1e-3);
  EXPECT_TRUE(flat.run.pawn().bOnGround());
  // Gathering speed for this long would go well past 40, so the exact value shows the limit.
  flat.run.frames(100);
  EXPECT_FLOAT_EQ(flat.speed(), 40);
  // Carried at that speed, a physics step at a time.
  const float x = flat.run.body().position().x;
  flat.run.frames(1);
  EXPECT_NEAR(flat.run.body().position().x - x, 40 * dt, 1e-3);
}

TEST(FlatStretch, a_fast_entry_keeps_its_speed_and_a_boost_adds_20_up_to_70_without_a_push) {
  OnTheFlat flat(50);
  // Above 40 the wolf neither gathers speed nor is slowed down to 40.
  const float entry = flat.speed();
  flat.run.frames(20);
  EXPECT_FLOAT_EQ(flat.speed(), entry);
  // Taken before the boosts and compared after them: on the flat a boost changes only the flat
  // speed and leaves the body's velocity alone.
  const engine::Vector2 velocity = flat.run.body().velocity();
  flat.run.controller().RequestBoost(15);
  // The requested 15 does not set the gain here, which is 20. From about 50 the first boost
  // reaches about 70, and the second is held at 70.
  EXPECT_FLOAT_EQ(flat.speed(), entry + 20);
  flat.run.controller().RequestBoost(15);
  EXPECT_FLOAT_EQ(flat.speed(), 70);
  EXPECT_EQ(flat.run.body().velocity(), velocity);
}

TEST(FlatStretch, at_its_end_the_wolf_goes_on_under_physics_along_the_slope_at_its_flat_speed) {
  OnTheFlat flat(30);
  const float speed = flat.speed();
  flat.run.controller().bOnFlatChangingLevel(false);
  flat.run.frames(1);
  EXPECT_FALSE(flat.run.body().isKinematic());
  // The ground is level, so the speed along the slope is all in x.
  EXPECT_NEAR(flat.run.body().velocity().x, speed, 0.2f);
}

// --- The slope's look ---

TEST(SlopeLook, a_wolf_registered_on_a_slope_takes_its_colour_draw_layer_and_scale_on_everything_it_draws) {
  engine::Engine engine;
  engine::World& world = engine.world();
  Slope::Definition definition = terrain_test::MainSlopeDefinition();
  definition.bBackground = true;
  definition.ScaleAIWolf = 0.6f;
  definition.Params.m_SharedMaterial = std::make_shared<engine::Material>();
  const engine::Color hills{0.2f, 0.4f, 0.6f, 1};
  definition.Params.m_SharedMaterial->setColor(hills);
  // The definition is moved from here and must not be read again; the colour to compare with was
  // kept apart in hills.
  Slope& slope = terrain_test::AddSlope<terrain_test::EvenZigzag>(world, std::move(definition));
  // The layer and order are set before the pawn gets the slope, because the pawn takes them at
  // that moment.
  slope.m_RenderSortingLayerName = "Background";
  slope.m_RenderSortingOrder = 3;

  engine::GameObject& wolf = world.createObject("Wolf");
  engine::GameObject& body = world.createObject("Pawn", &wolf);
  auto& pawn = body.addComponent<ShuttlePawn>();
  auto& sprite = body.addComponent<engine::SpriteRenderer>();
  // The emitter hangs one level below the body, so the look has to reach children as well as the
  // pawn's own object.
  auto& sparks = world.createObject("Sparks", &body).addComponent<engine::ParticleEmitter>();
  // No frame runs after this, so colour, layer, order and scale must all be applied within the
  // call. The scale goes to the wolf's root, the parent of the body.
  pawn.Slope(&slope);

  EXPECT_EQ(sprite.color(), hills);
  EXPECT_EQ(sparks.startColor(), hills);
  for (const engine::Renderer* renderer : std::initializer_list<const engine::Renderer*>{&sprite, &sparks}) {
    EXPECT_EQ(renderer->sortingLayerName(), "Background");
    EXPECT_EQ(renderer->sortingOrder(), 3);
  }
  EXPECT_FLOAT_EQ(wolf.transform().localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(wolf.transform().localScale().y, 0.6f);
}

}  // namespace
}  // namespace game
