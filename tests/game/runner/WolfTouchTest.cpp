/*
 * Feeds a fresh WolfTouch a short sequence of calls per case, then compares its two answers:
 * whether a touch counts as pressed, and whether it presses the wolf. A finger counts only after a
 * reading without one, so the order of the calls decides the result. In Read, the first flag is
 * the finger being down and the second its being on the interface.
 */
#include "game/runner/WolfTouch.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/CaseNames.h"

namespace {

using game::WolfTouch;

struct TouchCase {
  const char* name;
  // A function and not a single reading, since the outcome depends on the history of calls.
  std::function<void(WolfTouch&)> readings;
  bool bTouchPressed;
  bool bPressing;
};

class TouchReadings : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchReadings, tell_whether_the_touch_holds_the_wolf_down) {
  const TouchCase& c = GetParam();
  WolfTouch touch;
  c.readings(touch);
  EXPECT_EQ(touch.bTouchPressed(), c.bTouchPressed);
  EXPECT_EQ(touch.bPressing(), c.bPressing);
}

// A finger lifted once, as at the start of every run the player begins.
void Lifted(WolfTouch& touch) { touch.Read(false, false); }

INSTANTIATE_TEST_SUITE_P(
    Touch, TouchReadings,
    ::testing::Values(
        TouchCase{"no_reading_yet", [](WolfTouch&) {}, false, false},
        TouchCase{"a_finger_already_down_presses_nothing_until_lifted",
                  [](WolfTouch& touch) { touch.Read(true, false); }, false, false},
        TouchCase{"a_finger_put_down_after_a_lift",
                  [](WolfTouch& touch) {
                    Lifted(touch);
                    touch.Read(true, false);
                  },
                  true, true},
        TouchCase{"a_finger_on_the_interface_is_for_the_interface",
                  [](WolfTouch& touch) {
                    Lifted(touch);
                    touch.Read(true, true);
                  },
                  false, false},
        TouchCase{"a_finger_lifted_again",
                  [](WolfTouch& touch) {
                    Lifted(touch);
                    touch.Read(true, false);
                    touch.Read(false, false);
                  },
                  false, false},
        TouchCase{"a_finger_held_through_a_resume_presses_nothing",
                  [](WolfTouch& touch) {
                    Lifted(touch);
                    touch.Read(true, false);
                    // Resuming asks for a new lift: the finger was pressing before it, yet the
                    // same reading after it counts for nothing.
                    touch.Resume();
                    touch.Read(true, false);
                  },
                  false, false},
        TouchCase{"a_finger_lifted_and_put_down_after_a_resume",
                  [](WolfTouch& touch) {
                    touch.Resume();
                    Lifted(touch);
                    touch.Read(true, false);
                  },
                  true, true},
        TouchCase{"a_held_finger_while_the_touch_is_ignored",
                  [](WolfTouch& touch) {
                    Lifted(touch);
                    // Ignoring the input silences only bPressing; bTouchPressed still reports the
                    // finger, which is why the two answers differ in this case alone.
                    touch.bIgnoreInput(true);
                    touch.Read(true, false);
                  },
                  true, false}),
    test_support::ByCaseName{});

}  // namespace
