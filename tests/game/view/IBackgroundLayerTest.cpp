/*
 * Tests how a background layer passes its shown flag and its parallax on to the two hooks a
 * concrete layer overrides. RecordingLayer stores each hook call in order, and LayerInScene places
 * one in an engine of its own. The table cases hand ApplyParallax a wolf move directly, while the
 * frame tests let the engine run the layer, with or without a followed wolf in the world.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "game/app/ComfortSettings.h"
#include "game/view/FollowedWolf.h"
#include "game/view/IBackgroundLayer.h"
#include "support/CaseNames.h"

namespace {

using engine::Vector2;
using game::eTranslateType;
using game::IBackgroundLayer;

// A layer that remembers what it was asked to do.
class RecordingLayer : public IBackgroundLayer {
 public:
  std::vector<Vector2> moves;
  std::vector<bool> shows;

 protected:
  // Both hooks only append, so a test can tell a call that was not made from a call that changed
  // nothing.
  void SetShowLayer(bool bShow) override { shows.push_back(bShow); }
  void translate(float x, float y) override { moves.push_back({x, y}); }
};

// The engine comes first because the layer is created in its world.
struct LayerInScene {
  engine::Engine engine;
  RecordingLayer& layer = engine.world().createObject("Layer").addComponent<RecordingLayer>();
};

TEST(LayerVisibility, setting_the_shown_flag_to_its_current_value_tells_no_renderer) {
  LayerInScene scene;
  scene.layer.bShowLayer(true);
  // A new layer is already shown, so setting true is no change and must not reach SetShowLayer.
  EXPECT_TRUE(scene.layer.shows.empty());

  scene.layer.bShowLayer(false);
  scene.layer.bShowLayer(false);
  scene.layer.bShowLayer(true);
  EXPECT_EQ(scene.layer.shows, (std::vector<bool>{false, true}));
  EXPECT_TRUE(scene.layer.bShowLayer());
}

struct ParallaxCase {
  const char* name;
  eTranslateType type;
  Vector2 coefficients;
  std::optional<Vector2> wolfMove;
  bool bMotionReduced;
  // An empty list means translate is not called at all, whereas {{0, 0}} means it is called once
  // with no distance. The cases for a fixed layer and for a zero coefficient differ in just this.
  std::vector<Vector2> expectedMoves;
};

class Parallax : public ::testing::TestWithParam<ParallaxCase> {};

TEST_P(Parallax, copies_its_share_of_the_wolfs_movement) {
  const ParallaxCase& c = GetParam();
  LayerInScene scene;
  scene.layer.m_TranslateType = c.type;
  scene.layer.m_TranslateCoef = c.coefficients;
  // Each axis is the wolf's move times the coefficient: {4, 8} with {0.5, 0.25} gives {2, 2}. With
  // motion reduced the vertical coefficient goes half way to 1, so 0.25 becomes 0.625 and 8 *
  // 0.625 = 5, while the horizontal share stays 2.
  scene.layer.ApplyParallax(c.wolfMove, c.bMotionReduced);
  EXPECT_EQ(scene.layer.moves, c.expectedMoves) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, Parallax,
    ::testing::Values(
        ParallaxCase{"without_a_player_wolf_no_layer_moves", eTranslateType::RelToCameraXY, {1, 1}, std::nullopt,
                     false, {}},
        ParallaxCase{"a_layer_on_both_axes_copies_both_shares", eTranslateType::RelToCameraXY, {0.5f, 0.25f},
                     Vector2{4, 8}, false, {{2, 2}}},
        ParallaxCase{"a_horizontal_layer_never_moves_vertically", eTranslateType::RelToCameraX, {0.5f, 1},
                     Vector2{4, -30}, false, {{2, 0}}},
        ParallaxCase{"a_fixed_layer_stays_where_it_is", eTranslateType::None, {1, 1}, Vector2{4, 8}, false, {}},
        ParallaxCase{"a_coefficient_of_0_leaves_the_layer_fixed_in_the_world", eTranslateType::RelToCameraXY, {0, 0},
                     Vector2{4, 8}, false, {{0, 0}}},
        // Half way to keeping still on screen up and down: 0.25 becomes 0.625.
        ParallaxCase{"with_motion_reduced_a_layer_bobs_half_as_much_and_keeps_its_horizontal_share",
                     eTranslateType::RelToCameraXY, {0.5f, 0.25f}, Vector2{4, 8}, true, {{2, 5}}},
        ParallaxCase{"with_motion_reduced_a_horizontal_layer_still_never_moves_vertically",
                     eTranslateType::RelToCameraX, {0.5f, 1}, Vector2{4, -30}, true, {{2, 0}}}),
    test_support::ByCaseName{});

TEST(Parallax, a_scene_without_a_player_controller_moves_no_layer_over_its_frames) {
  LayerInScene scene;
  // The default type is None, which moves no layer whatever the scene holds, so a moving type is
  // set to make the missing wolf the only reason for stillness.
  scene.layer.m_TranslateType = eTranslateType::RelToCameraXY;
  for (int frame = 0; frame < 5; ++frame) scene.engine.runFrame(1.0 / 60.0);
  EXPECT_TRUE(scene.layer.moves.empty());
}

// A wolf that moves by the same step every frame.
class SteadyWolf final : public game::FollowedWolf {
 public:
  // Registers itself as the followed wolf for as long as it lives and withdraws in the destructor,
  // for which it keeps the world. It must therefore be destroyed before the engine, as happens
  // when it is declared after the scene.
  explicit SteadyWolf(engine::World& world) : m_World(world) { BecomeFollowed(world); }
  ~SteadyWolf() { StopBeingFollowed(m_World); }
  std::optional<Vector2> MoveSinceLastFrame() const override { return Vector2{4, 8}; }
  bool bOnFlatChangingLevel() const override { return false; }

 private:
  engine::World& m_World;
};

TEST(Parallax, each_frame_a_layer_softens_as_soon_as_the_player_reduces_motion) {
  LayerInScene scene;
  SteadyWolf wolf(scene.engine.world());
  scene.layer.m_TranslateType = eTranslateType::RelToCameraXY;
  scene.layer.m_TranslateCoef = {0.5f, 0.25f};
  scene.engine.runFrame(1.0 / 60.0);
  // The setting is changed through a temporary ComfortSettings, so it has to reach the layer by
  // way of the engine. As the wolf's step is constant, the change from 2 to 5 and back can come
  // only from the setting.
  game::ComfortSettings(scene.engine).ChooseReduceMotion(true);
  scene.engine.runFrame(1.0 / 60.0);
  game::ComfortSettings(scene.engine).ChooseReduceMotion(false);
  scene.engine.runFrame(1.0 / 60.0);
  EXPECT_EQ(scene.layer.moves, (std::vector<Vector2>{{2, 2}, {2, 5}, {2, 2}}));
}

TEST(LayerDefaults, a_new_layer_is_shown_fixed_in_the_background_layer) {
  LayerInScene scene;
  EXPECT_EQ(scene.layer.m_TranslateType, eTranslateType::None);
  // Full coefficients do not make a new layer move, since its type is None; choosing a moving type
  // alone makes it copy the wolf's whole step.
  EXPECT_EQ(scene.layer.m_TranslateCoef, Vector2(1, 1));
  EXPECT_EQ(scene.layer.RenderSortingLayerName(), "Background");
  EXPECT_EQ(scene.layer.RenderSortingOrder(), 0);
  EXPECT_TRUE(scene.layer.bShowLayer());
}

}  // namespace
