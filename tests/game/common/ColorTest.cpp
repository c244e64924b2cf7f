/*
 * Checks the conversion between RGB and hue, saturation and brightness in both directions against
 * one table, then the secondary colour built on a turn of the hue. Hue is a fraction of a full
 * turn, from red at 0 through green at 1/3 and blue at 2/3.
 */
#include <gtest/gtest.h>

#include "game/common/GameUtils.h"
#include "game/common/HSBColor.h"

namespace game {
namespace {

// Sixths and thirds have no exact float value, so channels are compared within this absolute
// margin.
constexpr float kTolerance = 1e-5f;

void expectColorNear(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, kTolerance);
  EXPECT_NEAR(actual.g, expected.g, kTolerance);
  EXPECT_NEAR(actual.b, expected.b, kTolerance);
  EXPECT_NEAR(actual.a, expected.a, kTolerance);
}

struct ColorPair {
  const char* name;
  engine::Color rgb;
  HSBColor hsb;
};

const ColorPair kColorPairs[] = {
    {"red", {1, 0, 0, 1}, {0, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}, {1.0f / 6, 1, 1, 1}},
    {"green", {0, 1, 0, 1}, {1.0f / 3, 1, 1, 1}},
    {"cyan", {0, 1, 1, 1}, {0.5f, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}, {2.0f / 3, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}, {5.0f / 6, 1, 1, 1}},
    {"rose, red above blue", {1, 0, 0.5f, 1}, {11.0f / 12, 1, 1, 1}},
    {"orange, half transparent", {1, 0.5f, 0, 0.5f}, {1.0f / 12, 1, 1, 0.5f}},
    {"dark muted teal", {0.1f, 0.4f, 0.3f, 1}, {0.4444444f, 0.75f, 0.4f, 1}},
    {"white", {1, 1, 1, 1}, {0, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 0.25f}, {0, 0, 0.5f, 0.25f}},
    {"black", {0, 0, 0, 1}, {0, 0, 0, 1}},
};

TEST(HSBColor, converts_from_rgb_to_hue_saturation_brightness_and_back) {
  for (const ColorPair& pair : kColorPairs) {
    SCOPED_TRACE(pair.name);
    const HSBColor hsb = HSBColor::FromColor(pair.rgb);
    EXPECT_NEAR(hsb.h, pair.hsb.h, kTolerance);
    EXPECT_NEAR(hsb.s, pair.hsb.s, kTolerance);
    EXPECT_NEAR(hsb.b, pair.hsb.b, kTolerance);
    EXPECT_EQ(hsb.a, pair.hsb.a);
    // The way back is tried from the table's values and from the computed ones.
    expectColorNear(pair.hsb.ToColor(), pair.rgb);
    expectColorNear(hsb.ToColor(), pair.rgb);
  }
}

TEST(HSBColor, a_full_turn_of_hue_is_red_again_and_channels_stay_in_range) {
  expectColorNear(HSBColor(1, 1, 1).ToColor(), {1, 0, 0, 1});
  // At hue 0.25 red is half of brightness 2, which is 1, and green is 2, cut to 1.
  expectColorNear(HSBColor(0.25f, 1, 2).ToColor(), {1, 1, 0, 1});
  expectColorNear(HSBColor(0.5f, 0.5f, 1.5f).ToColor(), {0.75f, 1, 1, 1});
}

TEST(SecondaryColor, is_the_colour_half_a_turn_of_hue_away) {
  struct Case {
    const char* name;
    engine::Color primary;
    engine::Color secondary;
  };
  // Hue 0.75 plus half a turn is 1.25, which wraps to 0.25.
  const Case cases[] = {
      {"red gives cyan", {1, 0, 0, 1}, {0, 1, 1, 1}},
      {"cyan gives red", {0, 1, 1, 1}, {1, 0, 0, 1}},
      {"hue 0.75 gives hue 0.25", HSBColor(0.75f, 1, 1).ToColor(), HSBColor(0.25f, 1, 1).ToColor()},
      {"saturation, brightness and opacity are kept", HSBColor(0.1f, 0.4f, 0.6f, 0.3f).ToColor(),
       HSBColor(0.6f, 0.4f, 0.6f, 0.3f).ToColor()},
      {"a grey stays itself", {0.3f, 0.3f, 0.3f, 1}, {0.3f, 0.3f, 0.3f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectColorNear(GameUtils::getSecondaryColor(c.primary), c.secondary);
  }
}

}  // namespace
}  // namespace game
