/*
 * Sends wolves of the background pack onto their hills, in a run still waiting for its first
 * touch, and checks how they move, look, come and go, and sink or rise. PackScene::Send makes a
 * wolf, places it, then sends it the event that hands it its hills; SendOnScreen also runs two
 * frames, so that the wolf is already running when a test gets it. From there the tests advance
 * the scene and compare the controller, the pawn it drives, the hills and the pack list that
 * Background keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/Game.h"
#include "game/runner/AIWolfTemplate.h"
#include "game/runner/ShuttleAIController.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/SlopeReading.h"
#include "game/scenery/Background.h"
#include "game/support/RunScene.h"
#include "game/terrain/Slope.h"
#include "game/view/ScreenBounds.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

// A timed run waiting for its first touch (its view still), and wolves of
// the pack sent onto its near hills by the test.
struct PackScene : game_test::RunScene {
  PackScene() : RunScene(SceneNames::TimeRun) {}
  Slope& hills = *Game::Instance(game.world())->BackgroundSlope()->getComponent<Slope>();

  // x is the left edge and y the right edge; they are read anew at each call.
  engine::Vector2 screen() { return CurrentScreenBoundsX(game.world()); }

  // A wolf made at x on the hills, as the scene's controller sends one.
  ShuttleAIController& Send(float x) {
    engine::World& world = game.world();
    engine::GameObject* wolf = nullptr;
    {
      // The wolf gets its position while the batch is open, and the inner scope closes the batch
      // before the event below is sent. The pointer lives outside that scope because the event and
      // the return need it.
      engine::World::CreationBatch batch(world);
      wolf = &MakeAIWolfTemplate()(world);
      wolf->transform().setPosition({x, 0, 0});
    }
    engine::sendEvent(*wolf, &OnSentOnBackgroundSlopeReceiver::OnSentOnBackgroundSlope, hills.gameObject());
    return *wolf->getComponent<ShuttleAIController>();
  }
  ShuttleAIController& SendOnScreen() {
    ShuttleAIController& wolf = Send((screen().x + screen().y) / 2);
    game.runFrames(2);
    return wolf;
  }
  bool InThePack(const ShuttleAIController& wolf) {
    const auto& pack = Background::Instance(game.world())->WolfAIArray();
    // Compares addresses, so it looks for this very wolf; an empty pack gives false.
    return std::any_of(pack.begin(), pack.end(), [&wolf](const auto& member) { return member.get() == &wolf; });
  }
};

// --- Running ---

TEST(PackWolf, trots_on_at_its_pace_glued_to_its_hills_and_turned_along_them) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  // Lets the wolf settle on its hills before its run is measured.
  scene.game.runFrames(10);
  const float x = wolf.transform().position().x;
  scene.game.runFrames(30);
  // Thirty frames of 1/60 s make half a second, so the wolf covers half of Speed().
  EXPECT_NEAR(wolf.transform().position().x - x, wolf.Speed() * 30 * kFrame, 1e-3);
  ShuttlePawn& pawn = *wolf.Pawn();
  EXPECT_NEAR(pawn.Reading().Height, 0, 0.05) << "on the surface";
  EXPECT_TRUE(pawn.bOnGround());
  const engine::Vector2 d = pawn.Reading().SlopeDirection;
  const float along = std::atan2(d.y, d.x) * engine::kRadToDeg;
  // Closing only half of the gap each frame leaves the rotation trailing wherever the slope bends,
  // hence the tolerance of 5 degrees.
  EXPECT_NEAR(pawn.GetTransform().rotation(), along, 5) << "half-way each frame towards the slope's angle";
}

// The controller moves its wolf before the pawn measures it, every frame: the
// reading is of where the wolf stands, not of where it stood before the move.
TEST(PackWolf, is_measured_where_its_controller_has_just_put_it) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  const ShuttlePawn& pawn = *wolf.Pawn();
  for (int frame = 0; frame < 30; ++frame) {
    scene.game.runFrames(1);
    // Reads the slope again from the wolf's position after the frame. On sloping ground a pawn
    // that had measured before the move would hold another height.
    const SlopeReading now = ReadSlope(scene.hills, wolf.transform().position(), pawn.Reading());
    ASSERT_FLOAT_EQ(pawn.Reading().Height, now.Height) << "frame " << frame;
  }
}

TEST(PackWolf, takes_its_hills_smaller_scale_and_their_colour) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  EXPECT_FLOAT_EQ(wolf.transform().localScale().x, scene.hills.ScaleAIWolf());
  const engine::Color hills = scene.hills.GetSlopeParams().m_SharedMaterial->color();
  const engine::Color drawn = wolf.Pawn()->spriteRenderer()->color();
  // The wolf's own opacity is swapped for that of the hills, so only red, green and blue are
  // really compared.
  EXPECT_EQ((engine::Color{drawn.r, drawn.g, drawn.b, hills.a}), hills) << "its opacity is its distance's";
  EXPECT_EQ(wolf.Pawn()->spriteRenderer()->sortingLayerName(), scene.hills.RenderSortingLayerName());
}

TEST(PackWolf, fades_out_where_it_would_seem_to_run_on_the_main_hills) {
  struct Case {
    const char* name;
    float hillsRaised;  // how far the test lifts the pack's hills above where they lie
    float opacity;
  };
  const Case cases[] = {{"far_above_the_main_hills", 60, 1}, {"down_on_the_main_hills", -60, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackScene scene;
    ShuttleAIController& wolf = scene.SendOnScreen();
    // The hills move after the wolf has started, so the opacity has to be worked out again while
    // it runs and not just once at its start.
    scene.hills.transform().translate({0, c.hillsRaised, 0});
    scene.game.runFrames(2);
    EXPECT_FLOAT_EQ(wolf.Pawn()->spriteRenderer()->color().a, c.opacity);
  }
}

TEST(PackWolf, made_past_the_screens_right_edge_it_rests_until_it_comes_into_view) {
  PackScene scene;
  // Stands exactly on the limit, which counts as off screen.
  ShuttleAIController& wolf = scene.Send(scene.screen().y + ShuttleAIController::kOnScreenMargin);
  scene.game.runFrames(2);
  EXPECT_FALSE(wolf.Pawn()->enabled()) << "not strictly within the margin: off screen";
  wolf.transform().setPosition({scene.screen().y, 0, 0});
  // The controller goes on working while its pawn is disabled; otherwise nothing would enable the
  // pawn again once the wolf is in view.
  scene.game.runFrames(1);
  EXPECT_TRUE(wolf.Pawn()->enabled());
}

TEST(PackWolf, on_screen_it_tells_the_scenes_controller_one_was_seen) {
  PackScene scene;
  scene.SendOnScreen();
  scene.game.runSeconds(1);
  // A frame lasts about 0.017 s, so with this tolerance a time noted even one frame ago fails: the
  // wolf must report in the latest frame.
  EXPECT_NEAR(Game::Instance(scene.game.world())->TimeLastOnScreenAI(), scene.game.engine().time().time(), 1e-3);
}

TEST(PackWolf, joins_the_pack_as_it_starts_and_leaves_it_as_it_goes) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  EXPECT_TRUE(scene.InThePack(wolf));
  // The pack may hold other wolves, so the size before is kept and only the difference is checked.
  const auto before = Background::Instance(scene.game.world())->WolfAIArray().size();
  wolf.gameObject().destroy();
  scene.game.runFrames(1);
  EXPECT_EQ(Background::Instance(scene.game.world())->WolfAIArray().size(), before - 1);
}

TEST(PackWolf, goes_once_more_than_150_units_behind_the_screens_left_edge) {
  struct Case {
    float behind;
    bool bGone;
  };
  for (const Case c : {Case{149.9f, false}, Case{151, true}}) {
    SCOPED_TRACE(c.behind);
    PackScene scene;
    ShuttleAIController& wolf = scene.Send(scene.screen().x - c.behind);
    // This handle reads null once the wolf is destroyed, which the plain reference above could not
    // show.
    engine::Ref<ShuttleAIController> kept = &wolf;
    // It trots forward a little each frame: one frame decides.
    scene.game.runFrames(2);
    EXPECT_EQ(kept.get() == nullptr, c.bGone);
  }
}

// --- Sinking and rising during a territory change ---

TEST(PackWolf, hiding_sinks_it_two_units_in_three_quarters_of_a_second_then_hides_its_body) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  // The body's resting height under the wolf's root; sinking and rising are measured from it.
  const float up = wolf.PawnInitialLocalY();
  EXPECT_FLOAT_EQ(wolf.HideWolf(false), ShuttleAIController::kHideSeconds);
  // The first check falls at 0.4 s, inside the 0.75 s of sinking, and the second at 0.8 s, just
  // after it. The body is still drawn during the sinking and is switched off at the bottom.
  scene.game.runSeconds(0.4);
  EXPECT_LT(wolf.PawnLocalY(), up);
  EXPECT_GT(wolf.PawnLocalY(), up - ShuttleAIController::kHiddenDepth);
  EXPECT_TRUE(wolf.Pawn()->spriteRenderer()->enabled());
  scene.game.runSeconds(0.4);
  EXPECT_FLOAT_EQ(wolf.PawnLocalY(), up - ShuttleAIController::kHiddenDepth);
  EXPECT_FLOAT_EQ(wolf.Pawn()->GetTransform().localPosition().y, up - ShuttleAIController::kHiddenDepth);
  EXPECT_FALSE(wolf.Pawn()->spriteRenderer()->enabled());
}

TEST(PackWolf, showing_waits_its_delay_shows_the_body_as_it_starts_rising_and_is_up_a_second_and_a_half_later) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  const float up = wolf.PawnInitialLocalY();
  wolf.HideWolf(true);
  EXPECT_FALSE(wolf.Pawn()->spriteRenderer()->enabled());
  // The returned time includes the delay: 1 + 1.5 = 2.5 s. The checks fall at 0.9 s, still
  // waiting, at 1.1 s, just rising, and at 2.6 s, fully up.
  EXPECT_FLOAT_EQ(wolf.ShowWolf(false, 1), 1 + ShuttleAIController::kShowSeconds);
  scene.game.runSeconds(0.9);
  EXPECT_FALSE(wolf.Pawn()->spriteRenderer()->enabled()) << "still waiting";
  scene.game.runSeconds(0.2);
  EXPECT_TRUE(wolf.Pawn()->spriteRenderer()->enabled());
  EXPECT_LT(wolf.PawnLocalY(), up);
  scene.game.runSeconds(1.5);
  EXPECT_FLOAT_EQ(wolf.PawnLocalY(), up);
}

TEST(PackWolf, immediate_hiding_and_showing_are_done_within_the_call) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  const float up = wolf.PawnInitialLocalY();
  // No frame runs between these calls and their checks, so the transform and the renderer must be
  // changed inside the call. An immediate showing also ignores its delay of 1 and returns 0.
  EXPECT_FLOAT_EQ(wolf.HideWolf(true), 0);
  EXPECT_FLOAT_EQ(wolf.Pawn()->GetTransform().localPosition().y, up - ShuttleAIController::kHiddenDepth);
  EXPECT_FALSE(wolf.Pawn()->spriteRenderer()->enabled());
  EXPECT_FLOAT_EQ(wolf.ShowWolf(true, 1), 0);
  EXPECT_FLOAT_EQ(wolf.Pawn()->GetTransform().localPosition().y, up);
  EXPECT_TRUE(wolf.Pawn()->spriteRenderer()->enabled());
}

TEST(PackWolf, hiding_twice_goes_on_from_where_it_stands_to_the_same_depth) {
  PackScene scene;
  ShuttleAIController& wolf = scene.SendOnScreen();
  const float up = wolf.PawnInitialLocalY();
  wolf.HideWolf(false);
  scene.game.runSeconds(0.5);
  const float halfway = wolf.PawnLocalY();
  wolf.HideWolf(false);
  scene.game.runFrames(1);
  EXPECT_LE(wolf.PawnLocalY(), halfway) << "no jump back up";
  scene.game.runSeconds(0.8);
  // The depth counts from the resting height, not from where the second call found the wolf;
  // otherwise it would end more than two units down. The 0.8 s cover a whole new sinking of 0.75
  // s.
  EXPECT_FLOAT_EQ(wolf.PawnLocalY(), up - ShuttleAIController::kHiddenDepth);
}

}  // namespace
}  // namespace game
