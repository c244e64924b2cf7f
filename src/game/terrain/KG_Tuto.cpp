#include "game/terrain/KG_Tuto.h"

#include <array>

namespace game {
namespace {

// The course, x absolute and y above the first keypoint. The tutorial's wolf
// starts at x = 150 and is placed on the first crest, the 25 m hill.
constexpr std::array<engine::Vector2, 14> kCourse{{
    {151, 25}, {226, 0}, {266, 15}, {276, 0}, {316, 0}, {346, 0}, {356, 15},
    {391, 0},  {403, 5}, {415, 0},  {445, 0}, {475, 0}, {487, 5}, {499, 0},
}};

constexpr float kFlatStepLength = 100;

}  // namespace

void KG_Tuto::GenerateKeypoint(KeypointList& keypoints) {
  if (keypoints.size() == 1) {
    const float baseHeight = keypoints.front().position.y;
    for (engine::Vector2 point : kCourse) {
      SlopeKeypoint next = SlopeKeypoint::NextFrom(keypoints.back());
      next.position = {point.x, baseHeight + point.y};
      AddKeypoint(keypoints, next);
    }
    return;
  }
  SlopeKeypoint next = SlopeKeypoint::NextFrom(keypoints.back());
  next.position.x += kFlatStepLength;
  AddKeypoint(keypoints, next);
}

}  // namespace game
