/*
 * Clamps the time, then applies the chosen curve, with the longer formulas in helpers that rely on
 * that clamping.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Both halves give 0.5 at t = 0.5 whatever the power, so the curve has no jump there.
float inOut(float t, float power) {
  // The first half accelerates like the "in" curve, the second mirrors it.
  if (t < 0.5f) return std::pow(2.0f, power - 1.0f) * std::pow(t, power);
  return 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

// At t = 0.5, u is -0.5 and the result is about 1.088, already past the end value.
float outBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  const float u = t - 1.0f;
  return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

float outElastic(float t) {
  // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
  if (t <= 0.0f || t >= 1.0f) return t;
  constexpr float kPeriod = 2.0f * kPi / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kPeriod) + 1.0f;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
  t = clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return inOut(t, 2.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return inOut(t, 3.0f);
    case Ease::SmoothStep: return smoothStep01(t);
    case Ease::OutBack: return outBack(t);
    case Ease::OutElastic: return outElastic(t);
  }
  return t;
}

}  // namespace engine
