#pragma once

#include "engine/core/Math.h"
#include "game/terrain/SlopeKeypoint.h"

namespace game {

// The surface between two consecutive keypoints: half a cosine wave from one
// to the other, so every keypoint is a smooth crest or trough. x is in the
// slope's own frame.

// Height at x; outside the pair, the nearer keypoint's height.
float GetSlopeHeight(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x);
// Unit vector along the surface at x: the chord over the tenth of the segment
// just ahead of x (the last tenth near the segment's end), which the wolves
// read as the slope they stand on.
engine::Vector2 GetSlopeDirection(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x);
void GetSlopeHeightDirection(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x,
                             float& height, engine::Vector2& direction);
// The baseline height, linear between the two keypoints' ground heights;
// percent is how far x lies along the pair, in [0, 1].
float GetSlopeBaseHeight(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x);
float GetSlopeBaseHeight(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x, float& percent);

}  // namespace game
