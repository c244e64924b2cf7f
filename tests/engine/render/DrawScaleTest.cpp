/*
 * Checks how DrawScale turns the drawing times of frames into a scale: down when frames run late,
 * up when there is room, and steady in between. The tests feed it frame by frame through addFrame,
 * which says whether that frame changed the scale, and the two helpers count those changes over a
 * run. A DrawScale remembers earlier frames, so the order and length of the runs matter in each
 * test. Seconds are counted as sixty frames, whatever time those frames are said to take.
 */
#include "engine/render/DrawScale.h"

#include <gtest/gtest.h>

namespace {

using engine::DrawScale;

// Feeds frames of one drawing time; how many changed the scale.
int drawFrames(DrawScale& scale, int frames, double drawMs) {
  int changes = 0;
  for (int i = 0; i < frames; ++i) changes += scale.addFrame(drawMs) ? 1 : 0;
  return changes;
}

TEST(DrawScale, frames_drawn_in_time_stay_at_the_windows_size) {
  DrawScale scale;
  EXPECT_EQ(drawFrames(scale, 600, 9.0), 0);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(DrawScale, slow_frames_step_the_scale_down_to_half_and_fast_ones_back_up) {
  DrawScale scale;
  EXPECT_EQ(drawFrames(scale, 29, 20.0), 0) << "half a second is measured first";
  EXPECT_EQ(drawFrames(scale, 1, 20.0), 1);
  EXPECT_LT(scale.scale(), 1.0f);
  EXPECT_DOUBLE_EQ(scale.medianAtLastChange(), 20.0);
  drawFrames(scale, 600, 20.0);
  EXPECT_FLOAT_EQ(scale.scale(), DrawScale::kSmallest) << "never below half the window's size";

  // The 600 slow frames above fill the two seconds looked back on, which are 120 frames. Sixty
  // fast ones are exactly half of them, so the 61st is the first to make a majority and move the
  // scale.
  EXPECT_EQ(drawFrames(scale, 60, 3.0), 0) << "fast frames must be most of the last two seconds";
  EXPECT_EQ(drawFrames(scale, 1, 3.0), 1);
  drawFrames(scale, 2000, 3.0);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(DrawScale, a_few_long_frames_among_quick_ones_change_nothing) {
  DrawScale scale;
  // One frame in ten is long, so the median stays at 6 ms, while an average would come to 13.4 ms.
  for (int i = 0; i < 600; ++i) EXPECT_FALSE(scale.addFrame(i % 10 == 0 ? 80.0 : 6.0));
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(DrawScale, frames_just_under_the_budget_hold_a_lowered_scale) {
  DrawScale scale;
  drawFrames(scale, 30, 15.0);
  const float lowered = scale.scale();
  EXPECT_EQ(drawFrames(scale, 1200, DrawScale::kBudgetMilliseconds * 0.8), 0)
      << "a step up would overrun the budget again";
  EXPECT_FLOAT_EQ(scale.scale(), lowered);
}

// Frames quick enough at the smaller scale and too slow at the larger one.
int drawFramesAtTheirScale(DrawScale& scale, int frames, float slowAbove) {
  int changes = 0;
  // The time is picked from the scale before the frame is added, so a step is felt from the next
  // frame on.
  for (int i = 0; i < frames; ++i) changes += scale.addFrame(scale.scale() > slowAbove ? 14.0 : 5.0) ? 1 : 0;
  return changes;
}

TEST(DrawScale, a_step_up_taken_back_at_once_waits_twice_as_long_each_time_before_the_next) {
  DrawScale scale;
  drawFrames(scale, 30, 20.0);
  drawFrames(scale, 30, 20.0);
  const float fits = scale.scale();
  ASSERT_LT(fits, 1.0f);
  // Up after two seconds, back down half a second later; then up after four
  // seconds, after eight, after sixteen: each try costs half a second.
  const int changesInAMinute = drawFramesAtTheirScale(scale, 3600, fits);
  // The first four tries take 2.5, 4.5, 8.5 and 16.5 seconds, 32 together, which makes eight
  // changes within the 3600 frames. If the wait stayed at two seconds, 60 / 2.5 would give the 24
  // tries of the message.
  EXPECT_LE(changesInAMinute, 2 * 5) << "without waiting longer, 2 * 24 changes";
  EXPECT_GE(changesInAMinute, 2 * 3) << "the scale is still tried now and then";
}

TEST(DrawScale, a_step_up_that_holds_keeps_the_wait_short) {
  DrawScale scale;
  drawFrames(scale, 30, 20.0);
  drawFrames(scale, 30, 20.0);
  const float lowered = scale.scale();
  EXPECT_EQ(drawFrames(scale, 120, 3.0), 1) << "up after two seconds";
  EXPECT_GT(scale.scale(), lowered);
  EXPECT_EQ(drawFrames(scale, 120, 3.0), 1) << "and the next step two seconds later";
}

TEST(DrawScale, a_setting_fixes_the_scale_whatever_the_frames_take) {
  DrawScale fixed(0.7f);
  EXPECT_TRUE(fixed.isFixed());
  // C++ leaves open which of the two runs goes first; both must count 0, so the sum holds either
  // way.
  EXPECT_EQ(drawFrames(fixed, 300, 40.0) + drawFrames(fixed, 300, 1.0), 0);
  EXPECT_FLOAT_EQ(fixed.scale(), 0.7f);
  EXPECT_FLOAT_EQ(DrawScale(0.2f).scale(), DrawScale::kSmallest) << "kept to the range";
}

// A kept 0.6999 still starts at 0.7, so a scale that lost a little in rounding does not drop a
// whole step, while 0.75 does fall to the step below it. Values outside the range start at its
// nearer end.
TEST(DrawScale, a_launch_starts_at_the_largest_step_not_above_the_kept_scale) {
  const struct {
    float kept;
    float start;
  } cases[] = {
      {1.0f, 1.0f},   {0.85f, 0.85f}, {0.7f, 0.7f}, {0.6999f, 0.7f}, {0.75f, 0.7f},
      {0.6f, 0.6f},   {0.55f, 0.5f},  {0.5f, 0.5f}, {0.2f, 0.5f},    {2.0f, 1.0f},
  };
  for (const auto& c : cases) {
    DrawScale scale;
    scale.startAt(c.kept);
    EXPECT_FLOAT_EQ(scale.scale(), c.start) << "kept " << c.kept;
  }
}

TEST(DrawScale, a_launch_started_at_a_kept_scale_still_adapts_both_ways) {
  DrawScale scale;
  scale.startAt(0.7f);
  EXPECT_EQ(drawFrames(scale, 30, 20.0), 1) << "down when late";
  EXPECT_LT(scale.scale(), 0.7f);
  // The kept scale is a starting point and no ceiling: fast frames climb past 0.7 to full size.
  drawFrames(scale, 2000, 3.0);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f) << "up when there is room";
}

TEST(DrawScale, a_first_launch_guesses_the_largest_step_its_drawing_threads_can_fill) {
  const struct {
    int width, height, threads;
    float start;
  } cases[] = {
      {1920, 1080, 2, 0.7f},  // 1.04 M pixels a thread at full size, 0.51 M at 0.7
      {1920, 1080, 4, 1.0f},  {2560, 1440, 8, 1.0f}, {1280, 720, 2, 1.0f},
      {1280, 720, 1, 0.7f},   {2560, 1440, 2, 0.5f}, {7680, 4320, 1, 0.5f}, {1920, 1080, 0, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(DrawScale::firstGuessFor(c.width, c.height, c.threads), c.start)
        << c.width << "x" << c.height << " on " << c.threads << " threads";
  }
}

TEST(DrawScale, a_fixed_scale_ignores_a_kept_one) {
  DrawScale fixed(0.85f);
  fixed.startAt(0.5f);
  EXPECT_FLOAT_EQ(fixed.scale(), 0.85f);
}

}  // namespace
