/*
 * Tests the small scenery components one by one: material colour changes, tilting elements, dust,
 * the moon, a picture's territory colour, view anchors and draw order. Components that need no
 * more than a camera run in SkyScene, a bare world stepped in frames of a fixed length, while the
 * moon and the territory's colour need a game scene. A test sets a component up, runs a known
 * number of frames or none, and reads the transform, material or renderer that the component
 * writes to. The blend checks rest on that fixed frame length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/modes/GMTimeRun.h"
#include "game/scenery/ChangeMaterialColor.h"
#include "game/scenery/Dust.h"
#include "game/scenery/Moon.h"
#include "game/scenery/RotatingElement.h"
#include "game/scenery/SetColorFromGameplay.h"
#include "game/scenery/ViewAnchor.h"
#include "game/support/RunScene.h"
#include "game/terrain/Slope.h"
#include "game/view/ScreenBounds.h"
#include "game/view/SetRenderOrder.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr engine::Color kDusk{0.2f, 0.1f, 0.5f, 1};

// A world with a camera, for the elements that need only that.
struct SkyScene {
  // The engine must stay declared before the camera, because MakeCamera runs as the camera's
  // initialiser and already uses the engine's world.
  engine::Engine engine{9};
  engine::Camera& camera = MakeCamera();

  engine::Camera& MakeCamera() {
    engine::GameObject& object = engine.world().createObject("Camera");
    // The components under test are not handed a camera, so this one carries the main camera's tag
    // to be found by.
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    auto& made = object.addComponent<engine::Camera>();
    // The orthographic size is half the height of the view, so the view is 20 units tall.
    made.setOrthographicSize(10);
    return made;
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrameSeconds);
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 0.55 s gives 33 frames, where a
  // quotient just under 33 would otherwise be cut to 32.
  void runSeconds(double seconds) { runFrames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
};

// --- The colour change of a material ---

TEST(ChangeMaterialColor, an_instant_change_recolours_the_material_and_the_clear_colour_within_the_call) {
  SkyScene scene;
  auto sky = std::make_shared<engine::Material>();
  // The second argument ties the camera's clear colour to this material. The test with the glow
  // passes false and expects the camera to be left alone.
  auto& change = scene.engine.world().createObject("Sky").addComponent<ChangeMaterialColor>(sky, true);
  change.StartChange(kDusk, true);
  EXPECT_EQ(sky->color(), kDusk);
  EXPECT_EQ(scene.camera.backgroundColor(), kDusk);
  EXPECT_FALSE(change.bAnimating());
}

TEST(ChangeMaterialColor, a_blend_takes_a_second_eased_and_the_clear_colour_follows_from_its_first_frame) {
  SkyScene scene;
  auto sky = std::make_shared<engine::Material>(engine::Color::white());
  auto& change = scene.engine.world().createObject("Sky").addComponent<ChangeMaterialColor>(sky, true);
  change.StartChange(kDusk, false);
  // A timed StartChange leaves the material as it was until the first frame, unlike the instant
  // one above.
  EXPECT_EQ(sky->color(), engine::Color::white());
  EXPECT_EQ(scene.camera.backgroundColor(), engine::Color::white()) << "the start colour until the first frame";

  scene.runSeconds(0.5);  // the smooth step is half-way at half the time
  const engine::Color halfway = engine::Color::lerp(engine::Color::white(), kDusk, 0.5f);
  // Half-way from white to kDusk is 0.6 in red. A smooth step is fastest there and moves red by
  // 0.8 * 1.5 / 60 = 0.02 in a frame, so 0.03 allows for being about one frame off.
  EXPECT_NEAR(sky->color().r, halfway.r, 0.03);
  EXPECT_NEAR(sky->color().b, halfway.b, 0.03);
  EXPECT_EQ(scene.camera.backgroundColor(), sky->color());

  // Together with the first half this makes 30 + 33 = 63 frames, three more than a second, so
  // rounding in the clock can't leave the blend unfinished. The end colour must be exact.
  scene.runSeconds(0.55);
  EXPECT_EQ(sky->color(), kDusk);
  EXPECT_FALSE(change.bAnimating());
}

TEST(ChangeMaterialColor, a_material_without_the_camera_leaves_the_clear_colour_alone) {
  SkyScene scene;
  const engine::Color clear = scene.camera.backgroundColor();
  auto glow = std::make_shared<engine::Material>();
  scene.engine.world().createObject("Glow").addComponent<ChangeMaterialColor>(glow, false).StartChange(kDusk, true);
  EXPECT_EQ(glow->color(), kDusk);
  EXPECT_EQ(scene.camera.backgroundColor(), clear);
}

// --- The tilting elements ---

TEST(RotatingElement, hiding_turns_it_edge_on_over_a_second_and_showing_turns_it_back) {
  SkyScene scene;
  auto& element = scene.engine.world().createObject("Peak").addComponent<RotatingElement>();
  element.Hide(false);
  // The flag tells which way the element was asked to turn, not where it stands: it is already
  // false while the tilt has yet to begin.
  EXPECT_FALSE(element.bShowing());
  scene.runSeconds(0.5);
  // Even the fastest frame of a smooth step turns only 1.5 * 90 / 60 = 2.25 degrees, so a
  // tolerance of 3 allows for about one frame.
  EXPECT_NEAR(element.transform().localTilt(), 45, 3);
  // The tilt shortens the height the camera sees by its cosine: about 0.71 at 45 degrees and
  // nothing at 90.
  EXPECT_NEAR(element.transform().lossyScale().y, std::cos(45 * engine::kDegToRad), 0.05)
      << "seen edge-on by the camera";
  scene.runSeconds(0.55);
  EXPECT_FLOAT_EQ(element.transform().localTilt(), 90);
  EXPECT_FALSE(element.bAnimating());

  element.Show(false);
  scene.runSeconds(1.05);
  EXPECT_FLOAT_EQ(element.transform().localTilt(), 0);
  EXPECT_FALSE(element.bAnimating());
}

TEST(RotatingElement, showing_an_element_already_shown_turns_it_up_again_from_edge_on) {
  SkyScene scene;
  auto& element = scene.engine.world().createObject("Peak").addComponent<RotatingElement>();
  // A new element stands upright at 0, yet Show starts from 90 regardless. After one frame it has
  // barely left 90, whereas a turn from the current tilt would still read 0.
  element.Show(false);
  scene.runFrames(1);
  EXPECT_GT(element.transform().localTilt(), 85);
}

TEST(RotatingElement, an_immediate_turn_is_over_within_the_call) {
  SkyScene scene;
  auto& element = scene.engine.world().createObject("Peak").addComponent<RotatingElement>();
  element.Hide(true);
  EXPECT_FLOAT_EQ(element.transform().localTilt(), 90);
  EXPECT_FALSE(element.bAnimating());
  element.Show(true);
  EXPECT_FLOAT_EQ(element.transform().localTilt(), 0);
}

// --- The dust ---

TEST(Dust, keeps_to_the_screens_right_edge_at_its_own_height_and_plays_from_its_start) {
  SkyScene scene;
  engine::GameObject& object = scene.engine.world().createObject("Dust");
  // The x of -40 is there to be overwritten, while the height of 3 and the depth of 2 must
  // survive.
  object.transform().setPosition({-40, 3, 2});
  engine::ParticleEmitterDefinition flakes;
  // The emitter would not start by itself, so its playing after one frame is the work of Dust.
  flakes.bPlayOnStart = false;
  auto& dust = object.addComponent<Dust>(flakes);
  // A copy of the generator's state before the first frame, in which Dust picks its seed. If the
  // copy taken at the end gives the same next number, nothing was drawn from this generator in
  // between.
  const engine::Random before = scene.engine.random();
  scene.runFrames(1);
  EXPECT_TRUE(dust.isPlaying());
  EXPECT_LT(dust.randomSeed(), static_cast<std::uint64_t>(Dust::kSeedEnd));
  const float rightEdge = CurrentScreenBoundsX(scene.engine.world()).y;
  EXPECT_EQ(object.transform().position(), (engine::Vector3{rightEdge + 1, 3, 2}));

  // The camera moves both across and up, to show that the dust follows it in x only.
  scene.camera.transform().setPosition({100, 20, -10});
  scene.runFrames(1);
  EXPECT_FLOAT_EQ(object.transform().position().x, CurrentScreenBoundsX(scene.engine.world()).y + 1);
  EXPECT_FLOAT_EQ(object.transform().position().y, 3);

  engine::Random after = scene.engine.random();
  engine::Random untouched = before;
  EXPECT_EQ(after.nextBits(), untouched.nextBits()) << "its seed is drawn from the cosmetic numbers";
  dust.Stop();
  EXPECT_FALSE(dust.isPlaying());
}

// --- The moon, in the game's scenes ---

struct MoonInScene : game_test::RunScene {
  explicit MoonInScene(const char* scene) : RunScene(scene) {}
  Moon& moon = *game.world().findComponent<Moon>();
  engine::MeshRenderer& renderer = *moon.getComponent<engine::MeshRenderer>();
  // Reads the number from the material, which is what gets drawn. The tests compare it with the
  // moon's own value too, since the two could drift apart.
  float coef() const { return renderer.sharedMaterial()->getFloat(Moon::kFullMoonCoef); }
};

TEST(Moon, waxes_with_the_minute_of_a_timed_run_never_below_its_thick_crescent) {
  MoonInScene scene(SceneNames::TimeRun);
  auto& run = scene.modeAs<GMTimeRun>();
  struct Step {
    float timeLeft;
    float coef;
  };
  // A minute at the start, time won at new territories beyond it.
  for (const Step& step : {Step{60, 0.4f}, Step{30, 0.5f}, Step{15, 0.75f}, Step{0, 1}, Step{90, 0.4f}}) {
    // The expected number is the part of a minute already gone, 1 - timeLeft / 60, but at least
    // 0.4. With 15 s left it is 0.75; 60 s would give 0 and 90 s would give -0.5, and both are
    // raised to 0.4. The last step also shows that a full moon shrinks again when time is won.
    run.GameTimeLeft(step.timeLeft);
    scene.game.runFrames(1);
    EXPECT_NEAR(scene.coef(), step.coef, 1e-4) << step.timeLeft << " s left";
    EXPECT_NEAR(scene.moon.FullMoonCoef(), step.coef, 1e-4);
  }
}

TEST(Moon, outside_a_timed_run_it_stays_a_thick_crescent) {
  MoonInScene scene(SceneNames::InfiniteRun);
  // Time passes here so that a moon that waxed with it would be caught.
  scene.game.runSeconds(2);
  EXPECT_FLOAT_EQ(scene.coef(), Moon::kFullMoonCoefMin);
}

TEST(Moon, its_grid_shows_the_lit_share_of_the_disc_and_the_rest_faintly) {
  MoonInScene scene(SceneNames::TimeRun);
  const engine::Mesh& mesh = scene.renderer.mesh();
  // The grid has 20 by 20 squares between 21 by 21 points, and each square takes two triangles, or
  // six indices.
  ASSERT_EQ(mesh.vertexCount(), 21u * 21u);
  EXPECT_EQ(mesh.triangles().size(), 20u * 20u * 6u);
  // Points are stored row by row, so row 10, column 19 is index 21 * 10 + 19 = 229, in the middle
  // row near the right rim.
  auto alphaAt = [&mesh](int row, int column) { return mesh.colors()[static_cast<std::size_t>(21 * row + column)].a; };
  // A thick crescent lit from the right: the right rim is lit, the left dark.
  EXPECT_FLOAT_EQ(alphaAt(10, 19), 1);
  EXPECT_LT(alphaAt(10, 1), 0.3f);
  scene.modeAs<GMTimeRun>().GameTimeLeft(0);
  scene.game.runFrames(1);
  EXPECT_FLOAT_EQ(alphaAt(10, 1), 1) << "full: lit all over";
}

TEST(Moon, keeps_its_size_and_its_place_at_the_right_of_the_screen_under_the_buttons_whatever_the_zoom) {
  MoonInScene scene(SceneNames::TimeRun);
  scene.game.runFrames(2);
  const engine::Camera& camera = *engine::Camera::main(scene.game.world());
  // Size and place are both worked out from the view's half height, which is how they keep their
  // share of the screen at another zoom.
  const float h = camera.orthographicSize();
  const float size = h / 10 * 3.2f;  // the scene's moon
  EXPECT_NEAR(scene.moon.transform().localScale().x, size, 1e-3);
  const float right = CurrentScreenBoundsX(scene.game.world()).y;
  EXPECT_NEAR(scene.moon.transform().position().x, right - 0.5f * size - h / 1.4f, 0.05);
  // The run's buttons hold the top right corner, as wide as a third of the
  // screen's height.
  EXPECT_GE(right - (scene.moon.transform().position().x + 0.5f * size), 2 * h / 3) << "the moon under a button";
}

// --- The territory's colour on a picture ---

TEST(SetColorFromGameplay, a_picture_takes_the_colour_of_the_wolfs_territory_and_keeps_its_opacity) {
  game_test::RunScene scene(SceneNames::TimeRun);
  engine::GameObject& object = scene.game.world().createObject("Pill");
  auto& image = object.addComponent<engine::Image>();
  // The half opacity is set before the component is added, because the colour is expected at once,
  // without a frame.
  image.setColor({1, 1, 1, 0.5f});
  auto& colour = object.addComponent<SetColorFromGameplay>(&image);
  const engine::Color territory = Slope::InstanceMainSlope(scene.game.world())->GetPrimaryColor(1);
  EXPECT_EQ(image.color(), (engine::Color{territory.r, territory.g, territory.b, 0.5f}));
  EXPECT_FALSE(colour.enabled()) << "rests once coloured";
}

TEST(SetColorFromGameplay, without_hills_or_a_wolf_it_tries_again_every_frame) {
  SkyScene scene;
  engine::GameObject& object = scene.engine.world().createObject("Pill");
  auto& image = object.addComponent<engine::Image>();
  auto& colour = object.addComponent<SetColorFromGameplay>(&image);
  // This world has neither hills nor a wolf. Staying enabled is the sign that the component is
  // still trying, since it switches itself off once it has coloured the picture.
  scene.runFrames(3);
  EXPECT_EQ(image.color(), engine::Color::white());
  EXPECT_TRUE(colour.enabled());
}

// --- Keeping things in place on screen and in draw order ---

TEST(ViewAnchor, keeps_its_object_at_a_point_of_the_view_and_scaled_with_it) {
  SkyScene scene;
  engine::GameObject& sky = scene.engine.world().createObject("Sky");
  sky.addComponent<ViewAnchor>(ViewAnchor::Definition{.ViewportX = 0.5f, .ViewportY = 0.5f,
                                                      .Scale = ViewAnchor::eScale::ToView, .ReferenceHalfHeight = 1});
  engine::GameObject& peaks = scene.engine.world().createObject("Peaks");
  // An empty ViewportX leaves x to the object. This scale is the view's half height over the
  // reference, here 20 / 10 = 2, while ToView stretches the sky to the view's full width and
  // height.
  peaks.addComponent<ViewAnchor>(ViewAnchor::Definition{.ViewportX = std::nullopt, .ViewportY = 0.25f,
                                                        .Scale = ViewAnchor::eScale::WithViewHeight,
                                                        .ReferenceHalfHeight = 10});
  peaks.transform().setPosition({7, 0, 0});
  // The camera changes only after both anchors exist, so the next frame has to place and scale
  // them anew.
  scene.camera.transform().setPosition({50, 4, -10});
  scene.camera.setOrthographicSize(20);
  scene.runFrames(1);
  const engine::Rect view = scene.camera.viewRect();
  EXPECT_NEAR(sky.transform().position().x, 50, 1e-3);
  EXPECT_NEAR(sky.transform().position().y, 4, 1e-3);
  EXPECT_NEAR(sky.transform().localScale().x, view.width, 1e-3);
  EXPECT_NEAR(sky.transform().localScale().y, 40, 1e-3);
  EXPECT_FLOAT_EQ(peaks.transform().position().x, 7) << "its own x kept";
  // The view's lower edge is at 4 - 20 = -16, and a quarter of its height of 40 above that is -6.
  EXPECT_NEAR(peaks.transform().position().y, 4 - 20 + 0.25f * 40, 1e-3);
  EXPECT_NEAR(peaks.transform().localScale().y, 2, 1e-4);
}

TEST(SetRenderOrder, holds_everything_below_it_to_its_draw_layer_and_order_every_frame) {
  SkyScene scene;
  engine::World& world = scene.engine.world();
  engine::GameObject& effects = world.createObject("Effects");
  // The trail is a child, and the component sits on its parent, so the setting has to reach down.
  // It applies as soon as the component is added, before a frame runs.
  auto& trail = world.createObject("Trail", &effects).addComponent<engine::MeshRenderer>();
  effects.addComponent<SetRenderOrder>(SetRenderOrder::Definition{.SortingLayerName = "Ship", .SortingOrder = -2});
  EXPECT_EQ(trail.sortingLayerName(), "Ship");
  EXPECT_EQ(trail.sortingOrder(), -2);
  // Both values are changed behind the component's back, and one frame must be enough to put them
  // back.
  trail.setSortingLayerName("Default");
  trail.setSortingOrder(4);
  scene.runFrames(1);
  EXPECT_EQ(trail.sortingLayerName(), "Ship");
  EXPECT_EQ(trail.sortingOrder(), -2);
}

}  // namespace
}  // namespace game
