/*
 * Checks the easing curves in two ways: against single values from a table, and against rules that
 * hold along the whole curve. Each test calls the same pure function with a curve and a time, and
 * allows a small tolerance for rounding. The rules are that a curve runs from 0 to 1, that time
 * outside that range is held at the ends, and that only the springy curves are expected to pass 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ease;

// One point on one curve; the name is only printed on failure. For example SmoothStep at 0.25 is 3
// * 0.0625 - 2 * 0.015625 = 0.15625.
struct EaseCase {
  Ease ease;
  const char* name;
  float t;
  float expected;
};

// Values worked out by hand from each curve's formula.
const std::vector<EaseCase> kEaseTable = {
    {Ease::Linear, "Linear", 0.25f, 0.25f},
    {Ease::Linear, "Linear", 0.5f, 0.5f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::InQuad, "InQuad", 0.25f, 0.0625f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::OutQuad, "OutQuad", 0.25f, 0.4375f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InOutQuad, "InOutQuad", 0.5f, 0.5f},
    {Ease::InOutQuad, "InOutQuad", 0.75f, 0.875f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {Ease::InOutCubic, "InOutCubic", 0.5f, 0.5f},
    {Ease::InOutCubic, "InOutCubic", 0.75f, 0.9375f},
    {Ease::SmoothStep, "SmoothStep", 0.25f, 0.15625f},
    {Ease::SmoothStep, "SmoothStep", 0.5f, 0.5f},
    {Ease::SmoothStep, "SmoothStep", 0.75f, 0.84375f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},
    {Ease::OutElastic, "OutElastic", 0.1f, 1.25f},
};

TEST(Ease, each_curve_gives_its_table_of_values) {
  for (const EaseCase& c : kEaseTable) {
    EXPECT_NEAR(engine::evaluateEase(c.ease, c.t), c.expected, 1e-4f) << c.name << " at t = " << c.t;
  }
}

// Kept by hand: a curve missing here escapes both tests of the ends below, and nothing reports it.
const std::vector<Ease> kEveryEase = {Ease::Linear,    Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad,
                                      Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::SmoothStep,
                                      Ease::OutBack,   Ease::OutElastic};

TEST(Ease, every_curve_starts_at_0_and_ends_at_1) {
  for (Ease ease : kEveryEase) {
    EXPECT_NEAR(engine::evaluateEase(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    EXPECT_NEAR(engine::evaluateEase(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
  }
}

TEST(Ease, time_outside_the_tween_is_held_at_its_ends) {
  for (Ease ease : kEveryEase) {
    // Without the hold InQuad would give 0.25 at -0.5, and Linear would give 1.5 at 1.5.
    EXPECT_NEAR(engine::evaluateEase(ease, -0.5f), 0.0f, 1e-6f) << static_cast<int>(ease);
    EXPECT_NEAR(engine::evaluateEase(ease, 1.5f), 1.0f, 1e-6f) << static_cast<int>(ease);
  }
}

TEST(Ease, the_springy_curves_overshoot_and_the_others_do_not) {
  float backPeak = 0, elasticPeak = 0;
  // Time is worked out from a whole number rather than summed up, so the last sample is exactly 1.
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    backPeak = std::max(backPeak, engine::evaluateEase(Ease::OutBack, t));
    elasticPeak = std::max(elasticPeak, engine::evaluateEase(Ease::OutElastic, t));
    for (Ease ease : {Ease::Linear, Ease::InOutQuad, Ease::OutCubic, Ease::SmoothStep}) {
      EXPECT_LE(engine::evaluateEase(ease, t), 1.0f + 1e-6f);
    }
  }
  // The table already puts OutBack at about 1.088 for t = 0.5 and OutElastic at 1.25 for t = 0.1,
  // and both times are among the samples, so these bounds leave some room.
  EXPECT_GT(backPeak, 1.05f);
  EXPECT_GT(elasticPeak, 1.2f);
}

}  // namespace
