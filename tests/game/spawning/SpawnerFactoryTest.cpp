/*
 * Calls Spawn on the star, boost, cloud and standing decor factories and checks where their
 * objects end up. Most tests skip the manager: the fixture builds a zigzag slope, Add puts a
 * factory on an object of its own, and PointOn supplies the point a manager would have offered.
 * What was placed is then found through its Spawner_Cloud component, whichever factory placed it.
 * One test lets a manager walk, to see star rows follow one another along the slope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/spawning/SpawnerArt.h"
#include "game/spawning/SpawnerFactory_Accelerator.h"
#include "game/spawning/SpawnerFactory_Cloud.h"
#include "game/spawning/SpawnerFactory_Coin.h"
#include "game/spawning/SpawnerFactory_SimpleDecor.h"
#include "game/spawning/SpawnerTemplates.h"
#include "game/spawning/SpawningTestSupport.h"
#include "game/terrain/SlopeCurve.h"
#include "support/CaseNames.h"

namespace {

using game::ISpawnerFactory;
using game::Spawner_Cloud;
using spawning_test::WalkWorld;

// A slope zigzagging every 30 m between 0 and 10 (keypoint 0 a trough, 1 a
// crest, 2 a trough...), with no manager of its own, and a pool of markers.
class SpawnerFactories : public ::testing::Test {
 protected:
  SpawnerFactories() {
    // The world has to be built before the bank is fetched or a test asks for keypoints, so both
    // steps belong in the constructor.
    world.build({}, {});
    bank = &world.markerBank();
  }
  ISpawnerFactory::Definition FromMarkers(int sortingOrderOffset = 0) {
    return {.PoolObjectBank = bank, .SortingOrderOffset = sortingOrderOffset};
  }
  template <class Factory, class... Args>
  Factory& Add(Args&&... args) {
    return world.engine.world().createObject("Factory").addComponent<Factory>(std::forward<Args>(args)...);
  }
  const game::KeypointList& Keypoints() { return world.slope().Keypoints(); }

  WalkWorld world;
  game::PoolObjectBank* bank = nullptr;
};

// --- Stars -------------------------------------------------------------------

class StarRows : public SpawnerFactories {
 protected:
  // Where a row lining the valley ending segment `index` must lie.
  std::vector<engine::Vector3> RowAround(std::size_t valley) {
    // Reads the neighbours on both sides, so valley must be at least 1 and must not be the last
    // keypoint. The middle star and the two to its left take their height from the descending
    // segment, the two to the right from the rising one.
    const auto& k = Keypoints();
    const float x = k[valley].position.x;
    auto on = [](const game::SlopeKeypoint& k0, const game::SlopeKeypoint& k1, float at) {
      return engine::Vector3{at, game::GetSlopeHeight(k0, k1, at), 1};
    };
    return {on(k[valley - 1], k[valley], x), on(k[valley - 1], k[valley], x - 3), on(k[valley - 1], k[valley], x - 6),
            on(k[valley], k[valley + 1], x + 3), on(k[valley], k[valley + 1], x + 6)};
  }
  // Both lists are taken by value and sorted by x, so the order in which a factory places its
  // stars does not matter. The function returns void because ASSERT_EQ requires it.
  static void ExpectSamePlaces(std::vector<engine::Vector3> placed, std::vector<engine::Vector3> expected) {
    auto byX = [](const engine::Vector3& a, const engine::Vector3& b) { return a.x < b.x; };
    std::sort(placed.begin(), placed.end(), byX);
    std::sort(expected.begin(), expected.end(), byX);
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_NEAR(placed[i].x, expected[i].x, 1e-4) << i;
      EXPECT_NEAR(placed[i].y, expected[i].y, 1e-4) << i;
      EXPECT_NEAR(placed[i].z, expected[i].z, 1e-4) << i;
    }
  }
};

TEST_F(StarRows, a_descending_segment_gets_five_stars_3_m_apart_on_the_ground_centred_on_its_valley) {
  auto& stars = Add<game::SpawnerFactory_Coin>(FromMarkers());
  ASSERT_GT(Keypoints()[1].position.y, Keypoints()[2].position.y);
  // Offered just 1 m past the crest, yet the row must lie around keypoint 2: the segment decides
  // the place, not the offered x.
  EXPECT_TRUE(stars.Spawn(world.PointOn(1, Keypoints()[1].position.x + 1)));
  ExpectSamePlaces(world.PlacedPositions<Spawner_Cloud>(), RowAround(2));
}

TEST_F(StarRows, a_rising_segment_is_refused) {
  auto& stars = Add<game::SpawnerFactory_Coin>(FromMarkers());
  ASSERT_LT(Keypoints()[0].position.y, Keypoints()[1].position.y);
  EXPECT_FALSE(stars.Spawn(world.PointOn(0, Keypoints()[0].position.x + 1)));
  EXPECT_TRUE(world.PlacedPositions<Spawner_Cloud>().empty());
}

TEST_F(StarRows, a_valley_already_lined_is_refused_so_no_row_lies_over_another) {
  auto& stars = Add<game::SpawnerFactory_Coin>(FromMarkers());
  EXPECT_TRUE(stars.Spawn(world.PointOn(1, Keypoints()[1].position.x + 1)));
  // 19 m further along the same segment, which ends in the valley already lined. Segment 3 below
  // descends to keypoint 4, a new valley, so it is accepted and the total becomes 10.
  EXPECT_FALSE(stars.Spawn(world.PointOn(1, Keypoints()[1].position.x + 20)));
  EXPECT_EQ(world.PlacedPositions<Spawner_Cloud>().size(), 5u);
  EXPECT_TRUE(stars.Spawn(world.PointOn(3, Keypoints()[3].position.x + 1)));
  EXPECT_EQ(world.PlacedPositions<Spawner_Cloud>().size(), 10u);
}

TEST_F(StarRows, at_the_last_keypoint_the_slope_first_grows_then_the_row_reaches_onto_the_new_segment) {
  auto& stars = Add<game::SpawnerFactory_Coin>(FromMarkers());
  // The slope ends on a valley: its last segment descends.
  if (Keypoints().back().position.y != 0) world.slope().generateKeypoints();
  const std::size_t before = Keypoints().size();
  // Start of the last segment. With n keypoints it is n - 2 and the valley is n - 1, so the stars
  // 3 m and 6 m beyond it need keypoint n, which does not exist until Spawn has made the slope
  // grow.
  const std::size_t last = before - 2;
  EXPECT_TRUE(stars.Spawn(world.PointOn(last, Keypoints()[last].position.x + 1)));
  EXPECT_GT(Keypoints().size(), before);
  // The expected row can be worked out only now, as it reads the keypoint that was added after the
  // valley.
  ExpectSamePlaces(world.PlacedPositions<Spawner_Cloud>(), RowAround(last + 1));
}

TEST(StarRowsInAWalk, stars_line_only_the_valleys_each_once) {
  WalkWorld world;
  world.build({}, [&](engine::GameObject& manager) {
    // Equal minimum and maximum fix the distance after a row at 2 m, leaving no chance in the
    // spacing.
    manager.addComponent<game::SpawnerFactory_Coin>(ISpawnerFactory::Definition{
        .PoolObjectBank = &world.markerBank(), .DistanceAfterSpawnMin = 2, .DistanceAfterSpawnMax = 2});
  });
  world.growSlopeTo(800);
  for (int i = 0; i < 10; ++i) {
    world.moveRightEdgeTo(world.screenRight() + 60);
    world.frames(1);
  }
  std::vector<float> valleys;
  for (const engine::Vector3& star : world.PlacedPositions<Spawner_Cloud>()) {
    // Height 0 is reached only at the valley itself, so this picks the middle star of each row and
    // gives one x per row.
    if (star.y == 0) valleys.push_back(star.x);
  }
  std::sort(valleys.begin(), valleys.end());
  ASSERT_GT(valleys.size(), 10u);
  // Valleys are two segments of 30 m apart. A skipped valley would show as 120 and one lined twice
  // as 0.
  for (std::size_t i = 1; i < valleys.size(); ++i) EXPECT_NEAR(valleys[i] - valleys[i - 1], 60, 1e-3) << i;
}

// --- Boosts ------------------------------------------------------------------

TEST_F(SpawnerFactories, a_boost_sits_on_the_lower_keypoint_of_the_segment_offered) {
  auto& boosts = Add<game::SpawnerFactory_Accelerator>(FromMarkers());
  // Segment 0 rises, so its lower end is keypoint 0; segment 1 descends, so its lower end is
  // keypoint 2. Together they cover both branches.
  for (std::size_t segment : {0u, 1u}) {
    const engine::Vector2 a = Keypoints()[segment].position;
    const engine::Vector2 b = Keypoints()[segment + 1].position;
    EXPECT_TRUE(boosts.Spawn(world.PointOn(segment, a.x + 5)));
    const std::vector<engine::Vector3> placed = world.PlacedPositions<Spawner_Cloud>();
    // The first boost stays in place, so the count is 1 and then 2. Taking back() as the newest
    // relies on the positions being listed in the order of placing.
    ASSERT_EQ(placed.size(), segment + 1);
    EXPECT_EQ(placed.back(), (engine::Vector3{a.y <= b.y ? a : b, 0}));
  }
}

// --- Clouds ------------------------------------------------------------------

TEST_F(SpawnerFactories, a_cloud_floats_near_the_cloud_line_over_the_point_and_hangs_on_the_slope) {
  auto& clouds = world.engine.world().createObject("Clouds").addComponent<game::SpawnerFactory_Cloud>(
      game::SpawnerFactory_Cloud::Definition{
          .Factory = {.PoolObjectBank = &world.engine.world()
                                             .createObject("PoolCloud")
                                             .addComponent<game::PoolObjectBank>(game::PoolObjectBank::Definition{
                                                 .PoolObjectPrefab = game::MakePlainSpriteTemplate("Cloud")}),
                      .SortingOrderOffset = 2},
          .SpawnerSprites = game::SpawnerArt::Clouds(),
          .Color = {1, 1, 1, 0.5f}});
  const std::vector<engine::Sprite> pictures = game::SpawnerArt::Clouds();
  // Twenty clouds 1 m apart give differing heights and pictures a chance to appear. Each is
  // matched to its point by index below, which relies on findComponents listing them in the order
  // of placing.
  for (int i = 0; i < 20; ++i) {
    const game::SpawnerFactoryArgument point = world.PointOn(1, Keypoints()[1].position.x + static_cast<float>(i));
    ASSERT_TRUE(clouds.Spawn(point));
  }
  const std::vector<Spawner_Cloud*> placed = world.engine.world().findComponents<Spawner_Cloud>();
  ASSERT_EQ(placed.size(), 20u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Spawner_Cloud& cloud = *placed[i];
    const engine::Vector3 at = cloud.transform().position();
    EXPECT_NEAR(at.x, Keypoints()[1].position.x + static_cast<float>(i), 1e-3);
    // The band from 38 to 42 is in world height and stays the same although the ground under the
    // points falls.
    EXPECT_GE(at.y, 38);
    EXPECT_LE(at.y, 42);
    EXPECT_EQ(cloud.gameObject().parent(), &world.slope().gameObject());
    const engine::SpriteRenderer& sprite = *cloud.spriteRenderer();
    EXPECT_EQ(sprite.sortingLayerName(), world.slope().RenderSortingLayerName());
    // The 2 is the SortingOrderOffset given above, counted from the slope's own order.
    EXPECT_EQ(sprite.sortingOrder(), world.slope().RenderSortingOrder() + 2);
    EXPECT_EQ(sprite.color(), (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(),
                            [&](const engine::Sprite& p) { return p.texture() == sprite.sprite().texture(); }));
  }
}

// --- Standing decor ------------------------------------------------------------

struct LeanCase {
  // The limits apply to the size of the angle, not its sign: -8 is accepted within 5 to 30, -20 is
  // refused within 0 to 14, and 3 is refused within 5 to 30 as too flat.
  float slopeDegrees;
  float angleMin;
  float angleMax;
  bool bPlaced;
};

// SpawnerFactories is already a Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StandingDecor : public SpawnerFactories, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(StandingDecor, stands_leaning_with_the_slope_only_where_it_is_neither_too_steep_nor_too_flat) {
  const LeanCase& c = GetParam();
  auto& decor = Add<game::SpawnerFactory_SimpleDecor>(
      FromMarkers(), game::ITiltedSpawnerFactory::AngleLimits{.AngleMin = c.angleMin, .AngleMax = c.angleMax});
  const float radians = c.slopeDegrees * engine::kDegToRad;
  const engine::Vector2 along{std::cos(radians), std::sin(radians)};
  game::SpawnerFactoryArgument point = world.PointOn(1, Keypoints()[1].position.x + 3);
  // Only the normal is replaced, while the position stays on the zigzag's segment 1. The factory
  // therefore has to take the lean from the normal, and the tested angle need not exist on the
  // slope.
  point.normalUp = {along.y, -along.x};
  EXPECT_EQ(decor.Spawn(point), c.bPlaced);
  const std::vector<Spawner_Cloud*> placed = world.engine.world().findComponents<Spawner_Cloud>();
  // A refusal must leave nothing behind, not merely return false.
  ASSERT_EQ(placed.size(), c.bPlaced ? 1u : 0u);
  if (!c.bPlaced) return;
  const engine::Transform& stand = placed[0]->transform();
  EXPECT_NEAR(stand.position().x, point.position.x, 1e-4);
  EXPECT_NEAR(stand.position().y, point.position.y, 1e-4);
  EXPECT_NEAR(stand.position().z, world.slope().transform().position().z + 1, 1e-4);
  // The rotation keeps its sign, so on a slope of -10 degrees the decor stands at -10.
  EXPECT_NEAR(stand.rotation(), c.slopeDegrees, 1e-3);
  EXPECT_EQ(placed[0]->gameObject().parent(), &world.slope().gameObject());
}

INSTANTIATE_TEST_SUITE_P(Decor, StandingDecor,
                         ::testing::Values(LeanCase{0, 0, 90, true}, LeanCase{80, 0, 90, true},
                                           LeanCase{10, 0, 14, true}, LeanCase{-10, 0, 14, true},
                                           LeanCase{20, 0, 14, false}, LeanCase{-20, 0, 14, false},
                                           LeanCase{3, 5, 30, false}, LeanCase{-8, 5, 30, true}),
                         [](const ::testing::TestParamInfo<LeanCase>& testCase) {
                           const LeanCase& c = testCase.param;
                           // Test names may hold only letters, digits and underscores, so the
                           // angles, some of them negative, pass through numberInName.
                           return "slope_" + test_support::numberInName(c.slopeDegrees) + "_degrees_within_" +
                                  test_support::numberInName(c.angleMin) + "_to_" +
                                  test_support::numberInName(c.angleMax);
                         });

}  // namespace
