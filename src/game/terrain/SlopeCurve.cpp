/*
 * Turns x into a fraction t of the way between two keypoints and derives the height, direction and
 * baseline from it. Nothing is kept between calls. Only the height-only and baseline queries clamp
 * t to [0, 1]; the direction queries use it as it comes, so their x should lie within the pair.
 */
#include "game/terrain/SlopeCurve.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kPi = 3.1415927f;
// The direction is read over this fraction of a segment.
constexpr float kDirectionSpan = 0.1f;

// A segment of no length (a forgotten keypoint read twice) is all its start.
float fractionAlong(engine::Vector2 p0, engine::Vector2 p1, float x) {
  const float length = p1.x - p0.x;
  return length != 0 ? (x - p0.x) / length : 0;
}

float heightAtFraction(engine::Vector2 p0, engine::Vector2 p1, float t) {
  // The cosine runs from 1 at t = 0 to -1 at t = 1, so the height goes from p0.y to p1.y. From 0
  // to 7, t = 0.5 gives 3.5 and t = 0.25 about 1.03.
  return (p0.y + p1.y) / 2 + (p0.y - p1.y) / 2 * std::cos(kPi * t);
}

engine::Vector2 pointAtFraction(engine::Vector2 p0, engine::Vector2 p1, float t) {
  return {p0.x + (p1.x - p0.x) * t, heightAtFraction(p0, p1, t)};
}

engine::Vector2 directionAtFraction(engine::Vector2 p0, engine::Vector2 p1, float t) {
  // Near the end the span stops sliding, so the chord keeps its full width and stays on the
  // segment: t = 0.95 reads from 0.9 to 1.
  const bool nearEnd = t + kDirectionSpan > 1;
  const float from = nearEnd ? 1 - kDirectionSpan : t;
  const float to = nearEnd ? 1 : t + kDirectionSpan;
  return (pointAtFraction(p0, p1, to) - pointAtFraction(p0, p1, from)).normalized();
}

}  // namespace

float GetSlopeHeight(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x) {
  const float t = engine::clamp01(fractionAlong(keypoint0.position, keypoint1.position, x));
  return heightAtFraction(keypoint0.position, keypoint1.position, t);
}

engine::Vector2 GetSlopeDirection(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x) {
  return directionAtFraction(keypoint0.position, keypoint1.position,
                             fractionAlong(keypoint0.position, keypoint1.position, x));
}

void GetSlopeHeightDirection(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x,
                             float& height, engine::Vector2& direction) {
  // One t serves both results, unclamped: past the pair the height follows the cosine back instead
  // of holding the end value.
  const float t = fractionAlong(keypoint0.position, keypoint1.position, x);
  height = heightAtFraction(keypoint0.position, keypoint1.position, t);
  direction = directionAtFraction(keypoint0.position, keypoint1.position, t);
}

float GetSlopeBaseHeight(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x) {
  float percent = 0;
  return GetSlopeBaseHeight(keypoint0, keypoint1, x, percent);
}

float GetSlopeBaseHeight(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x, float& percent) {
  percent = engine::clamp01(fractionAlong(keypoint0.position, keypoint1.position, x));
  // Ground heights 0 and 3.5 at percent 0.4 give 1.4.
  return keypoint0.groundHeight + (keypoint1.groundHeight - keypoint0.groundHeight) * percent;
}

}  // namespace game
