/*
 * Checks the ready-made tweens for values, scale, punches and fades, mostly by looking at them
 * halfway and at the end. Each helper wraps a start, a target and a setter into a tween definition
 * and hands it to the tween system, which moves it as the engine runs frames. The punch curve is
 * also tested alone as a plain function of time and shape.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/OpacityGroup.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::TweenClock;
using engine::TweenDef;
using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 0.25;

// The engine comes first because the tween system and the object are both made from it.
class Tweens : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::TweenSystem tweens{engine};
  engine::GameObject& object = engine.world().createObject("Prompt");

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }
  // Linear, so three frames (0, 0.25, 0.5) stand exactly halfway and five reach the end.
  static TweenDef linearSecond() { return {.duration = 1.0f, .ease = Ease::Linear}; }
};

TEST_F(Tweens, a_value_tween_goes_between_its_ends_for_every_kind_of_value) {
  float number = 0;
  Vector2 point;
  Vector3 position;
  Color colour;
  engine::tweenValue<float>(tweens, 2.0f, 4.0f, [&](const float& v) { number = v; }, linearSecond());
  engine::tweenValue<Vector2>(tweens, {0, 0}, {4, -8}, [&](const Vector2& v) { point = v; }, linearSecond());
  engine::tweenValue<Vector3>(tweens, {1, 1, 1}, {3, 5, 9}, [&](const Vector3& v) { position = v; }, linearSecond());
  // Alpha is blended like the other channels: black is opaque and the target is clear, so halfway
  // it is 0.5.
  engine::tweenValue<Color>(tweens, Color::black(), Color(1, 0.5f, 0, 0), [&](const Color& v) { colour = v; },
                            linearSecond());
  frames(3);  // halfway
  EXPECT_FLOAT_EQ(number, 3.0f);
  EXPECT_EQ(point, Vector2(2, -4));
  EXPECT_EQ(position, Vector3(2, 3, 5));
  EXPECT_EQ(colour, Color(0.5f, 0.25f, 0, 0.5f));
  frames(2);
  EXPECT_FLOAT_EQ(number, 4.0f);
  EXPECT_EQ(colour, Color(1, 0.5f, 0, 0));
}

TEST_F(Tweens, a_scale_tween_starts_from_the_scale_the_object_has) {
  object.transform().setLocalScale({2, 2, 2});
  engine::tweenScale(tweens, object, {4, 0, 2}, linearSecond());
  // Each axis moves on its own from 2: halfway to 4 is 3, to 0 is 1, and to 2 stays 2.
  frames(3);
  EXPECT_EQ(object.transform().localScale(), Vector3(3, 1, 2));
}

struct PunchCase {
  const char* name;
  float t;
  engine::PunchShape shape;
  float expected;
};

TEST(Punch, the_offset_follows_its_swings) {
  // With vibrato 3 the swings shrink as 1 - t: 0.875 out at 0.125 and 0.625 back at 0.375.
  // Elasticity scales the way back past rest, so 0.5 gives -0.3125 and 0 holds it at rest. With
  // vibrato 0 the single swell does not shrink and reaches the full 1.
  const PunchCase cases[] = {
      {"starts at rest", 0.0f, {}, 0.0f},
      {"ends at rest", 1.0f, {}, 0.0f},
      {"one swell peaks at the full push", 0.5f, {0, 0}, 1.0f},
      {"one swell is halfway at a quarter", 1.0f / 6.0f, {0, 1}, 0.5f},
      {"the first swing of three goes out", 0.125f, {3, 1}, 0.875f},
      {"the second swing comes back past rest", 0.375f, {3, 1}, -0.625f},
      {"no elasticity never goes past rest", 0.375f, {3, 0}, 0.0f},
      {"half elasticity goes half as far back", 0.375f, {3, 0.5f}, -0.3125f},
  };
  for (const PunchCase& c : cases) {
    EXPECT_NEAR(engine::punchOffset(c.t, c.shape), c.expected, 1e-5f) << c.name;
  }
}

TEST_F(Tweens, a_punch_pulses_the_scale_and_settles_where_it_started) {
  object.transform().setLocalScale({1, 1, 1});
  engine::punchScale(tweens, object, {1, 1, 1}, linearSecond(), {.vibrato = 0, .elasticity = 0});
  frames(3);  // halfway: the top of the swell
  // The punch is added to the starting scale: 1 + 1 * 1 = 2.
  EXPECT_EQ(object.transform().localScale(), Vector3(2, 2, 2));
  frames(2);
  EXPECT_EQ(object.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(Tweens, a_fade_takes_the_group_from_its_alpha_to_the_target) {
  auto& group = object.addComponent<engine::OpacityGroup>();
  group.setAlpha(0.5f);
  TweenDef def = linearSecond();
  def.clock = TweenClock::Unscaled;
  engine::fadeOpacity(tweens, group, 0.0f, std::move(def));
  // Stops scaled time before the first frame; only the unscaled clock lets the fade go on, from
  // 0.5 through 0.25 to 0.
  engine.time().setTimeScale(0);
  frames(3);
  EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
  frames(2);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

}  // namespace
