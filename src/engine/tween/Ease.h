#pragma once

namespace engine {

// The shape of a tween's progress over its duration. Each maps t in [0, 1]
// to a progress that starts at 0 and ends at 1; Back and Elastic overshoot
// on the way, which reads as a springy arrival.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  SmoothStep,  // 3t² − 2t³, the game's default for eased changes
  OutBack,
  OutElastic,
};

// Progress at time t (clamped to [0, 1]) under the given ease.
float evaluateEase(Ease ease, float t);

}  // namespace engine
