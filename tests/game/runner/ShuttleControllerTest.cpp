/*
 * Checks that the reasons for pausing a wolf combine as a set: it is stopped while at least one is
 * present. The first two tests use a bare controller without a pawn and read the results of Pause,
 * Unpause and the queries. The last one adds a pawn and checks that it is immobilized in step with
 * the set.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/runner/ShuttleController.h"
#include "game/runner/ShuttlePawn.h"

namespace game {
namespace {

using Reason = EControllerPauseReason;

// One call with its expected outcome. A step starts from the state the steps before it left, so
// their order within a case matters.
struct Step {
  enum { Pause, Unpause } call;
  Reason reason;
  bool bReturns;     // whether this call stopped or restarted the wolf
  bool bPausedAfter;
};

TEST(PauseReasons, combine_as_a_set_and_only_the_first_pause_and_the_last_unpause_count) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // The same-reason case tells a set from a counter: two pauses for one reason are undone by a
  // single unpause, which returns true. In the last case, removing a reason that was not set
  // returns false and leaves the wolf as it was.
  const Case cases[] = {
      {"two reasons, cleared in the order set",
       {{Step::Pause, Reason::PauseButton, true, true},
        {Step::Pause, Reason::TouchHelper, false, true},
        {Step::Unpause, Reason::PauseButton, false, true},
        {Step::Unpause, Reason::TouchHelper, true, false}}},
      {"two reasons, cleared in the other order",
       {{Step::Pause, Reason::WaitForPlayerStart, true, true},
        {Step::Pause, Reason::WaitForSlopeInit, false, true},
        {Step::Unpause, Reason::WaitForSlopeInit, false, true},
        {Step::Unpause, Reason::WaitForPlayerStart, true, false}}},
      {"the same reason twice",
       {{Step::Pause, Reason::PauseButton, true, true},
        {Step::Pause, Reason::PauseButton, false, true},
        {Step::Unpause, Reason::PauseButton, true, false}}},
      {"a reason never set",
       {{Step::Unpause, Reason::TouchHelper, false, false},
        {Step::Pause, Reason::PauseButton, true, true},
        {Step::Unpause, Reason::TouchHelper, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine engine;
    auto& controller = engine.world().createObject("Wolf").addComponent<ShuttleController>();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      const Step& step = c.steps[i];
      const bool result =
          step.call == Step::Pause ? controller.Pause(step.reason) : controller.Unpause(step.reason);
      EXPECT_EQ(result, step.bReturns);
      EXPECT_EQ(controller.IsPaused(), step.bPausedAfter);
    }
  }
}

TEST(PauseReasons, paused_only_because_means_that_reason_alone_is_left) {
  engine::Engine engine;
  auto& controller = engine.world().createObject("Wolf").addComponent<ShuttleController>();
  controller.Pause(Reason::WaitForPlayerStart);
  controller.Pause(Reason::WaitForSlopeInit);
  EXPECT_TRUE(controller.IsPausedBecause(Reason::WaitForPlayerStart));
  EXPECT_FALSE(controller.IsPausedOnlyBecause(Reason::WaitForPlayerStart));

  // Removing the other reason is what turns the only-because answer from false to true.
  controller.Unpause(Reason::WaitForSlopeInit);
  EXPECT_TRUE(controller.IsPausedOnlyBecause(Reason::WaitForPlayerStart));
  EXPECT_FALSE(controller.IsPausedBecause(Reason::WaitForSlopeInit));
}

TEST(PauseReasons, the_pawn_is_immobilized_exactly_while_a_reason_remains) {
  engine::Engine engine;
  engine::World& world = engine.world();
  ShuttleController* controller = nullptr;
  ShuttlePawn* pawn = nullptr;
  {
    engine::World::CreationBatch batch(world);
    engine::GameObject& wolf = world.createObject("Wolf");
    controller = &wolf.addComponent<ShuttleController>();
    // A computer-driven wolf's pawn starts mobile.
    pawn = &world.createObject("Pawn", &wolf).addComponent<ShuttlePawn>(
        ShuttlePawn::Definition{.Controller = controller, .bImmobilized = false});
  }
  // The pawn was given its controller; here the controller must know the pawn in turn, as the
  // pauses below reach the pawn through it.
  ASSERT_EQ(controller->Pawn(), pawn);
  controller->Pause(Reason::PauseButton);
  EXPECT_TRUE(pawn->bImmobilized());
  controller->Pause(Reason::TouchHelper);
  // The reason that first stopped the pawn goes, yet the later one still holds it.
  controller->Unpause(Reason::PauseButton);
  EXPECT_TRUE(pawn->bImmobilized());
  controller->Unpause(Reason::TouchHelper);
  EXPECT_FALSE(pawn->bImmobilized());
}

}  // namespace
}  // namespace game
