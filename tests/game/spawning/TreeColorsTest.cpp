/*
 * Tests the colours of trees, first as a pure calculation from a territory and a set of palettes,
 * then on trees placed by their factory in a running world. The palettes hold made-up values that
 * differ by kind and by leaf group, so a colour in a result shows which palette entry it came
 * from. The TreeFactory fixture builds a main slope and a background slope, and PlaceOn sends one
 * point through the factory and hands back the placed tree. The tests then check its trunk, snow
 * and leaves for colour, drawing order and matching pictures.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/HSBColor.h"
#include "game/common/ProceduralParams.h"
#include "game/flow/Game.h"
#include "game/spawning/SpawnerArt.h"
#include "game/spawning/SpawnerFactory_UnicolorTree.h"
#include "game/spawning/SpawnerTemplates.h"
#include "game/spawning/Spawner_Tree.h"
#include "game/spawning/SpawningTestSupport.h"
#include "game/spawning/TreeColors.h"
#include "game/terrain/SlopeParams.h"
#include "support/CaseNames.h"

namespace {

using game::EProceduralGenerationType;
using game::HSBColor;
using game::ProceduralParams;
using game::ProceduralParamsSet;
using Type = EProceduralGenerationType;

// Palettes whose tree values tell the three kinds apart.
ProceduralParams TreeValues(float front, float front2) {
  // Saturation, brightness and alpha are spaced 0.05 apart from one base: a front of 0.3 gives
  // 0.3, 0.35 and 0.4. WithHue uses the same spacing, so a single number names an expected colour.
  // Fields not set here are zero.
  ProceduralParams params{};
  params.m_TreeFront_S = front;
  params.m_TreeFront_B = front + 0.05f;
  params.m_TreeFront_A = front + 0.1f;
  params.m_TreeFront2_S = front2;
  params.m_TreeFront2_B = front2 + 0.05f;
  params.m_TreeFront2_A = front2 + 0.1f;
  return params;
}

// The six bases run from 0.1 to 0.6 without a repeat. The second leaves should always show 0.2,
// the monochrome one; 0.4 or 0.6 would mean that the territory's own kind had been used for them.
const ProceduralParamsSet kPalettes{
    .m_MonochromeProceduralParams = TreeValues(0.1f, 0.2f),
    .m_BicolorProceduralParams = TreeValues(0.3f, 0.4f),
    .m_WhiteAndColorProceduralParams = TreeValues(0.5f, 0.6f),
};

// Half a turn of the colour wheel apart, so taking the wrong one of the two hues cannot pass
// unnoticed.
constexpr float kPrimaryHue = 0.25f;
constexpr float kSecondaryHue = 0.75f;

game::SlopeParams Territory(Type type) {
  game::SlopeParams territory;
  // Full saturation and brightness keep the hue recoverable from the stored colour; a grey would
  // have lost it.
  territory.m_PrimaryColor = HSBColor(kPrimaryHue, 1, 1).ToColor();
  territory.m_SecondaryColor = HSBColor(kSecondaryHue, 1, 1).ToColor();
  territory.m_ProceduralGenerationType = type;
  return territory;
}

// The expected counterpart of TreeValues: s must be the base passed there for the leaves in
// question.
engine::Color WithHue(float hue, float s) { return HSBColor(hue, s, s + 0.05f, s + 0.1f).ToColor(); }

// The hue goes through RGB and back in floats, so exact equality would be too strict. 1e-4 is
// still far below the 0.05 steps between palette values.
void ExpectColor(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4);
  EXPECT_NEAR(actual.g, expected.g, 1e-4);
  EXPECT_NEAR(actual.b, expected.b, 1e-4);
  EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

struct LeafCase {
  const char* name;
  Type type;
  engine::Color first;
  engine::Color second;
};

class TreeLeafColors : public ::testing::TestWithParam<LeafCase> {};

TEST_P(TreeLeafColors, take_the_territorys_hue_with_the_palette_kinds_values_and_the_monochrome_second_leaves) {
  const std::optional<game::TreeLeafColors> colors = game::TreeLeafColorsFor(Territory(GetParam().type), kPalettes);
  // Stops the test before an empty optional is dereferenced.
  ASSERT_TRUE(colors);
  ExpectColor(colors->First, GetParam().first);
  ExpectColor(colors->Second, GetParam().second);
}

// The bicolour case mixes two sources: both leaf groups take the secondary hue, 0.75, but the
// second group has saturation 0.2, brightness 0.25 and alpha 0.3 from the monochrome palette.
INSTANTIATE_TEST_SUITE_P(Trees, TreeLeafColors,
                         ::testing::Values(LeafCase{"monochrome", Type::Monochrome, WithHue(kPrimaryHue, 0.1f),
                                                    WithHue(kPrimaryHue, 0.2f)},
                                           LeafCase{"bicolour_in_the_secondary_hue", Type::Bicolore,
                                                    WithHue(kSecondaryHue, 0.3f), WithHue(kSecondaryHue, 0.2f)},
                                           LeafCase{"white_and_colour", Type::WhiteAndColor, WithHue(kPrimaryHue, 0.5f),
                                                    WithHue(kPrimaryHue, 0.2f)}),
                         test_support::ByCaseName{});

// Neither value names a palette, so the result is an empty optional rather than some default
// colour.
TEST(TreeLeafColorsOutsideThePalettes, leave_the_leaves_as_they_were) {
  EXPECT_FALSE(game::TreeLeafColorsFor(Territory(Type::COUNT), kPalettes));
  EXPECT_FALSE(game::TreeLeafColorsFor(Territory(Type::None), kPalettes));
}

// --- Trees placed by their factory ---------------------------------------------

// A main slope whose territories are all of one palette kind, a background
// slope with hills of their own colour, and a tree factory with the game's
// trees.
class TreeFactory : public ::testing::Test {
 protected:
  static constexpr engine::Color kBackgroundHills{0.2f, 0.4f, 0.6f, 1};

  // Everything is added from the callback of build(), which runs inside its creation batch and
  // before its first frame. The callback is called before build() returns, so capturing by
  // reference is sound.
  TreeFactory() {
    world.build({}, [&](engine::GameObject&) {
      engine::World& scene = world.engine.world();
      game::Game::Definition bicolour;
      // Makes the main slope's territories bicolour, the kind for which the first leaves, the
      // second leaves and the hue each tell something different.
      bicolour.ProceduralGenerationType = Type::Bicolore;
      scene.createObject("Game").addComponent<game::Game>(bicolour);
      game::Slope::Definition behind = terrain_test::MainSlopeDefinition();
      // Starts from the main slope's definition, so this flag is what sets the second slope apart;
      // world.slope() must go on meaning the first one.
      behind.bBackground = true;
      // A material of its own gives this slope a colour that the main slope does not share.
      behind.Params.m_SharedMaterial = std::make_shared<engine::Material>(kBackgroundHills);
      background = &terrain_test::AddSlope<terrain_test::EvenZigzag>(scene, std::move(behind));
      // With the factory's offset of -4 the trunk's order comes to 3, which the drawing order test
      // relies on.
      background->m_RenderSortingOrder = 7;
      factory = &scene.createObject("Trees").addComponent<game::SpawnerFactory_UnicolorTree>(
          game::SpawnerFactory_UnicolorTree::Definition{
              .Factory = {.PoolObjectBank = &scene.createObject("PoolTree")
                                                 .addComponent<game::PoolObjectBank>(game::PoolObjectBank::Definition{
                                                     .PoolObjectPrefab = game::MakeTreeTemplate()}),
                          .SortingOrderOffset = -4},
              .Angles = {},
              .SpawnerSprites = game::SpawnerArt::TreeSilhouettes(),
              .SnowSprites = game::SpawnerArt::TreeSnow(),
              .Palettes = kPalettes});
    });
  }

  // The point is always taken from the main slope's first segment, 1 unit past its start, and only
  // the slope in it is exchanged. A tree for the background slope is therefore offered with the
  // main slope's position and keypoints.
  game::Spawner_Tree& PlaceOn(game::Slope& slope) {
    game::SpawnerFactoryArgument point = world.PointOn(0, world.slope().Keypoints()[0].position.x + 1);
    point.slope = &slope;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(factory->Spawn(point));
    game::Spawner_Tree* placed = nullptr;
    for (game::Spawner_Tree* tree : world.engine.world().findComponents<game::Spawner_Tree>()) {
      // Disabled trees are those waiting in the pool, so they are passed over.
      if (tree->enabled()) placed = tree;
    }
    return *placed;
  }
  // Index 0 is the first leaf group and index 1 the second, matching First and Second in the
  // calculated colours.
  static engine::Color StartColor(const game::Spawner_Tree& tree, std::size_t leaves) {
    return tree.ParticleLeafs()[leaves]->startColor();
  }

  spawning_test::WalkWorld world;
  // Both pointers are set in the constructor's callback and refer to components owned by the
  // world, so they are valid only as long as it is.
  game::Slope* background = nullptr;
  game::SpawnerFactory_UnicolorTree* factory = nullptr;
};

TEST_F(TreeFactory,
       on_the_main_slope_in_a_bicolour_territory_the_trunk_is_black_and_the_leaves_take_the_secondary_hue) {
  const game::Spawner_Tree& tree = PlaceOn(world.slope());
  const game::SlopeParams& territory = *world.slope().Keypoints()[0].slopeParams;
  // Checks the setup: with another palette kind the expected values below would not apply.
  ASSERT_EQ(territory.m_ProceduralGenerationType, Type::Bicolore);
  // Read from the territory itself, since these colours come from the slope and not from the
  // constants above.
  const float secondaryHue = HSBColor::FromColor(territory.m_SecondaryColor).h;
  EXPECT_EQ(tree.spriteRenderer()->color(), engine::Color::black());
  ASSERT_GE(tree.ParticleLeafs().size(), 2u);
  ExpectColor(StartColor(tree, 0), WithHue(secondaryHue, 0.3f));
  ExpectColor(StartColor(tree, 1), WithHue(secondaryHue, 0.2f));
}

TEST_F(TreeFactory, on_a_background_slope_the_tree_and_its_first_leaves_take_the_hills_colour) {
  const game::Spawner_Tree& tree = PlaceOn(*background);
  // Compared exactly, unlike the palette colours: the hills' colour is expected unchanged, with no
  // conversion on the way.
  EXPECT_EQ(tree.spriteRenderer()->color(), kBackgroundHills);
  EXPECT_EQ(StartColor(tree, 0), kBackgroundHills);
  EXPECT_EQ(tree.gameObject().parent(), &background->gameObject());
}

TEST_F(TreeFactory, draws_the_snow_then_the_leaves_in_front_of_the_trunk_in_the_slopes_layer) {
  const game::Spawner_Tree& tree = PlaceOn(*background);
  const engine::SpriteRenderer& trunk = *tree.spriteRenderer();
  EXPECT_EQ(trunk.sortingLayerName(), background->RenderSortingLayerName());
  // The trunk stands at 3, the snow at 4 and the leaves at 5, so the whole tree remains behind its
  // slope at 7.
  EXPECT_EQ(trunk.sortingOrder(), 7 - 4);
  EXPECT_EQ(tree.SnowCover()->sortingOrder(), trunk.sortingOrder() + 1);
  for (const auto& leaves : tree.ParticleLeafs()) {
    EXPECT_EQ(leaves->sortingLayerName(), trunk.sortingLayerName());
    EXPECT_EQ(leaves->sortingOrder(), trunk.sortingOrder() + 2);
  }
}

TEST_F(TreeFactory, the_snow_matches_the_silhouette_drawn) {
  const std::vector<engine::Sprite> silhouettes = game::SpawnerArt::TreeSilhouettes();
  const std::vector<engine::Sprite> snow = game::SpawnerArt::TreeSnow();
  // Repeated so that more than one silhouette has a chance to come up.
  for (int i = 0; i < 12; ++i) {
    const game::Spawner_Tree& tree = PlaceOn(world.slope());
    // Pictures are recognised by their texture, which works only if separate calls to
    // TreeSilhouettes() give the same textures as the factory received.
    const auto shown = tree.spriteRenderer()->sprite().texture();
    std::size_t index = 0;
    while (index < silhouettes.size() && silhouettes[index].texture() != shown) ++index;
    // Guards the lookup below, which pairs the two lists by index: snow i belongs to silhouette i.
    ASSERT_LT(index, silhouettes.size());
    EXPECT_EQ(tree.SnowCover()->sprite().texture(), snow[index].texture());
  }
}

TEST_F(TreeFactory, a_background_recolouring_repaints_the_tree_and_drops_leaves_of_the_old_colour) {
  game::Spawner_Tree& tree = PlaceOn(*background);
  world.seconds(2);
  // Leaves must be in the air by now, or finding none after the recolouring would prove nothing.
  ASSERT_GT(tree.ParticleLeafs()[0]->particleCount(), 0u);
  const engine::Color autumn{0.9f, 0.5f, 0.1f, 1};
  tree.UpdateColor(autumn);
  EXPECT_EQ(tree.spriteRenderer()->color(), autumn);
  for (const auto& leaves : tree.ParticleLeafs()) {
    EXPECT_EQ(leaves->startColor(), autumn);
    // No frame has run since UpdateColor, so the old leaves must be removed by the call itself
    // rather than fade out with time.
    EXPECT_EQ(leaves->particleCount(), 0u);
  }
}

}  // namespace
