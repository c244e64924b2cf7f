#include "game/runner/WolfLook.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

namespace Parameter = WolfAnimatorParameter;
using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using Test = AnimatorCondition::Test;

// The pictures: cells of 200 x 100 drawn pixels, 70 of them to the world
// unit, so the wolf is about two and a half units from nose to tail.
constexpr float kCellWidth = 200;
constexpr float kCellHeight = 100;
constexpr float kDrawnPixelsPerUnit = 70;
// Each cell's ground lies 88 pixels from its top; the pawn's origin is one
// unit (70 pixels) above it, half-way across.
constexpr engine::Vector2 kPivot{0.5f, (kCellHeight - 88 + kDrawnPixelsPerUnit) / kCellHeight};

constexpr const char* kSheetPath = "wolf/Wolf.svg";
// The sheet holds each look in two rows: the pack's first, then the player's.
constexpr int kRowsPerLook = 2;
constexpr const char* kGlowPath = "wolf/WolfFeverGlow.svg";
constexpr const char* kGlowObject = "Glow";

// The gallop's pace: two strides a second at 20 units per second.
constexpr float kGallopFramesPerSecond = 16;
constexpr float kGallopSpeedPerUnitOfSpeed = 1.0f / 20;
// Below this speed the wolf stands; above twice it, it runs.
constexpr float kStandingSpeed = 0.5f;
// The paws lie this far below the pawn's origin, in the pictures' units.
constexpr float kPawsBelowOrigin = 1;

// A run of cells from a row of a sheet, in the order they are drawn.
std::vector<engine::Sprite> Cells(const char* sheetPath, int row, int firstColumn, int count) {
  std::vector<engine::Sprite> cells;
  const std::shared_ptr<engine::Texture> sheet = engine::TextureCache::load(sheetPath);
  if (!sheet) return cells;
  const float scale = sheet->pixelScale();
  for (int column = firstColumn; column < firstColumn + count; ++column) {
    const engine::Rect pixels{column * kCellWidth * scale, row * kCellHeight * scale, kCellWidth * scale,
                              kCellHeight * scale};
    cells.emplace_back(sheet, pixels, kPivot, kDrawnPixelsPerUnit * scale);
  }
  return cells;
}

engine::AnimatorState State(std::string name, std::vector<engine::Sprite> frames, float framesPerSecond, bool bLoop) {
  return {.name = std::move(name), .clip = {std::move(frames), framesPerSecond, bLoop}};
}

AnimatorCondition Is(const char* parameter) { return {parameter, Test::IsSet}; }
AnimatorCondition IsNot(const char* parameter) { return {parameter, Test::IsNotSet}; }

engine::AnimatorLayer BodyLayer(EWolfLook look) {
  const int gallop = static_cast<int>(look) * kRowsPerLook;
  const int poses = gallop + 1;
  engine::AnimatorState run = State("Run", Cells(kSheetPath, gallop, 0, 8), kGallopFramesPerSecond, true);
  run.speed = kGallopSpeedPerUnitOfSpeed;
  run.speedParameter = Parameter::Speed;
  const AnimatorCondition moving{Parameter::Speed, Test::IsGreater, 2 * kStandingSpeed};
  const AnimatorCondition halted{Parameter::Speed, Test::IsLess, kStandingSpeed};
  return {
      .rendererObject = {},
      .states = {State("Stand", Cells(kSheetPath, poses, 4, 1), 1, false), run,
                 State("Jump", Cells(kSheetPath, poses, 0, 2), 6, false),
                 State("Dive", Cells(kSheetPath, poses, 2, 2), 8, true),
                 State("Howl", Cells(kSheetPath, poses, 5, 3), 5, false)},
      .transitions = {
          {AnimatorTransition::kAnyState, "Howl", {Is(Parameter::Howl)}},
          {"Stand", "Jump", {Is(Parameter::bJump)}},
          {"Stand", "Run", {moving}},
          {"Run", "Jump", {Is(Parameter::bJump)}},
          {"Run", "Stand", {halted}},
          {"Jump", "Run", {IsNot(Parameter::bJump)}},
          {"Jump", "Dive", {Is(Parameter::bJumpDown)}},
          {"Dive", "Run", {IsNot(Parameter::bJump)}},
          {"Dive", "Jump", {IsNot(Parameter::bJumpDown)}},
      },
  };
}

// A burst when the fever starts, then a shine for two seconds.
engine::AnimatorLayer GlowLayer() {
  return {
      .rendererObject = kGlowObject,
      .states = {State("Off", {}, 1, false), State("Burst", Cells(kGlowPath, 0, 0, 6), 8, false),
                 State("Shine", Cells(kGlowPath, 0, 6, 4), 8, true)},
      .transitions = {
          {AnimatorTransition::kAnyState, "Burst", {Is(Parameter::Fever)}},
          {"Burst", "Shine", {}, 1.0f},
          {"Shine", "Off", {}, 4.0f},
      },
  };
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeWolfAnimatorController(EWolfLook look) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {
      {Parameter::Speed, AnimatorParameterType::Float}, {Parameter::SpeedY, AnimatorParameterType::Float},
      {Parameter::bJump, AnimatorParameterType::Bool},  {Parameter::bJumpDown, AnimatorParameterType::Bool},
      {Parameter::Fever, AnimatorParameterType::Trigger}, {Parameter::Howl, AnimatorParameterType::Trigger},
  };
  controller->layers = {BodyLayer(look), GlowLayer()};
  return controller;
}

void DressWolf(engine::GameObject& pawn, const WolfLookDefinition& definition) {
  // The glow's renderer is made first: a slope that gives every renderer of
  // its wolves one draw order leaves it behind the wolf all the same.
  engine::GameObject& glowObject = pawn.world().createObject(kGlowObject, &pawn);
  auto& glow = glowObject.addComponent<engine::SpriteRenderer>();
  glow.setSortingLayerName(definition.SortingLayerName);
  glow.setSortingOrder(definition.SortingOrder - 1);
  glow.setBlend(engine::BlendMode::Additive);

  auto& body = pawn.addComponent<engine::SpriteRenderer>();
  body.setSortingLayerName(definition.SortingLayerName);
  body.setSortingOrder(definition.SortingOrder);

  pawn.addComponent<engine::Animator>(MakeWolfAnimatorController(definition.Look));

  engine::Transform& drawn = pawn.transform();
  const float scale = definition.DrawnScale;
  drawn.setLocalScale({scale, scale, 1});
  drawn.setLocalPosition(drawn.localPosition() + engine::Vector3{0, (scale - 1) * kPawsBelowOrigin, 0});
}

}  // namespace game
