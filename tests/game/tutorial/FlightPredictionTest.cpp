#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/runner/WolfPress.h"
#include "game/tutorial/TutoInGame.h"

namespace game {
namespace {

using engine::Vector2;

// A stretch of ground on the terrain's layer, straight, through a point at
// an angle (degrees, positive rising to the right), and the coaching that
// predicts flights over it. No ground at all when the angle is empty.
class FlightOverGround {
 public:
  explicit FlightOverGround(std::optional<float> angle, Vector2 through = {0, 0}, const char* layer = "Slope") {
    if (angle) {
      const Vector2 along{std::cos(*angle * engine::kDegToRad), std::sin(*angle * engine::kDegToRad)};
      engine::GameObject& ground = engine.world().createObject("Ground");
      ground.addComponent<engine::EdgeChainCollider2D>(
          engine::EdgeChainDef{.points = {through - along * 200, through + along * 200}},
          engine::ColliderDef{.layer = layer});
    }
    engine::GameObject& object = engine.world().createObject("TutoInGame");
    path = &object.addComponent<engine::LineRenderer>();
    coaching = &object.addComponent<TutoInGame>();
  }

  // A wolf 12 m above the point, moving right at 15 m/s, pressed as the
  // player would press it.
  bool PredictDive() {
    const Vector2 press = Vector2{0, -50} * engine::Time::kFixedDeltaTime * game::kForceScale;
    return coaching->SimulatePath({-6, 12}, {15, 0}, press, {.Mass = 0.75f, .LinearDrag = 0.02f, .GravityScale = 0.7f});
  }

  engine::Engine engine;
  engine::PhysicsSystem physics{engine};
  engine::LineRenderer* path = nullptr;
  TutoInGame* coaching = nullptr;
};

TEST(FlightPrediction, says_press_only_when_the_dive_comes_down_on_a_good_descent) {
  struct Case {
    const char* name;
    std::optional<float> groundAngle;
    bool bPress;
  };
  const Case cases[] = {
      {"a descent of 30 degrees", -30, true},
      {"a gentle descent of 15 degrees", -15, true},
      {"a rise of 20 degrees", 20, false},
      {"level ground", 0, false},
      {"a drop of 60 degrees, too steep to land on", -60, false},
      {"no ground within the path", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlightOverGround flight(c.groundAngle);
    EXPECT_EQ(flight.PredictDive(), c.bPress);
  }
}

TEST(FlightPrediction, ends_its_path_on_the_ground_it_meets) {
  FlightOverGround flight(-30);
  ASSERT_TRUE(flight.PredictDive());
  const int count = flight.coaching->NumSegments();
  ASSERT_GE(count, 3);
  const engine::Vector3 landing = flight.coaching->Segments()[static_cast<std::size_t>(count - 1)];
  // On the line through the origin falling at 30 degrees.
  EXPECT_NEAR(landing.y, -std::tan(30 * engine::kDegToRad) * landing.x, 1e-3);
  // Points at least half a metre apart, but the landing cut short.
  for (int i = 1; i + 1 < count; ++i) {
    const auto& a = flight.coaching->Segments()[static_cast<std::size_t>(i - 1)];
    const auto& b = flight.coaching->Segments()[static_cast<std::size_t>(i)];
    EXPECT_GE(Vector2::distance(a.xy(), b.xy()), 0.5f);
  }
}

TEST(FlightPrediction, gives_up_after_its_hundred_steps_and_ignores_ground_of_other_layers) {
  FlightOverGround flight(-30, {0, 0}, "Default");
  EXPECT_FALSE(flight.PredictDive());
  EXPECT_EQ(flight.coaching->NumSegments(), 101);
}

TEST(FlightPrediction, draws_its_path_only_while_the_line_is_switched_on) {
  FlightOverGround flight(-30);
  flight.coaching->IsLineRendererEnabled(false);
  flight.PredictDive();
  EXPECT_EQ(flight.path->positionCount(), 0u);

  flight.coaching->IsLineRendererEnabled(true);
  flight.PredictDive();
  EXPECT_EQ(flight.path->positionCount(), static_cast<std::size_t>(flight.coaching->NumSegments()));
  EXPECT_EQ(flight.path->startColor(), engine::Color(0, 1, 0, 1)) << "green: a good landing";
}

}  // namespace
}  // namespace game
