/*
 * Checks when spawners go back to their pool, and what a pickup does to the run. The screen tests
 * put a bank's object at a chosen distance from the left edge of a WalkWorld, let time pass, and
 * read PooledCount. The pickup tests use PickupRun, where a star or boost is taken from its bank,
 * set in front of a running wolf, and followed through contact, burst and return. The last test
 * switches the coached-run flag and looks at a boost after one frame. WalkWorld steps 1/60 s a
 * frame, while PickupRun steps 0.02 s, so the frame counts of the two don't compare.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/App.h"
#include "game/runner/RunnerTestSupport.h"
#include "game/runner/ScoreManager.h"
#include "game/spawning/SpawnerArt.h"
#include "game/spawning/SpawnerTemplates.h"
#include "game/spawning/Spawner_Accelerator.h"
#include "game/spawning/Spawner_Coin.h"
#include "game/spawning/SpawningTestSupport.h"
#include "support/CaseNames.h"

namespace {

using game::PoolObjectBank;
using game::Spawner;
using spawning_test::WalkWorld;

// The bank starts with no objects in it, so PooledCount stays at 0 until something taken from it
// comes back. The tests rely on this to read 1 as "returned".
PoolObjectBank& BankOf(engine::World& world, game::ObjectTemplate prefab) {
  return world.createObject("Bank").addComponent<PoolObjectBank>(
      PoolObjectBank::Definition{.PoolObjectPrefab = std::move(prefab), .PoolSizeOnAwake = 0});
}

// --- Leaving the screen --------------------------------------------------------

struct LeavingCase {
  const char* name;
  bool bDrawn;             // a cloud's picture, or nothing drawn
  float rightEndPastLeft;  // where its right end (picture + 3, or position + 5) is, from the screen's left
  bool bPooled;
};

class SpawnerLeavingTheScreen : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(SpawnerLeavingTheScreen, is_pooled_within_a_second_once_wholly_left_of_the_screen_never_in_its_first_1_5_s) {
  const LeavingCase& c = GetParam();
  WalkWorld world;
  world.build({}, {});
  PoolObjectBank& bank =
      BankOf(world.engine.world(), c.bDrawn ? game::MakePlainSpriteTemplate("Cloud") : spawning_test::MarkerTemplate());
  auto* spawner = dynamic_cast<Spawner*>(bank.GetPoolObject());
  // Distance from the spawner's position to the point that counts as its right end. A drawn
  // spawner replaces this default once its picture is set.
  float rightEndFromPosition = Spawner::kRightEndWithoutRenderer;
  if (c.bDrawn) {
    spawner->spriteRenderer()->setSprite(game::SpawnerArt::Clouds().front());
    // The sprite must be set first, because the bounds come from it. Subtracting the position
    // leaves an offset that holds wherever the spawner is moved: a picture ending 4 to the right
    // of the position, with the margin of 3, gives 7.
    rightEndFromPosition =
        spawner->spriteRenderer()->bounds().xMax() - spawner->transform().position().x + Spawner::kRightEndMargin;
  }
  // Solves for the position that puts the right end where the case wants it. With nothing drawn
  // and -1, the position is the left edge - 1 - 5, so the right end lies 1 outside the screen.
  spawner->transform().setPosition({world.screenLeft() + c.rightEndPastLeft - rightEndFromPosition, 0, 0});
  world.seconds(1.4);
  // At 1.4 s even the cases already off the screen must still be out, as the first 1.5 s are
  // exempt. The next 1.2 s bring the total to 2.6 s, just past 1.5 s plus the second allowed for
  // noticing.
  EXPECT_EQ(bank.PooledCount(), 0u);
  world.seconds(1.2);
  EXPECT_EQ(bank.PooledCount(), c.bPooled ? 1u : 0u);
  EXPECT_EQ(spawner->enabled(), !c.bPooled);
}

INSTANTIATE_TEST_SUITE_P(Spawners, SpawnerLeavingTheScreen,
                         ::testing::Values(LeavingCase{"a_picture_just_off_the_left", true, -1, true},
                                           LeavingCase{"a_picture_just_inside", true, 1, false},
                                           LeavingCase{"nothing_drawn_just_off_the_left", false, -1, true},
                                           LeavingCase{"nothing_drawn_just_inside", false, 1, false}),
                         test_support::ByCaseName{});

// --- Pickups taken by the player's wolf -----------------------------------------

using FlatGround = runner_test::RegularHills<100, 0>;

// The player's wolf running over flat ground, with the score keeper, and
// pools of the game's stars and boosts.
class PickupRun : public runner_test::RunnerWorld {
 public:
  PickupRun() {
    {
      engine::World::CreationBatch batch(engine.world());
      engine.world().createObject("ScoreManager").addComponent<game::ScoreManager>();
      stars = &BankOf(engine.world(), game::MakeStarTemplate());
      boosts = &BankOf(engine.world(), game::MakeBoostTemplate());
    }
    build<FlatGround>(true);
    frames(30);
    release();
    frames(10);
  }
  // A pickup from the pool, on the ground a few metres ahead of the wolf.
  template <class Kind>
  Kind& PlaceAhead(PoolObjectBank& bank) {
    // The cast is to a reference, so a bank whose objects have no Kind throws here instead of
    // handing back a null.
    auto& pickup = dynamic_cast<Kind&>(*bank.GetPoolObject());
    // Measured from where the wolf is at this moment, so call it just before running the frames
    // that should reach the pickup.
    pickup.transform().setPosition({body().position().x + 6, 0, 1});
    return pickup;
  }
  float Score() { return static_cast<float>(game::ScoreManager::Singleton(engine.world())->Score()); }

  PoolObjectBank* stars = nullptr;
  PoolObjectBank* boosts = nullptr;
};

TEST(Pickups, a_star_the_wolf_runs_through_scores_3_points_counts_and_goes_back_to_its_pool_after_its_burst) {
  PickupRun run;
  game::Spawner_Coin& star = run.PlaceAhead<game::Spawner_Coin>(*run.stars);
  const float multiplier = game::ScoreManager::Singleton(run.engine.world())->ScoreMultiplier();
  const float before = run.Score();
  // The limit of 100 frames makes a star that is not reached fail the assertion below instead of
  // looping forever.
  int frames = 0;
  while (!star.bPickedUp() && frames++ < 100) run.frames(1);
  ASSERT_TRUE(star.bPickedUp());
  EXPECT_EQ(run.pawn().Counts().NbCoinPicked, 1);
  // The score was read before the whole approach, so the tolerance leaves room for other points
  // gained meanwhile. With a multiplier of 2 the gain must be 6, give or take 1.
  EXPECT_NEAR(run.Score() - before, game::Spawner_Coin::kPoints * multiplier, 0.5f * multiplier);
  EXPECT_FALSE(star.Renderer()->enabled());
  // The star is hidden at once but stays out of its pool while the burst plays.
  EXPECT_EQ(run.stars->PooledCount(), 0u);
  run.frames(40);  // 0.8 s: the burst's sparks live 0.6 s at most
  EXPECT_EQ(run.stars->PooledCount(), 1u);
  EXPECT_FALSE(star.getComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(run.pawn().Counts().NbCoinPicked, 1);
}

TEST(Pickups, a_boost_the_wolf_runs_through_pushes_it_counts_and_goes_back_to_its_pool_after_its_burst) {
  PickupRun run;
  game::Spawner_Accelerator& boost = run.PlaceAhead<game::Spawner_Accelerator>(*run.boosts);
  float speedBefore = 0;
  int frames = 0;
  while (!boost.bPickedUp() && frames++ < 100) {
    // Read again ahead of each frame, so when the loop ends it holds the speed just before the
    // frame of the pickup, and the gain is not blurred by the approach.
    speedBefore = run.body().velocity().x;
    run.frames(1);
  }
  ASSERT_TRUE(boost.bPickedUp());
  EXPECT_EQ(run.pawn().Counts().NbBoostPicked, 1);
  EXPECT_GT(run.body().velocity().x, speedBefore + 5);
  EXPECT_FALSE(boost.spriteRenderer()->enabled());
  run.frames(50);
  EXPECT_EQ(run.boosts->PooledCount(), 1u);
  EXPECT_FALSE(boost.getComponent<engine::Collider2D>()->enabled());
}

TEST(Pickups, what_the_wolf_flies_over_is_not_picked_up) {
  PickupRun run;
  game::Spawner_Coin& star = run.PlaceAhead<game::Spawner_Coin>(*run.stars);
  // Replaces the height PlaceAhead chose: 4 below the ground line, so the wolf is above the star
  // without having to jump.
  star.transform().setPosition({run.body().position().x + 6, -4, 1});
  run.frames(60);
  EXPECT_FALSE(star.bPickedUp());
  EXPECT_EQ(run.pawn().Counts().NbCoinPicked, 0);
}

class BoostsInTheCoachedRun : public ::testing::TestWithParam<bool> {};

TEST_P(BoostsInTheCoachedRun, exist_only_once_the_coached_first_run_is_done) {
  const bool bShowInGameTuto = GetParam();
  WalkWorld world;
  world.withObjectives();
  world.build({}, {});
  // Set before the boost leaves the bank, so its first frame already sees the flag. The App read
  // here exists because withObjectives() ran earlier.
  game::App::Singleton(world.engine.world())->Data().Tuto.bShowInGameTuto = bShowInGameTuto;
  PoolObjectBank& boosts = BankOf(world.engine.world(), game::MakeBoostTemplate());
  // Well inside the right edge, and given a single frame, the boost cannot be pooled for leaving
  // the screen, so a count of 1 comes from the flag.
  boosts.GetPoolObject()->transform().setPosition({world.screenRight() - 5, 0, 0});
  world.frames(1);
  EXPECT_EQ(boosts.PooledCount(), bShowInGameTuto ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Spawners, BoostsInTheCoachedRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& testCase) {
                           return testCase.param ? std::string("none_while_it_is_pending")
                                                 : std::string("some_after_it");
                         });

}  // namespace
