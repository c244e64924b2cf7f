/*
 * Plays territory changes in a timed run and checks their order and timing, from the pack sinking
 * to the new territory being counted and the pack rising again. TerritoryScene supplies the
 * started run, and PlayChange turns one timed change into a ChangeTimeline of first-seen moments,
 * which are compared with the pauses that the elements and constants give. NbLevels on the
 * player's pawn is the sign that a territory has been counted. The trigger tests then cover a
 * trigger that starts a change when a body tagged Player meets it, and bounds that switch a flag
 * on the player's controller as the wolf passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameUtils.h"
#include "game/flow/Game.h"
#include "game/modes/GMTimeRun.h"
#include "game/runner/AIWolfTemplate.h"
#include "game/runner/ShuttleAIController.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/Background.h"
#include "game/scenery/RotatingElement.h"
#include "game/scenery/TerritoryTriggerTemplates.h"
#include "game/scenery/TriggerChangeBackground.h"
#include "game/scenery/TriggerChangeBounds.h"
#include "game/support/RunScene.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeParams.h"
#include "game/view/ScreenBounds.h"

namespace game {
namespace {

using game_test::RunScene;

// A look no territory draws by itself.
std::shared_ptr<const SlopeParams> MarkedTerritory() {
  // The trigger test compares pointers, so this very object has to come back from NextSlopeParam,
  // not a copy with equal colours.
  auto params = std::make_shared<SlopeParams>();
  params->m_PrimaryColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
  return params;
}

// A timed run waiting for its first touch, with its background and the
// player's wolf counting territories.
struct TerritoryScene : RunScene {
  TerritoryScene() : RunScene(SceneNames::TimeRun) {}
  Background& background = *Background::Instance(game.world());
  ShuttlePawn& pawn = *ShuttlePlayerController::Instance(game.world())->Pawn();
  Slope& packHills = *Game::Instance(game.world())->BackgroundSlope()->getComponent<Slope>();

  // The next change shows a territory that looks unlike the first.
  std::shared_ptr<const SlopeParams> NextTerritoryUnlikeTheFirst() {
    // This refers to the territory the background holds, so it is read to the end before the last
    // call replaces that territory.
    const SlopeParams& first = *background.NextSlopeParam();
    auto next = std::make_shared<SlopeParams>(first);
    next->m_PrimaryColor = GameUtils::getSecondaryColor(first.m_PrimaryColor);
    next->m_SecondaryColor = first.m_PrimaryColor;
    // Adding one modulo COUNT gives another kind and wraps the last to the first: with a COUNT of
    // 3, kind 2 becomes (2 + 1) % 3 = 0.
    next->m_ProceduralGenerationType = static_cast<EProceduralGenerationType>(
        (static_cast<int>(first.m_ProceduralGenerationType) + 1) % static_cast<int>(EProceduralGenerationType::COUNT));
    background.NextSlopeParam(next);
    return next;
  }

  // A wolf of the pack, sent onto its hills in the middle of the screen.
  ShuttleAIController& SendWolfOfThePack() {
    engine::World& world = game.world();
    // Declared outside the block because the event goes out only after the batch has closed and
    // the wolf is complete.
    engine::GameObject* wolf = nullptr;
    {
      engine::World::CreationBatch batch(world);
      wolf = &MakeAIWolfTemplate()(world);
      const engine::Vector2 screen = CurrentScreenBoundsX(world);
      // The bounds hold the left edge in x and the right edge in y, so their mean is the middle of
      // the screen.
      wolf->transform().setPosition({(screen.x + screen.y) / 2, 0, 0});
    }
    engine::sendEvent(*wolf, &OnSentOnBackgroundSlopeReceiver::OnSentOnBackgroundSlope, packHills.gameObject());
    // PlayChange reads the wolf's height right after this call and takes it as the resting height,
    // so the wolf needs these frames to be on its hills.
    game.runFrames(2);
    return *wolf->getComponent<ShuttleAIController>();
  }
};

// --- The change sequence ---

TEST(TerritoryChange, the_first_territory_is_counted_as_the_scene_starts_without_its_chime) {
  TerritoryScene scene;
  EXPECT_TRUE(scene.background.bReady());
  EXPECT_FALSE(scene.background.IsChanging());
  // The other tests build on this count of 1: one further change makes it 2, and two make it 3.
  EXPECT_EQ(scene.pawn.Counts().NbLevels, 1);
  ASSERT_NE(scene.background.NextSlopeParam(), nullptr);
  EXPECT_EQ(scene.background.NextSlopeParam(), Slope::InstanceMainSlope(scene.game.world())->Keypoints().front().slopeParams)
      << "the first keypoint's territory";
  EXPECT_FALSE(scene.background.getComponent<engine::AudioSource>()->isPlaying());
}

// No frame runs after the call, so hiding, recolouring, showing and counting must have happened
// inside it. A tilt of 0 means an element stands upright again.
TEST(TerritoryChange, an_immediate_change_is_over_when_the_call_returns) {
  TerritoryScene scene;
  scene.background.ChangeBackground(true);
  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.Counts().NbLevels, 2);
  for (const auto& element : scene.background.RotatingElements()) EXPECT_FLOAT_EQ(element->transform().localTilt(), 0);
}

// The moments of a timed change, in game seconds after it was asked for,
// with a wolf of the pack running.
struct ChangeTimeline {
  std::vector<double> hides, shows;  // each tilting element's, in scene order
  // Times count from the start of the change and can't be negative, so -1 marks a moment not seen
  // yet.
  double wolfSunk = -1, wolfRising = -1, wolfUp = -1;
  double recoloured = -1, counted = -1, over = -1;
};

// The new look is queued and the wolf sent out before the change begins, so that both the
// recolouring and the sinking can be seen. State is sampled after each frame, so a moment is known
// only to the frame, which is why the checks allow their tolerances in frames.
ChangeTimeline PlayChange(TerritoryScene& scene) {
  scene.NextTerritoryUnlikeTheFirst();
  ShuttleAIController& wolf = scene.SendWolfOfThePack();
  const float up = wolf.PawnLocalY();
  const auto& elements = scene.background.RotatingElements();
  ChangeTimeline timeline;
  timeline.hides.assign(elements.size(), -1);
  timeline.shows.assign(elements.size(), -1);
  // The pointer keeps watching one material while its colour changes. The colour next to it is a
  // copy, or it would change along and the recolouring would never be noticed.
  const std::shared_ptr<engine::Material> hills = scene.packHills.GetSlopeParams().m_SharedMaterial;
  const engine::Color hillsBefore = hills->color();
  const double start = scene.game.engine().time().time();
  scene.background.ChangeBackground(false);
  // A fixed 600 frames, ten seconds at 60 a second, rather than a wait for IsChanging to turn
  // false, because the pack rises only after the change is over.
  for (int frame = 0; frame < 600; ++frame) {
    scene.game.runFrames(1);
    const double t = scene.game.engine().time().time() - start;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (timeline.hides[i] < 0 && !elements[i]->bShowing()) timeline.hides[i] = t;
      // An element is showing before the change too, so its return counts only once its hiding has
      // been recorded.
      if (timeline.hides[i] >= 0 && timeline.shows[i] < 0 && elements[i]->bShowing()) timeline.shows[i] = t;
    }
    // The wolf's body renderer is off while it is sunk: the first frame without it marks the end
    // of sinking, and the first with it again the start of rising.
    const bool bBodyShown = wolf.Pawn()->spriteRenderer()->enabled();
    if (timeline.wolfSunk < 0 && !bBodyShown) timeline.wolfSunk = t;
    if (timeline.wolfSunk >= 0 && timeline.wolfRising < 0 && bBodyShown) timeline.wolfRising = t;
    // Exact equality is intended here, since the wolf must return to the very height it left.
    if (timeline.wolfRising >= 0 && timeline.wolfUp < 0 && wolf.PawnLocalY() == up) timeline.wolfUp = t;
    // The first difference counts, so this is the start of the blend and not its end.
    if (timeline.recoloured < 0 && hills->color() != hillsBefore) timeline.recoloured = t;
    if (timeline.counted < 0 && scene.pawn.Counts().NbLevels == 2) timeline.counted = t;
    if (timeline.over < 0 && !scene.background.IsChanging()) timeline.over = t;
  }
  return timeline;
}

TEST(TerritoryChange, the_pack_sinks_the_scenery_turns_away_last_first_then_all_is_recoloured_and_comes_back) {
  TerritoryScene scene;
  const ChangeTimeline t = PlayChange(scene);
  const auto& elements = scene.background.RotatingElements();
  const std::size_t n = t.hides.size();
  // With one element the loops over pauses would check nothing, and with none the index n - 1
  // would fall outside the vectors.
  ASSERT_GE(n, 2u) << "the scene's folding scenery";
  constexpr double kFrame = 1.0 / 60;
  const auto hidingPause = [&elements](std::size_t i) { return elements[i]->PauseBeforeNextOnHiding(); };
  const auto showingPause = [&elements](std::size_t i) { return elements[i]->PauseBeforeNextOnShowing(); };

  EXPECT_NEAR(t.wolfSunk, ShuttleAIController::kHideSeconds, 3 * kFrame) << "the pack first";
  EXPECT_NEAR(t.hides[n - 1], ShuttleAIController::kHideSeconds, kFrame) << "then the last element";
  // Hiding runs from the last element to the first, and the pause belongs to the element that has
  // just begun to hide. With three elements, hides[1] - hides[2] equals hidingPause(2).
  for (std::size_t i = n - 1; i > 0; --i) {
    EXPECT_NEAR(t.hides[i - 1] - t.hides[i], hidingPause(i), 1.5 * kFrame) << "element " << i;
  }
  // Element 0 hides last, yet its own pause still passes before the fixed wait for the new
  // colours.
  EXPECT_NEAR(t.recoloured, t.hides[0] + hidingPause(0) + Background::kSecondsBeforeNewBackground, 2 * kFrame);
  EXPECT_NEAR(t.shows[0], t.recoloured + Background::kSecondsBeforeShowing, 2 * kFrame) << "then the first element";
  // Showing runs the other way, so the pause is that of the element before: shows[1] - shows[0]
  // equals showingPause(0).
  for (std::size_t i = 1; i < n; ++i) {
    EXPECT_NEAR(t.shows[i] - t.shows[i - 1], showingPause(i - 1), 1.5 * kFrame) << "element " << i;
  }
  EXPECT_NEAR(t.counted, t.shows[n - 1] + showingPause(n - 1), 2 * kFrame) << "only then the new territory";
  // Both moments come from the same samples, so equality means the change ends in the frame that
  // counts the territory.
  EXPECT_EQ(t.over, t.counted);
  EXPECT_NEAR(t.wolfRising, t.counted + Background::kSecondsBeforeWolvesShow, 2 * kFrame) << "the pack a second later";
  EXPECT_NEAR(t.wolfUp, t.wolfRising + ShuttleAIController::kShowSeconds, 2 * kFrame);
}

TEST(TerritoryChange, a_new_territory_chimes_once_it_is_counted) {
  TerritoryScene scene;
  engine::AudioSource& chime = *scene.background.getComponent<engine::AudioSource>();
  scene.background.ChangeBackground(false);
  // The chime must stay silent in each frame before the count. It is checked right after the loop
  // with no frame between, so it has to start together with the count.
  while (scene.pawn.Counts().NbLevels == 1) {
    EXPECT_FALSE(chime.isPlaying());
    scene.game.runFrames(1);
  }
  EXPECT_TRUE(chime.isPlaying());
}

TEST(TerritoryChange, runs_on_the_game_clock) {
  TerritoryScene scene;
  scene.background.ChangeBackground(false);
  // A time scale of 0 stops game time while frames go on running. Five seconds would be enough for
  // a whole change, as the three after the restart show.
  scene.game.engine().time().setTimeScale(0);
  scene.game.runSeconds(5);
  EXPECT_TRUE(scene.background.IsChanging()) << "stopped with the clock";

  scene.game.engine().time().setTimeScale(1);
  scene.game.runSeconds(3);
  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_EQ(scene.pawn.Counts().NbLevels, 2);
}

TEST(TerritoryChange, a_change_asked_for_during_another_is_not_refused) {
  TerritoryScene scene;
  scene.background.ChangeBackground(false);
  // Half a second in, the first change is still under way. Both have to be counted, from 1 to 3,
  // and a dropped or merged request would leave 2.
  scene.game.runSeconds(0.5);
  scene.background.ChangeBackground(false);
  scene.game.runSeconds(4);
  EXPECT_EQ(scene.pawn.Counts().NbLevels, 3);
}

TEST(TerritoryChange, without_a_territory_to_show_the_main_slopes_current_one_is_shown) {
  TerritoryScene scene;
  // Clearing the queued territory forces the fallback. Colours are compared here, not pointers, so
  // the background may hold a copy of the slope's territory.
  scene.background.NextSlopeParam(nullptr);
  scene.background.ChangeBackground(true);
  ASSERT_NE(scene.background.NextSlopeParam(), nullptr);
  EXPECT_EQ(scene.background.NextSlopeParam()->m_PrimaryColor,
            Slope::InstanceMainSlope(scene.game.world())->GetSlopeParams().m_PrimaryColor);
}

// --- The territory trigger ---

// Something that runs into the trigger: a body held still on a trigger's place.
engine::GameObject& BodyAt(engine::World& world, engine::Vector2 position, const char* tag) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& object = world.createObject("Runner");
  object.setTag(tag);
  object.transform().setPosition(position);
  // Without gravity the body stays where it was put during the frames that the trigger needs to
  // notice it.
  object.addComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.gravityScale = 0});
  object.addComponent<engine::CircleCollider2D>();
  return object;
}

TriggerChangeBackground& PlaceTerritoryTrigger(engine::World& world, engine::Vector2 position,
                                               std::shared_ptr<const SlopeParams> territory) {
  engine::World::CreationBatch batch(world);
  // The trigger is 1 wide and 400 tall, so a body ten units above its position still meets it.
  engine::GameObject& object = MakeTriggerChangeBackgroundTemplate({1, 400})(world);
  object.transform().setPosition(position);
  auto& trigger = *object.getComponent<TriggerChangeBackground>();
  trigger.ChangeSlopeParams(std::move(territory));
  return trigger;
}

TEST(TerritoryTrigger, the_players_wolf_running_in_starts_the_change_to_its_territory_and_the_trigger_goes) {
  TerritoryScene scene;
  const auto territory = MarkedTerritory();
  // The trigger is expected to be destroyed, and a Ref then gives null where a raw pointer would
  // dangle.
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
  // The setup matches the test before except for the tag and the unchecked territory, so the tag
  // alone decides.
  BodyAt(scene.game.world(), {5000, 10}, "Untagged");
  scene.game.runFrames(3);

  EXPECT_FALSE(scene.background.IsChanging());
  EXPECT_NE(trigger.get(), nullptr);
}

// --- The flat stretch's bounds ---

TEST(FlatStretchBounds, each_bound_the_wolf_passes_switches_the_flat_stretch_flag_once) {
  TerritoryScene scene;
  ShuttlePlayerController& player = *ShuttlePlayerController::Instance(scene.game.world());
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
  // Only x is set and the height is kept, so the wolf is moved along without running. The frames
  // afterwards let the bounds see the new place.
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

  // This jumps from 40 to 100, right over the bound at 60 that is only 1 wide. The bound must
  // therefore go by the wolf having passed it, since the two never overlap after a frame.
  moveWolfTo(wolfX + 100);
  EXPECT_FALSE(player.bOnFlatChangingLevel()) << "off at the second";
  EXPECT_EQ(end.get(), nullptr);
}

}  // namespace
}  // namespace game
