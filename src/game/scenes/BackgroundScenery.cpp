#include "game/scenes/BackgroundScenery.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/scenery/BackgrounLayer_Texture.h"
#include "game/scenery/BackgroundChunkTemplates.h"
#include "game/scenery/BackgroundLayer_Sprites.h"
#include "game/scenery/ChangeMaterialColor.h"
#include "game/scenery/Dust.h"
#include "game/scenery/Moon.h"
#include "game/scenery/RotatingElement.h"
#include "game/scenery/ViewAnchor.h"
#include "game/terrain/HillChunkTemplate.h"
#include "game/terrain/HillLook.h"
#include "game/terrain/KG_Background.h"
#include "game/terrain/Slope.h"

namespace game {
namespace {

// Everything behind the hills is on the "Background" draw layer, back to
// front in this order.
namespace Order {
constexpr int Sky = 0;
constexpr int Moon = 1;
constexpr int FarRange = 2;
constexpr int Ridge = 3;
constexpr int FarHills = 4;
constexpr int Forest = 5;
constexpr int NearHills = 6;
constexpr int SnowBanks = 7;
constexpr int Dust = 8;
}  // namespace Order

constexpr const char* kLayer = "Background";
// The scenery's pictures are drawn 32 pixels to the world unit.
constexpr float kArtPixelsPerUnit = 32;

// How far each layer follows the player's wolf: 1 keeps it in place on
// screen (infinitely far), 0 leaves it in the world. Following the wolf on y
// half as much as on x keeps a layer as far away when the view zooms out
// over a flight as when it follows along the hills.
struct Parallax {
  float x;
  engine::Vector2 Coef() const { return {x, x / 2}; }
};
constexpr Parallax kFarRange{0.96f};
constexpr Parallax kRidge{0.9f};
constexpr Parallax kFarHills{0.78f};
constexpr Parallax kForest{0.68f};
constexpr Parallax kNearHills{0.55f};
constexpr Parallax kSnowBanks{0.4f};

// Heights of the layers' lines at the start of a scene, in world units (the
// main hills' valleys lie at 0, their crests 7 to 12 up).
constexpr float kFarRangeFoot = 5.5f;
constexpr float kRidgeFoot = 3.5f;
constexpr float kFarHillsY = 5;
constexpr float kForestFoot = -0.5f;
constexpr float kNearHillsY = 2.5f;
constexpr float kSnowBanksFoot = -2;
// The background hills are gentler than the main ones, the far ones most.
constexpr float kFarHillsHeightScale = 0.55f;
constexpr float kNearHillsHeightScale = 0.7f;

// The pack is small beside the player's wolf.
constexpr float kPackScale = 0.65f;

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, std::string name,
                          engine::Vector3 at = {}) {
  engine::GameObject& object = world.createObject(std::move(name), &parent);
  object.transform().setLocalPosition(at);
  return object;
}

template <class Layer>
Layer& Follows(Layer& layer, Parallax parallax, int order) {
  layer.m_TranslateType = eTranslateType::RelToCameraXY;
  layer.m_TranslateCoef = parallax.Coef();
  layer.m_RenderSortingLayerName = kLayer;
  layer.m_RenderSortingOrder = order;
  return layer;
}

engine::Sprite Picture(const char* path, engine::Vector2 pivot) {
  std::shared_ptr<engine::Texture> texture = engine::TextureCache::load(path);
  if (!texture) return {};
  return engine::Sprite::whole(std::move(texture), kArtPixelsPerUnit, pivot);
}

// A picture drawn in the colour of another material.
std::shared_ptr<engine::Material> PictureInColourOf(const char* path, std::shared_ptr<engine::Material> colour) {
  auto material = std::make_shared<engine::Material>();
  material->setMainTexture(engine::TextureCache::load(path));
  material->setColorSource(std::move(colour));
  return material;
}

// --- The sky and the moon: fixed on screen ---

// A quad over the whole view in the sky's colour, a shade deeper at the top.
void BuildSky(engine::World& world, engine::GameObject& background, std::shared_ptr<engine::Material> sky) {
  constexpr float kHalf = 0.51f;  // a hair past the view, so no edge shows under a shake
  constexpr engine::Color kZenith{0.84f, 0.86f, 0.9f, 1};
  engine::GameObject& object = Child(world, background, "Sky");
  object.addComponent<ViewAnchor>(ViewAnchor::Definition{.ViewportX = 0.5f, .ViewportY = 0.5f,
                                                         .Scale = ViewAnchor::eScale::ToView,
                                                         .ReferenceHalfHeight = 1});
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(std::move(sky));
  renderer.setSortingLayerName(kLayer);
  renderer.setSortingOrder(Order::Sky);
  engine::Mesh& quad = renderer.mesh();
  const std::vector<engine::Vector3> corners{
      {-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {kHalf, kHalf, 0}, {-kHalf, kHalf, 0}};
  const std::vector<engine::Color> colours{engine::Color::white(), engine::Color::white(), kZenith, kZenith};
  quad.setPositions(corners);
  quad.setColors(colours);
  quad.setTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
}

void BuildMoon(engine::World& world, engine::GameObject& background) {
  // The moon rides high on the right, just left of the run's buttons in the
  // top right corner; it keeps its own x (Moon places it).
  engine::GameObject& height = Child(world, background, "MoonHeight");
  height.addComponent<ViewAnchor>(ViewAnchor::Definition{.ViewportX = std::nullopt, .ViewportY = 0.8f,
                                                         .Scale = ViewAnchor::eScale::None,
                                                         .ReferenceHalfHeight = 10});
  engine::GameObject& moon = Child(world, height, "Moon");
  auto material = std::make_shared<engine::Material>();
  material->setMainTexture(engine::TextureCache::load("scenery/Moon.svg"));
  auto& renderer = moon.addComponent<engine::MeshRenderer>();
  renderer.setSharedMaterial(std::move(material));
  renderer.setSortingLayerName(kLayer);
  renderer.setSortingOrder(Order::Moon);
  moon.addComponent<Moon>(Moon::Definition{.Size = 3.2f, .DistanceFromLeft = 1.4f});
}

// --- The layers that scroll ---

// While the territory changes, the mountains, the forest and the snow banks
// fold down one after the other, nearest first, and rise again farthest first.
constexpr RotatingElement::Definition kFolding{.PauseBeforeNextOnHiding = 0.12f, .PauseBeforeNextOnShowing = 0.12f};

template <class Layer>
void BuildFoldingLayer(engine::World& world, engine::GameObject& background, const char* name, float foot,
                       typename Layer::Definition definition, Parallax parallax, int order) {
  engine::GameObject& object = Child(world, background, name, {0, foot, 0});
  Follows(object.addComponent<Layer>(std::move(definition)), parallax, order);
  object.addComponent<RotatingElement>(kFolding);
}

// A row of mountain pieces drawn in the sky's colour (their greys a little
// deeper than it, as far mountains are in haze).
BackgroundLayer_Sprites::Definition Mountains(std::shared_ptr<engine::Material> sky, const char* a, const char* b,
                                              const char* c, float scale) {
  return {
      .Chunks = {.SharedMaterial = std::move(sky), .ChunkPrefab = MakeBackgroundChunkSpriteTemplate()},
      .Sprites = {Picture(a, {0, 0}), Picture(b, {0, 0}), Picture(c, {0, 0})},
      .Scale = scale,
  };
}

// heightScale flattens the hills (the wolves on them measure them as drawn).
Slope& BuildBackgroundHills(engine::World& world, engine::GameObject& background, const char* name, float y,
                            float heightScale, float scaleAIWolf, Parallax parallax, int order) {
  Slope::Definition hills;
  hills.bBackground = true;
  hills.ScaleAIWolf = scaleAIWolf;
  // Plain silhouettes: no rim of snow along their tops (its material still
  // takes the hills' colour), and a mist above them that fades out low.
  hills.Params = MakeHillSlopeParams({.TopLayerTexture = "terrain/SnowRim.svg",
                                      .TopLayer = 0,
                                      .BodyColor = engine::Color::white(),
                                      .ShadeAboveColor = {1, 1, 1, 0.3f}});
  hills.ShadeAboveHeight = 6;
  hills.HillChunkPrefab = MakeHillChunkTemplate();
  engine::GameObject& object = Child(world, background, name, {0, y, 0});
  object.transform().setLocalScale({1, heightScale, 1});
  Slope& slope = Follows(object.addComponent<Slope>(std::move(hills)), parallax, order);
  object.addComponent<KG_Background>();
  return slope;
}

// --- The dust ---

engine::ParticleEmitterDefinition DustLook(float rate, engine::ParticleRange size, engine::ParticleRange speed,
                                           int order) {
  engine::ParticleEmitterDefinition dust;
  dust.maxParticles = 90;
  dust.bPlayOnStart = false;  // Dust plays as it starts, with a seed of its own
  dust.rateOverTime = rate;
  dust.startLifetime = {3, 4.5f};
  dust.startSpeed = speed;
  dust.emissionBoxSize = {0.5f, 44};
  dust.direction = 180;
  dust.spreadAngle = 24;
  dust.startSize = size;
  dust.colorOverLifetimeStart = engine::Color::white();
  dust.colorOverLifetimeEnd = {1, 1, 1, 0};
  dust.gravity = {-1, -0.6f};
  dust.sortingLayerName = kLayer;
  dust.sortingOrder = order;
  return dust;
}

DustSettings BuildDust(engine::World& world, engine::GameObject& background) {
  engine::GameObject& height = Child(world, background, "DustHeight");
  height.addComponent<ViewAnchor>(ViewAnchor::Definition{.ViewportX = std::nullopt, .ViewportY = 0.5f,
                                                         .Scale = ViewAnchor::eScale::None,
                                                         .ReferenceHalfHeight = 10});
  DustSettings settings;
  settings.m_DustList.emplace_back(&Child(world, height, "Dust1").addComponent<Dust>(
      DustLook(16, {0.08f, 0.2f}, {6, 11}, Order::Dust)));
  settings.m_DustList.emplace_back(&Child(world, height, "Dust2").addComponent<Dust>(
      DustLook(7, {0.18f, 0.38f}, {9, 15}, Order::Dust + 1)));
  return settings;
}

}  // namespace

BackgroundScenery buildBackgroundScenery(engine::World& world, const Slope& mainSlope) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& background = world.createObject("Background");
  auto sky = std::make_shared<engine::Material>();

  BuildSky(world, background, sky);
  BuildMoon(world, background);
  BuildFoldingLayer<BackgroundLayer_Sprites>(
      world, background, "FarRange", kFarRangeFoot,
      Mountains(sky, "scenery/FarRange1.svg", "scenery/FarRange2.svg", "scenery/FarRange3.svg", 1), kFarRange,
      Order::FarRange);
  BuildFoldingLayer<BackgroundLayer_Sprites>(
      world, background, "Ridge", kRidgeFoot,
      Mountains(sky, "scenery/Ridge1.svg", "scenery/Ridge2.svg", "scenery/Ridge3.svg", 0.8f), kRidge, Order::Ridge);
  Slope& farHills = BuildBackgroundHills(world, background, "FarHills", kFarHillsY, kFarHillsHeightScale, 1,
                                         kFarHills, Order::FarHills);
  BuildFoldingLayer<BackgrounLayer_Texture>(
      world, background, "Forest", kForestFoot,
      {.Chunks = {.SharedMaterial = PictureInColourOf("scenery/Forest.svg", farHills.GetSlopeParams().m_SharedMaterial),
                  .ChunkPrefab = MakeBackgroundChunkTextureTemplate()},
       .Size = {48, 8}},
      kForest, Order::Forest);
  Slope& nearHills =
      BuildBackgroundHills(world, background, "NearHills", kNearHillsY, kNearHillsHeightScale, kPackScale,
                           kNearHills, Order::NearHills);
  BuildFoldingLayer<BackgrounLayer_Texture>(
      world, background, "SnowBanks", kSnowBanksFoot,
      {.Chunks = {.SharedMaterial =
                      PictureInColourOf("scenery/SnowBanks.svg", nearHills.GetSlopeParams().m_SharedMaterialTopLayer),
                  .ChunkPrefab = MakeBackgroundChunkTextureTemplate()},
       .Size = {48, 2.5f}},
      kSnowBanks, Order::SnowBanks);
  DustSettings dust = BuildDust(world, background);

  auto& skyBlend = background.addComponent<ChangeMaterialColor>(sky, true);
  auto& mainGlowBlend =
      background.addComponent<ChangeMaterialColor>(mainSlope.GetSlopeParams().m_SharedMaterialShadeAbove, false);
  return {
      .Object = background,
      .Colours = {.SlopeDark = &nearHills,
                     .SlopeLight = &farHills,
                     .SkyChangeMaterialColor = &skyBlend,
                     .LightDarkChangeMaterialColor = &mainGlowBlend,
                     .Palettes = kGameSceneProceduralParams,
                     .Dust = std::move(dust)},
      .PackSlope = nearHills,
  };
}

}  // namespace game
