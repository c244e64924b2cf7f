/*
 * Releases birds and flocks from their pools into a small test world and checks how they look,
 * move and return. Birds are either taken from the pool directly, with a chosen heading, or let go
 * by a flock placed relative to the screen's right edge. What is out at a given moment is read
 * from the enabled birds, and what has come back from the pools' counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/spawning/Bird.h"
#include "game/spawning/SpawnerTemplates.h"
#include "game/spawning/Spawner_BirdFlock.h"
#include "game/spawning/SpawningTestSupport.h"
#include "support/CaseNames.h"

namespace {

using game::Bird;
using game::PoolObjectBank;
using spawning_test::WalkWorld;

// A screen over a slope, the scene's bird pool, named as flocks look for it,
// and a pool of flocks.
class Birds : public ::testing::Test {
 protected:
  Birds() {
    world.build({}, [&](engine::GameObject&) {
      engine::World& scene = world.engine.world();
      // The name matters: flocks find their birds through a pool object called kBirdPoolName,
      // while the flocks' own pool is reached only through the pointer kept here.
      birds =
          &scene.createObject(game::Spawner_BirdFlock::kBirdPoolName)
               .addComponent<PoolObjectBank>(PoolObjectBank::Definition{.PoolObjectPrefab = game::MakeBirdTemplate()});
      flocks = &scene.createObject("PoolBirdFlock")
                    .addComponent<PoolObjectBank>(
                        PoolObjectBank::Definition{.PoolObjectPrefab = game::MakeBirdFlockTemplate()});
    });
  }
  Bird& Release(float heading, engine::Vector2 at = {0, 0}) {
    // The pool hands out a PoolObject; casting to a reference throws std::bad_cast if it is not a
    // Bird, so a wrong template fails at once.
    auto& bird = dynamic_cast<Bird&>(*birds->GetPoolObject());
    bird.transform().setPosition({at, 0});
    bird.transform().setRotation(heading);
    return bird;
  }
  std::vector<Bird*> BirdsOut() {
    std::vector<Bird*> out;
    for (Bird* bird : world.engine.world().findComponents<Bird>()) {
      // Birds back in the pool are still found in the world but are disabled, so they are left out
      // here.
      if (bird->enabled()) out.push_back(bird);
    }
    return out;
  }
  static engine::Vector3 DrawnScale(const Bird& bird) {
    return bird.gameObject().findChild("BirdRender")->transform().localScale();
  }

  WalkWorld world;
  PoolObjectBank* birds = nullptr;
  PoolObjectBank* flocks = nullptr;
};

struct MirrorCase {
  float heading;
  // The expected scale on both x and y; z stays 1.
  float sign;
};

class BirdMirror : public Birds, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(BirdMirror, a_bird_heading_past_straight_up_shows_its_drawn_part_mirrored_on_both_axes) {
  Bird& bird = Release(GetParam().heading);
  world.frames(1);
  EXPECT_EQ(DrawnScale(bird), (engine::Vector3{GetParam().sign, GetParam().sign, 1}));
  // And back, when the heading comes round again.
  bird.transform().setRotation(GetParam().sign > 0 ? 120.0f : 60.0f);
  world.frames(1);
  // A bird started at 45 was turned to 120 and must now be mirrored; one started at 135 was turned
  // to 60 and must be upright again.
  EXPECT_EQ(DrawnScale(bird), (engine::Vector3{-GetParam().sign, -GetParam().sign, 1}));
}

// The change lies between 90 and 91. The last two cases fit headings wrapped to a full turn: -10
// acts as 350 and is mirrored, 370 acts as 10 and is not.
INSTANTIATE_TEST_SUITE_P(Birds, BirdMirror,
                         ::testing::Values(MirrorCase{0, 1}, MirrorCase{45, 1}, MirrorCase{90, 1}, MirrorCase{91, -1},
                                           MirrorCase{135, -1}, MirrorCase{180, -1}, MirrorCase{269, -1},
                                           MirrorCase{-10, -1}, MirrorCase{370, 1}),
                         [](const ::testing::TestParamInfo<MirrorCase>& testCase) {
                           // GoogleTest allows only letters, digits and underscores in a case
                           // name, so a heading such as -10 cannot be put in as it is.
                           return "heading_" + test_support::numberInName(testCase.param.heading) + "_degrees";
                         });

TEST_F(Birds, a_bird_flies_on_along_its_heading_wavering_a_little_and_is_back_in_its_pool_after_4_s) {
  Bird& bird = Release(60, {10, 5});
  world.seconds(1);
  const engine::Vector3 moved = bird.transform().position() - engine::Vector3{10, 5, 0};
  // The straight line from start to end after one second, so it can be compared with the speed
  // limits; the 5 % leaves room for the wavering and the frame steps.
  const float distance = std::hypot(moved.x, moved.y);
  EXPECT_GE(distance, Bird::kSpeedMin * 0.95f);
  EXPECT_LE(distance, Bird::kSpeedMax * 1.05f);
  EXPECT_NEAR(std::atan2(moved.y, moved.x) * engine::kRadToDeg, 60, Bird::kMaxTurnSpeed);
  // 1 + 2.8 = 3.8 s, still short of the 4 s; the further 0.3 s makes 4.1 s, just past them.
  world.seconds(2.8);
  EXPECT_EQ(birds->PooledCount(), 0u);
  world.seconds(0.3);
  EXPECT_EQ(birds->PooledCount(), 1u);
  EXPECT_FALSE(bird.enabled());
}

TEST_F(Birds, a_flock_ahead_of_the_screen_lets_3_to_5_birds_take_off_upwards_then_goes_back_to_its_pool) {
  // Several flights through the same pools, since the number of birds may differ from one to the
  // next.
  for (int flight = 0; flight < 8; ++flight) {
    game::PoolObject* flock = flocks->GetPoolObject();
    const engine::Vector3 spot{world.screenRight() + 20, 3, 0};
    flock->transform().setPosition(spot);
    // Long enough for the flock to let its birds go and be pooled, but well within a bird's 4 s.
    world.seconds(0.8);
    const std::vector<Bird*> out = BirdsOut();
    EXPECT_GE(out.size(), 3u);
    EXPECT_LE(out.size(), 5u);
    for (const Bird* bird : out) {
      // The 3 degrees either side allow for the turning since take-off.
      EXPECT_GE(bird->Heading(), game::Spawner_BirdFlock::kHeadingMin - 3);
      EXPECT_LE(bird->Heading(), game::Spawner_BirdFlock::kHeadingMax + 3);
      EXPECT_LT(std::hypot(bird->transform().position().x - spot.x, bird->transform().position().y - spot.y), 9);
    }
    EXPECT_EQ(flocks->PooledCount(), 1u);
    // 4.8 s after the flock was placed the birds must be gone, or they would be counted with the
    // next flight.
    world.seconds(4);
    ASSERT_TRUE(BirdsOut().empty());
  }
}

TEST_F(Birds, a_flock_already_on_screen_lets_no_bird_go) {
  game::PoolObject* flock = flocks->GetPoolObject();
  // 10 m inside the right edge, where birds would be seen appearing from nothing.
  flock->transform().setPosition({world.screenRight() - 10, 3, 0});
  world.seconds(1);
  EXPECT_TRUE(BirdsOut().empty());
}

}  // namespace
