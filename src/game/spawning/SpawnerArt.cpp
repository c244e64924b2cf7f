#include "game/spawning/SpawnerArt.h"

#include <memory>

#include "engine/render/TextureCache.h"

namespace game::SpawnerArt {
namespace {

// Drawn pixels per world unit. The wolf is about 2.5 units long: a star
// comes to 1.5 units, a boost to 2.3, trees to 6.5-8 tall, clouds to 11-17
// wide, a bird to 1.3 from wing tip to wing tip.
constexpr float kStarPixelsPerUnit = 64;
constexpr float kBoostPixelsPerUnit = 56;
// (the bursts size their sparks themselves)
constexpr float kSparklePixelsPerUnit = 32;
constexpr float kCloudPixelsPerUnit = 24;
constexpr float kTreePixelsPerUnit = 40;
constexpr float kDecorPixelsPerUnit = 40;
constexpr float kBirdPixelsPerUnit = 48;

// Standing things stand on their bottom edge, sunk a little into the snow.
constexpr engine::Vector2 kTreeFoot{0.5f, 0.03f};
constexpr engine::Vector2 kDecorFoot{0.5f, 0.08f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// The wing beat: cells of 40 x 64 drawn pixels, four of them in a row, the
// bird flying towards the cells' right.
constexpr float kBirdCellWidth = 40;
constexpr float kBirdCellHeight = 64;
constexpr int kNbBirdFrames = 4;
constexpr float kWingBeatsFramesPerSecond = 10;

engine::Sprite Load(const char* path, float pixelsPerUnit, engine::Vector2 pivot) {
  std::shared_ptr<engine::Texture> texture = engine::TextureCache::load(path);
  if (!texture) return {};
  return engine::Sprite::whole(std::move(texture), pixelsPerUnit, pivot);
}

std::vector<engine::Sprite> LoadAll(std::initializer_list<const char*> paths, float pixelsPerUnit,
                                    engine::Vector2 pivot) {
  std::vector<engine::Sprite> sprites;
  for (const char* path : paths) sprites.push_back(Load(path, pixelsPerUnit, pivot));
  return sprites;
}

std::vector<engine::Sprite> BirdFrames() {
  std::vector<engine::Sprite> frames;
  const std::shared_ptr<engine::Texture> sheet = engine::TextureCache::load("spawning/Bird.svg");
  if (!sheet) return frames;
  const float scale = sheet->pixelScale();
  for (int frame = 0; frame < kNbBirdFrames; ++frame) {
    const engine::Rect cell{frame * kBirdCellWidth * scale, 0, kBirdCellWidth * scale, kBirdCellHeight * scale};
    frames.emplace_back(sheet, cell, kCentre, kBirdPixelsPerUnit * scale);
  }
  return frames;
}

}  // namespace

engine::Sprite Star() { return Load("spawning/Star.svg", kStarPixelsPerUnit, kCentre); }
engine::Sprite Boost() { return Load("spawning/Boost.svg", kBoostPixelsPerUnit, kCentre); }
engine::Sprite Sparkle() { return Load("spawning/Sparkle.svg", kSparklePixelsPerUnit, kCentre); }

std::vector<engine::Sprite> Clouds() {
  return LoadAll({"spawning/Cloud1.svg", "spawning/Cloud2.svg", "spawning/Cloud3.svg"}, kCloudPixelsPerUnit, kCentre);
}

std::vector<engine::Sprite> TreeSilhouettes() {
  return LoadAll({"spawning/TreeFir.svg", "spawning/TreePine.svg", "spawning/TreeSpruce.svg"}, kTreePixelsPerUnit,
                 kTreeFoot);
}

std::vector<engine::Sprite> TreeSnow() {
  return LoadAll({"spawning/TreeFirSnow.svg", "spawning/TreePineSnow.svg", "spawning/TreeSpruceSnow.svg"},
                 kTreePixelsPerUnit, kTreeFoot);
}

std::vector<engine::Sprite> Decor() {
  return LoadAll({"spawning/DecorRock.svg", "spawning/DecorBush.svg", "spawning/DecorStump.svg"}, kDecorPixelsPerUnit,
                 kDecorFoot);
}

std::shared_ptr<const engine::AnimatorController> BirdWingBeat() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.states.push_back({.name = "Flap", .clip = {BirdFrames(), kWingBeatsFramesPerSecond, true}});
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace game::SpawnerArt
