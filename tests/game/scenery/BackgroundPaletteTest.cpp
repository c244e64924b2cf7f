/*
 * Checks how a territory's two colours become the background's named colours, first as a plain
 * calculation and then in a running scene. The table cases build a SlopeParams with Territory,
 * hand it to BackgroundColorsFor together with kPalettes, and compare one target with a colour
 * worked out from the same thirty values. The scene cases queue a territory through
 * SceneryScene::Show and read the colours back from the materials, dust, background settings and
 * camera that receive them. Their expected colours come from the scene's own palettes, so they
 * test delivery and leave the arithmetic to the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/HSBColor.h"
#include "game/common/ProceduralParams.h"
#include "game/scenery/Background.h"
#include "game/scenery/BackgroundPalette.h"
#include "game/scenery/ChangeMaterialColor.h"
#include "game/spawning/Spawner_Tree.h"
#include "game/support/RunScene.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeParams.h"
#include "support/CaseNames.h"

namespace game {
namespace {

using Kind = EProceduralGenerationType;

// The hues lie half a turn apart, so a target that takes its hue from the wrong colour ends up
// plainly different.
constexpr float kPrimaryHue = 0.1f;
constexpr float kSecondaryHue = 0.6f;

// Every target of every kind with its own saturation, brightness and
// opacity, so that a value read from the wrong place shows.
ProceduralParams DistinctParams(float kindOffset) {
  ProceduralParams p{};
  // The fields are filled as one run of floats from m_LightDark_S on, which relies on
  // ProceduralParams keeping saturation, brightness and opacity next to each other for each
  // target. Moving or inserting a field there shifts what an index means, both here and in
  // TargetCase::firstValue.
  float* values = &p.m_LightDark_S;
  for (int i = 0; i < 30; ++i) values[i] = kindOffset + 0.01f * static_cast<float>(i);
  return p;
}

// The same index differs by at least 0.25 between two kinds, so values read from another kind's
// palette show. The largest is 0.6 + 0.29 = 0.89, below 1, so no clamping can hide a mistake.
const ProceduralParamsSet kPalettes{
    .m_MonochromeProceduralParams = DistinctParams(0.1f),
    .m_BicolorProceduralParams = DistinctParams(0.35f),
    .m_WhiteAndColorProceduralParams = DistinctParams(0.6f),
};

// Both colours have full saturation and brightness, while the palettes stay between 0.1 and 0.89.
// A target that kept the territory's own saturation or brightness would therefore miss its
// expected colour.
SlopeParams Territory(Kind kind) {
  SlopeParams territory;
  territory.m_PrimaryColor = HSBColor(kPrimaryHue, 1, 1).ToColor();
  territory.m_SecondaryColor = HSBColor(kSecondaryHue, 1, 1).ToColor();
  territory.m_ProceduralGenerationType = kind;
  return territory;
}

// White stands for hue 0 and still takes the palette's saturation, so with these invented values
// such a target comes out reddish rather than white.
enum class Source { Primary, Secondary, White };

// One row of the table. The pointer to member lets a single test body read whichever colour the
// row names, and firstValue is a multiple of three because a target owns three values in a row.
struct TargetCase {
  const char* name;
  Kind kind;
  engine::Color BackgroundColors::*target;
  int firstValue;  // the target's saturation among the thirty values
  Source source;
};

class PaletteTable : public ::testing::TestWithParam<TargetCase> {};

// For bicolore_sky_secondary the offset is 0.35 and the first value 15, so the expected colour has
// hue 0.6, saturation 0.50, brightness 0.51 and opacity 0.52.
TEST_P(PaletteTable, each_target_takes_its_sources_hue_with_its_kinds_values) {
  const TargetCase& c = GetParam();
  const std::optional<BackgroundColors> colors = BackgroundColorsFor(Territory(c.kind), kPalettes);
  ASSERT_TRUE(colors.has_value());
  const ProceduralParams& own = *kPalettes.ForGenerationType(c.kind);
  const float* values = &own.m_LightDark_S;
  const float hue = c.source == Source::Primary ? kPrimaryHue : c.source == Source::Secondary ? kSecondaryHue : 0;
  const engine::Color expected =
      HSBColor(hue, values[c.firstValue], values[c.firstValue + 1], values[c.firstValue + 2]).ToColor();
  const engine::Color got = (*colors).*c.target;
  // Territory turns the hue into red, green and blue, and the hue has to be recovered from those,
  // so rounding rules out exact equality.
  EXPECT_NEAR(got.r, expected.r, 1e-5);
  EXPECT_NEAR(got.g, expected.g, 1e-5);
  EXPECT_NEAR(got.b, expected.b, 1e-5);
  EXPECT_NEAR(got.a, expected.a, 1e-5);
}

using C = BackgroundColors;
// The rows fix which source a kind gives each target. Sky, for example, takes the primary colour
// in Monochrome and WhiteAndColor but the secondary one in Bicolore.
INSTANTIATE_TEST_SUITE_P(
    BackgroundColours, PaletteTable,
    ::testing::Values(
        TargetCase{"monochrome_light_dark_white", Kind::Monochrome, &C::LightDark, 0, Source::White},
        TargetCase{"monochrome_slope_dark_primary", Kind::Monochrome, &C::SlopeDark, 3, Source::Primary},
        TargetCase{"monochrome_light_light_white", Kind::Monochrome, &C::LightLight, 6, Source::White},
        TargetCase{"monochrome_slope_light_primary", Kind::Monochrome, &C::SlopeLight, 9, Source::Primary},
        TargetCase{"monochrome_light_sky_white", Kind::Monochrome, &C::LightSky, 12, Source::White},
        TargetCase{"monochrome_sky_primary", Kind::Monochrome, &C::Sky, 15, Source::Primary},
        TargetCase{"monochrome_dust1_primary", Kind::Monochrome, &C::Dust1, 18, Source::Primary},
        TargetCase{"monochrome_dust2_primary", Kind::Monochrome, &C::Dust2, 21, Source::Primary},
        TargetCase{"bicolore_light_dark_secondary", Kind::Bicolore, &C::LightDark, 0, Source::Secondary},
        TargetCase{"bicolore_slope_dark_primary", Kind::Bicolore, &C::SlopeDark, 3, Source::Primary},
        TargetCase{"bicolore_light_light_secondary", Kind::Bicolore, &C::LightLight, 6, Source::Secondary},
        TargetCase{"bicolore_slope_light_primary", Kind::Bicolore, &C::SlopeLight, 9, Source::Primary},
        TargetCase{"bicolore_light_sky_secondary", Kind::Bicolore, &C::LightSky, 12, Source::Secondary},
        TargetCase{"bicolore_sky_secondary", Kind::Bicolore, &C::Sky, 15, Source::Secondary},
        TargetCase{"bicolore_dust1_primary", Kind::Bicolore, &C::Dust1, 18, Source::Primary},
        TargetCase{"bicolore_dust2_secondary", Kind::Bicolore, &C::Dust2, 21, Source::Secondary},
        TargetCase{"white_and_color_light_dark_primary", Kind::WhiteAndColor, &C::LightDark, 0, Source::Primary},
        TargetCase{"white_and_color_slope_dark_white", Kind::WhiteAndColor, &C::SlopeDark, 3, Source::White},
        TargetCase{"white_and_color_light_light_primary", Kind::WhiteAndColor, &C::LightLight, 6, Source::Primary},
        TargetCase{"white_and_color_slope_light_white", Kind::WhiteAndColor, &C::SlopeLight, 9, Source::White},
        TargetCase{"white_and_color_light_sky_white", Kind::WhiteAndColor, &C::LightSky, 12, Source::White},
        TargetCase{"white_and_color_sky_primary", Kind::WhiteAndColor, &C::Sky, 15, Source::Primary},
        TargetCase{"white_and_color_dust1_white", Kind::WhiteAndColor, &C::Dust1, 18, Source::White},
        TargetCase{"white_and_color_dust2_primary", Kind::WhiteAndColor, &C::Dust2, 21, Source::Primary}),
    test_support::ByCaseName{});

// The answer is an empty optional, not a default set of colours, so a caller has to test it before
// use.
TEST(BackgroundColours, a_type_that_is_not_a_palette_kind_gives_no_colours) {
  for (const Kind kind : {Kind::COUNT, Kind::None}) EXPECT_FALSE(BackgroundColorsFor(Territory(kind), kPalettes));
}

// --- Recolouring a game scene's scenery ---

struct SceneryScene : game_test::RunScene {
  SceneryScene() : RunScene(SceneNames::TimeRun) {}
  // These references are bound in the order they stand, once the base has built the scene. The two
  // hills are reached through background, so it must stay declared before them.
  Background& background = *Background::Instance(game.world());
  const Slope& near = *background.Colours().SlopeDark;
  const Slope& far = *background.Colours().SlopeLight;

  // The territory has to be queued first, because ChangeBackground shows the one that is waiting.
  // With bImmediate false the caller must run frames before the colours arrive.
  void Show(Kind kind, bool bImmediate) {
    background.NextSlopeParam(std::make_shared<SlopeParams>(Territory(kind)));
    background.ChangeBackground(bImmediate);
  }
  engine::Color Dust(std::size_t index) const {
    return background.backgroundParam().m_DustSettings.m_DustList[index]->startColor();
  }
};

// No frame runs between Show and the checks, so the colours must be in place when ChangeBackground
// returns.
TEST(Recolouring, an_immediate_change_gives_every_target_its_colour_at_once) {
  SceneryScene scene;
  scene.Show(Kind::Bicolore, true);
  const BackgroundColors expected = *BackgroundColorsFor(Territory(Kind::Bicolore), scene.background.Palettes());
  const SlopeParams& near = scene.near.GetSlopeParams();
  const SlopeParams& far = scene.far.GetSlopeParams();
  EXPECT_EQ(near.m_SharedMaterial->color(), expected.SlopeDark);
  EXPECT_EQ(near.m_SharedMaterialTopLayer->color(), expected.SlopeDark);
  EXPECT_EQ(near.m_SharedMaterialShadeAbove->color(), expected.LightLight);
  EXPECT_EQ(far.m_SharedMaterial->color(), expected.SlopeLight);
  EXPECT_EQ(far.m_SharedMaterialTopLayer->color(), expected.SlopeLight);
  EXPECT_EQ(far.m_SharedMaterialShadeAbove->color(), expected.LightSky);
  EXPECT_EQ(scene.Dust(0), expected.Dust1);
  EXPECT_EQ(scene.Dust(1), expected.Dust2);
  EXPECT_EQ(scene.background.backgroundParam().m_Sky, expected.Sky);
  EXPECT_EQ(scene.background.backgroundParam().m_SlopeMainShadeAbove, expected.LightDark);
  EXPECT_EQ(scene.background.Colours().SkyChangeMaterialColor->Material()->color(), expected.Sky);
  EXPECT_EQ(Slope::InstanceMainSlope(scene.game.world())->GetSlopeParams().m_SharedMaterialShadeAbove->color(), expected.LightDark)
      << "the glow above the main hills";
  EXPECT_EQ(engine::Camera::main(scene.game.world())->backgroundColor(), expected.Sky) << "the clear colour too";
}

TEST(Recolouring, a_timed_change_blends_every_colour_over_a_second_no_cut) {
  SceneryScene scene;
  // Copied before the change starts, because the loop keeps only colours that differ from both
  // this one and the final one.
  const engine::Color before = scene.near.GetSlopeParams().m_SharedMaterial->color();
  scene.Show(Kind::WhiteAndColor, false);
  const BackgroundColors expected = *BackgroundColorsFor(Territory(Kind::WhiteAndColor), scene.background.Palettes());
  const auto& hills = scene.near.GetSlopeParams().m_SharedMaterial;
  std::vector<engine::Color> seen;
  while (scene.background.IsChanging()) {
    scene.game.runFrames(1);
    if (hills->color() != before && hills->color() != expected.SlopeDark) seen.push_back(hills->color());
  }
  EXPECT_GT(seen.size(), 30u) << "a second of colours between the two";
  for (std::size_t i = 1; i < seen.size(); ++i) {
    // A smooth step over 60 frames covers at most 1.5 / 60 = 0.025 of the way in one frame, so
    // 0.06 lets a blend through and catches a jump in red.
    EXPECT_LT(std::fabs(seen[i].r - seen[i - 1].r), 0.06f) << "frame " << i;
  }
  scene.game.runSeconds(1);
  EXPECT_EQ(hills->color(), expected.SlopeDark);
  EXPECT_EQ(engine::Camera::main(scene.game.world())->backgroundColor(), expected.Sky);
}

// Having no colours to hand out must not stop the rest of the change: the background still has to
// be ready and the near hills still have to be given their look.
TEST(Recolouring, a_type_that_is_not_a_palette_kind_keeps_every_colour_and_still_readies_the_hills) {
  SceneryScene scene;
  const engine::Color near = scene.near.GetSlopeParams().m_SharedMaterial->color();
  const engine::Color sky = scene.background.backgroundParam().m_Sky;
  const engine::Color dust = scene.Dust(0);
  scene.Show(Kind::None, true);
  EXPECT_EQ(scene.near.GetSlopeParams().m_SharedMaterial->color(), near);
  EXPECT_EQ(scene.background.backgroundParam().m_Sky, sky);
  EXPECT_EQ(scene.Dust(0), dust);
  EXPECT_TRUE(scene.background.bReady());
  EXPECT_TRUE(scene.near.bLookGiven());
}

TEST(Recolouring, the_trees_of_the_background_hills_take_their_hills_colour) {
  SceneryScene scene;
  engine::World& world = scene.game.world();
  Spawner_Tree* tree = nullptr;
  {
    engine::World::CreationBatch batch(world);
    // The tree hangs below the near hills' object, which is what ties it to SlopeDark. It must
    // exist before Show, and its renderer must be added before the Spawner_Tree that is given its
    // address.
    engine::GameObject& object = world.createObject("Tree", &const_cast<Slope&>(scene.near).gameObject());
    auto& silhouette = object.addComponent<engine::SpriteRenderer>();
    tree = &object.addComponent<Spawner_Tree>(
        Spawner_Tree::Definition{.Drawn = {.Renderer = &silhouette, .SpriteRenderer = &silhouette}, .SnowCover = {}});
  }
  scene.Show(Kind::Monochrome, true);
  const BackgroundColors expected = *BackgroundColorsFor(Territory(Kind::Monochrome), scene.background.Palettes());
  EXPECT_EQ(tree->spriteRenderer()->color(), expected.SlopeDark);
}

}  // namespace
}  // namespace game
