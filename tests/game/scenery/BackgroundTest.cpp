#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/modes/GMTimeRun.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/Background.h"
#include "game/scenery/TerritoryTriggerTemplates.h"
#include "game/scenery/TriggerChangeBackground.h"
#include "game/scenery/TriggerChangeBounds.h"
#include "game/support/RunScene.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeParams.h"

namespace game {
namespace {

using game_test::RunScene;

// A timed run waiting for its first touch, with its background and the
// player's wolf counting territories.
struct TerritoryScene : RunScene {
  TerritoryScene() : RunScene(SceneNames::TimeRun) {}
  Background& background = *Background::Instance();
  ShuttlePawn& pawn = *ShuttlePlayerController::Instance()->Pawn();
};

// A look no territory draws by itself.
std::shared_ptr<const SlopeParams> MarkedTerritory() {
  auto params = std::make_shared<SlopeParams>();
  params->m_PrimaryColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
  return params;
}

// --- The change sequence ---

TEST(TerritoryChange, the_first_territory_is_counted_as_the_scene_starts) {
  TerritoryScene scene;
  EXPECT_TRUE(scene.background.bReady());
  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.NbLevels(), 1);
  ASSERT_NE(scene.background.NextSlopeParam(), nullptr);
  EXPECT_EQ(scene.background.NextSlopeParam(), Slope::InstanceMainSlope()->Keypoints().front().slopeParams)
      << "the first keypoint's territory";
}

TEST(TerritoryChange, an_immediate_change_is_over_when_the_call_returns) {
  TerritoryScene scene;
  scene.background.ChangeBackground(true);
  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.NbLevels(), 2);
}

TEST(TerritoryChange, the_new_territory_counts_after_the_scenery_has_left_and_come_back) {
  TerritoryScene scene;
  scene.background.ChangeBackground(false);
  EXPECT_TRUE(scene.background.IsChanging());

  // 1.3 s with the scenery gone, then 0.5 s before it shows again.
  scene.game.runSeconds(1.75);
  EXPECT_TRUE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.NbLevels(), 1);

  scene.game.runSeconds(0.1);
  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.NbLevels(), 2);
}

TEST(TerritoryChange, runs_on_the_game_clock) {
  TerritoryScene scene;
  scene.background.ChangeBackground(false);
  scene.game.engine().time().setTimeScale(0);
  scene.game.runSeconds(5);
  EXPECT_TRUE(scene.background.IsChanging()) << "stopped with the clock";

  scene.game.engine().time().setTimeScale(1);
  scene.game.runSeconds(2);
  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.NbLevels(), 2);
}

TEST(TerritoryChange, a_change_asked_for_during_another_is_not_refused) {
  TerritoryScene scene;
  scene.background.ChangeBackground(false);
  scene.game.runSeconds(0.5);
  scene.background.ChangeBackground(false);
  scene.game.runSeconds(3);
  EXPECT_EQ(scene.pawn.NbLevels(), 3);
}

TEST(TerritoryChange, without_a_territory_to_show_the_main_slopes_current_one_is_shown) {
  TerritoryScene scene;
  scene.background.NextSlopeParam(nullptr);
  scene.background.ChangeBackground(true);
  ASSERT_NE(scene.background.NextSlopeParam(), nullptr);
  EXPECT_EQ(scene.background.NextSlopeParam()->m_PrimaryColor,
            Slope::InstanceMainSlope()->GetSlopeParams().m_PrimaryColor);
}

// --- The territory trigger ---

// Something that runs into the trigger: a body held still on a trigger's place.
engine::GameObject& BodyAt(engine::World& world, engine::Vector2 position, const char* tag) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& object = world.createObject("Runner");
  object.setTag(tag);
  object.transform().setPosition(position);
  object.addComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.gravityScale = 0});
  object.addComponent<engine::CircleCollider2D>();
  return object;
}

TriggerChangeBackground& PlaceTerritoryTrigger(engine::World& world, engine::Vector2 position,
                                               std::shared_ptr<const SlopeParams> territory) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& object = MakeTriggerChangeBackgroundTemplate({1, 400})(world);
  object.transform().setPosition(position);
  auto& trigger = *object.getComponent<TriggerChangeBackground>();
  trigger.ChangeSlopeParams(std::move(territory));
  return trigger;
}

TEST(TerritoryTrigger, the_players_wolf_running_in_starts_the_change_to_its_territory_and_the_trigger_goes) {
  TerritoryScene scene;
  const auto territory = MarkedTerritory();
  engine::Ref<TriggerChangeBackground> trigger = &PlaceTerritoryTrigger(scene.game.world(), {5000, 0}, territory);
  BodyAt(scene.game.world(), {5000, 10}, "Player");
  scene.game.runFrames(3);

  EXPECT_TRUE(scene.background.IsChanging());
  EXPECT_EQ(scene.background.NextSlopeParam(), territory);
  EXPECT_EQ(trigger.get(), nullptr);
}

TEST(TerritoryTrigger, anything_else_passes_through_it) {
  TerritoryScene scene;
  engine::Ref<TriggerChangeBackground> trigger =
      &PlaceTerritoryTrigger(scene.game.world(), {5000, 0}, MarkedTerritory());
  BodyAt(scene.game.world(), {5000, 10}, "Untagged");
  scene.game.runFrames(3);

  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_NE(trigger.get(), nullptr);
}

// --- The flat stretch's bounds ---

TEST(FlatStretchBounds, each_bound_the_wolf_passes_switches_the_flat_stretch_flag_once) {
  TerritoryScene scene;
  ShuttlePlayerController& player = *ShuttlePlayerController::Instance();
  engine::Rigidbody2D& body = *player.Rigidbody();
  const float wolfX = player.transform().position().x;
  auto placeBound = [&](float x) -> engine::Ref<TriggerChangeBounds> {
    engine::World::CreationBatch batch(scene.game.world());
    engine::GameObject& object = MakeTriggerChangeBoundsTemplate({1, 400})(scene.game.world());
    object.transform().setPosition({x, 0, 0});
    return object.getComponent<TriggerChangeBounds>();
  };
  engine::Ref<TriggerChangeBounds> start = placeBound(wolfX + 20);
  engine::Ref<TriggerChangeBounds> end = placeBound(wolfX + 60);
  auto moveWolfTo = [&](float x) {
    body.setPosition({x, body.position().y});
    scene.game.runFrames(2);
  };

  moveWolfTo(wolfX + 19);
  EXPECT_FALSE(player.bOnFlatChangingLevel());
  EXPECT_NE(start.get(), nullptr);

  moveWolfTo(wolfX + 20);
  EXPECT_TRUE(player.bOnFlatChangingLevel()) << "on at the first bound";
  EXPECT_EQ(start.get(), nullptr);

  moveWolfTo(wolfX + 40);
  EXPECT_TRUE(player.bOnFlatChangingLevel());

  moveWolfTo(wolfX + 100);
  EXPECT_FALSE(player.bOnFlatChangingLevel()) << "off at the second";
  EXPECT_EQ(end.get(), nullptr);
}

}  // namespace
}  // namespace game
