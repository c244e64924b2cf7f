#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace game {

struct SlopeParams;

// One control point of the hills: a crest or a trough (the surface between two
// keypoints is a half cosine wave, so it is flat at every keypoint), the
// baseline height the run carries along, and the look of its territory.
struct SlopeKeypoint {
  engine::Vector2 position;  // metres, in the slope's own frame
  // Interpolated linearly between keypoints; raised by climbing hills, back to
  // 0 at cliffs and territory changes. The wolf's camera keeps it in view.
  float groundHeight = 0;
  // Shared by every keypoint of a territory; replaced on its first keypoint.
  std::shared_ptr<const SlopeParams> slopeParams;
  // Running number: one more than the keypoint it was made from.
  int index = 0;

  SlopeKeypoint() = default;
  SlopeKeypoint(engine::Vector2 position_, float groundHeight_, std::shared_ptr<const SlopeParams> params)
      : position(position_), groundHeight(groundHeight_), slopeParams(std::move(params)) {}

  // A keypoint made from the previous one: same place, height and look, the
  // next running number. Generators move it from there.
  static SlopeKeypoint NextFrom(const SlopeKeypoint& previous) {
    SlopeKeypoint next = previous;
    next.index = previous.index + 1;
    return next;
  }

  // Takes over every field of other, running number included.
  SlopeKeypoint& Set(const SlopeKeypoint& other) {
    *this = other;
    return *this;
  }
};

}  // namespace game
