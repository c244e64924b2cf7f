/*
 * Dresses a bare object with DressWolf inside a running engine, then drives it through its
 * animator's parameters as a game would and reads back what is drawn. The animator plays two
 * layers side by side: layer 0 holds the body's pose and layer 1 the glow, so a fever can be
 * checked without disturbing the gallop. A parameter shows in the state names only once a frame
 * has run, so the tests set it, run frames, then check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/runner/WolfLook.h"

namespace game {
namespace {

namespace Parameter = WolfAnimatorParameter;

constexpr double kFrame = 1.0 / 60.0;

struct DressedWolf {
  explicit DressedWolf(const WolfLookDefinition& look = {})
      : pawn(Dressed(engine.world().createObject("Pawn"), look)),
        animator(*pawn.getComponent<engine::Animator>()),
        body(*pawn.getComponent<engine::SpriteRenderer>()),
        glow(*pawn.findChild("Glow")->getComponent<engine::SpriteRenderer>()) {
    runFrames(1);
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }
  const std::string& pose() const { return animator.currentStateName(0); }
  const std::string& glowState() const { return animator.currentStateName(1); }

  // Declared before the references because members are initialised in this order, whatever the
  // constructor's list says: the world must exist before the pawn is created in it, and the pawn
  // must be dressed before its components and its Glow child are looked up.
  engine::Engine engine;
  engine::GameObject& pawn;
  engine::Animator& animator;
  engine::SpriteRenderer& body;
  engine::SpriteRenderer& glow;

 private:
  // Static, as it runs while the struct is still being built. It hands the pawn back so that the
  // dressing fits into the initialiser of the pawn member, ahead of the lookups that need it.
  static engine::GameObject& Dressed(engine::GameObject& pawn, const WolfLookDefinition& look) {
    DressWolf(pawn, look);
    return pawn;
  }
};

TEST(WolfLook, the_wolf_is_drawn_on_the_ship_layer_with_its_glow_added_just_behind_it) {
  // The log's error count is shared by the whole process, so it is compared with its value before
  // the dressing and not with zero.
  const std::size_t errorsBefore = engine::Log::errorCount();
  DressedWolf wolf;
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore) << "every picture and state was found";
  EXPECT_TRUE(wolf.body.sprite().valid());
  EXPECT_EQ(wolf.body.sortingLayerName(), "Ship");
  EXPECT_EQ(wolf.glow.sortingLayerName(), "Ship");
  EXPECT_LT(wolf.glow.sortingOrder(), wolf.body.sortingOrder());
  EXPECT_LT(wolf.glow.creationNumber(), wolf.body.creationNumber()) << "behind it at an equal order too";
  EXPECT_EQ(wolf.glow.blend(), engine::BlendMode::Additive);
  EXPECT_FALSE(wolf.glow.sprite().valid()) << "no glow before a fever";
}

TEST(WolfLook, the_player_wears_its_own_pictures_drawn_larger_and_the_pack_takes_its_hills_colour) {
  const engine::Color hills{1, 0.5f, 0.25f};
  DressedWolf packWolf;
  packWolf.body.setColor(hills);  // what a slope does to its wolves when its look changes
  EXPECT_EQ(packWolf.body.drawnColor(), hills) << "a pack wolf takes its hills' colour";
  EXPECT_EQ(packWolf.pawn.transform().localScale().x, 1);

  DressedWolf player({.Look = EWolfLook::Player, .DrawnScale = 1.3f});
  EXPECT_EQ(player.body.drawnColor(), engine::Color::white()) << "on white snow, its pictures' own slate";
  EXPECT_GT(player.body.sprite().rect().y, packWolf.body.sprite().rect().y) << "its rows lie below the pack's";
  EXPECT_FLOAT_EQ(player.pawn.transform().localScale().x, 1.3f);
  // Scaling by 1.3 pushes a point one unit below the origin down by 0.3; the lift of 0.3 cancels
  // that.
  EXPECT_FLOAT_EQ(player.pawn.transform().localPosition().y, 0.3f) << "lifted so the paws stay on the slope";
}

TEST(WolfLook, the_wolf_stands_still_then_gallops_at_a_pace_that_follows_its_speed) {
  DressedWolf wolf;
  EXPECT_EQ(wolf.pose(), "Stand");
  wolf.animator.setFloat(Parameter::Speed, 20);
  wolf.runFrames(1);
  ASSERT_EQ(wolf.pose(), "Run");
  // At 20 units per second the gallop's eight frames take half a second:
  // 17 frames of 1/60 s are 4.5 of its frames.
  wolf.runFrames(17);
  EXPECT_EQ(wolf.animator.currentFrame(), 4);
  wolf.animator.setFloat(Parameter::Speed, 40);
  // Eight frames at the doubled pace add about 4.3 gallop frames to the 4.5 already played: 8.8
  // wraps past the eighth to frame 0. At the old pace it would stand at frame 6.
  wolf.runFrames(8);
  EXPECT_EQ(wolf.animator.currentFrame(), 0) << "twice as fast at twice the speed";
  wolf.animator.setFloat(Parameter::Speed, 0);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.pose(), "Stand");
}

TEST(WolfLook, airborne_the_wolf_glides_and_dives_while_pressed_then_lands_running) {
  DressedWolf wolf;
  wolf.animator.setFloat(Parameter::Speed, 25);
  wolf.runFrames(2);
  wolf.animator.setBool(Parameter::bJump, true);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.pose(), "Jump");
  wolf.animator.setBool(Parameter::bJumpDown, true);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.pose(), "Dive");
  wolf.animator.setBool(Parameter::bJumpDown, false);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.pose(), "Jump");
  // Speed is still 25, so the landing leads to Run and not to Stand.
  wolf.animator.setBool(Parameter::bJump, false);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.pose(), "Run");
}

TEST(WolfLook, a_fever_glows_for_a_few_seconds_while_the_wolf_runs_on) {
  DressedWolf wolf;
  wolf.animator.setFloat(Parameter::Speed, 25);
  wolf.animator.setTrigger(Parameter::Fever);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.glowState(), "Burst");
  EXPECT_TRUE(wolf.glow.sprite().valid());
  EXPECT_EQ(wolf.pose(), "Run");
  wolf.runFrames(60);
  EXPECT_EQ(wolf.glowState(), "Shine");
  // Counted from the trigger, the glow is in Shine after 61 frames, about one second, and is Off
  // by 181 frames, about three.
  wolf.runFrames(120);
  EXPECT_EQ(wolf.glowState(), "Off");
  EXPECT_FALSE(wolf.glow.sprite().valid());
}

TEST(WolfLook, the_howl_ends_every_pose_and_holds) {
  DressedWolf wolf;
  wolf.animator.setBool(Parameter::bJump, true);
  wolf.runFrames(2);
  wolf.animator.setTrigger(Parameter::Howl);
  wolf.runFrames(1);
  EXPECT_EQ(wolf.pose(), "Howl");
  wolf.animator.setBool(Parameter::bJump, false);
  wolf.runFrames(120);
  EXPECT_EQ(wolf.pose(), "Howl");
  EXPECT_EQ(wolf.animator.currentFrame(), 2) << "the last frame, mouth open";
}

}  // namespace
}  // namespace game
