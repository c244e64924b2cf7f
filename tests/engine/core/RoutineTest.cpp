/*
 * Tests coroutines that components own and the engine resumes while frames run. A routine runs
 * immediately inside startRoutine up to its first wait; after that each frame decides whether the
 * wait is over. The cases cover waits on the game clock and the unscaled clock, routines stopped
 * by themselves or by the loss of their owner, and waits for the end of a frame. The coroutine
 * lambdas are kept in named variables because their captures live in the lambda object, which must
 * outlast the running routine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;

constexpr double kFrame = 1.0 / 60.0;

struct Owner : Component {};

class Routines : public ::testing::Test {
 protected:
  Engine engine;
  // Built from the engine, so it has to stay declared after it.
  Owner& owner = engine.world().createObject("owner").addComponent<Owner>();

  // Frames run until the flag is set, or the limit; returns how many ran.
  int framesUntil(const bool& flag, int limit = 1000) {
    int frames = 0;
    while (!flag && frames < limit) {
      engine.runFrame(kFrame);
      ++frames;
    }
    return frames;
  }
};

// The wait is copied into the coroutine, but the flag stays a reference, so the caller's bool must
// live until the routine has ended or been stopped. Any other kind of wait sets the flag at once.
Routine waitThen(engine::RoutineWait wait, bool& done) {
  if (wait.kind == engine::WaitKind::GameSeconds) co_await engine::WaitForSeconds{wait.seconds};
  if (wait.kind == engine::WaitKind::UnscaledSeconds) co_await engine::WaitForUnscaledSeconds{wait.seconds};
  done = true;
}

TEST_F(Routines, a_routine_runs_at_once_up_to_its_first_wait) {
  std::vector<int> steps;
  auto routine = [&]() -> Routine {
    steps.push_back(1);
    co_await engine::WaitForNextFrame{};
    steps.push_back(2);
  };
  owner.startRoutine(routine());
  EXPECT_EQ(steps, std::vector<int>{1});
  engine.runFrame(kFrame);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(Routines, scaled_and_unscaled_waits_under_a_time_scale) {
  struct Case {
    float timeScale;
    engine::WaitKind kind;
    int expectedFrames;  // 0.5 s at 60 frames a second
  };
  // Half a second is 30 frames at full speed and 60 at half speed on the game clock; the unscaled
  // clock needs 30 whatever the scale.
  const Case cases[] = {
      {1.0f, engine::WaitKind::GameSeconds, 30},     {0.5f, engine::WaitKind::GameSeconds, 60},
      {0.5f, engine::WaitKind::UnscaledSeconds, 30}, {0.0f, engine::WaitKind::UnscaledSeconds, 30},
      {0.0f, engine::WaitKind::GameSeconds, 1000},  // never: the game clock stands still
  };
  for (const Case& c : cases) {
    engine.time().setTimeScale(c.timeScale);
    bool done = false;
    owner.startRoutine(waitThen({c.kind, 0.5f}, done));
    EXPECT_EQ(framesUntil(done), c.expectedFrames) << "time scale " << c.timeScale;
    // Needed for the last case, whose routine is still waiting and holds a reference to a bool
    // about to go out of scope.
    owner.stopAllRoutines();
  }
}

TEST_F(Routines, a_routine_ends_with_its_owner) {
  bool done = false;
  owner.startRoutine(waitThen({engine::WaitKind::GameSeconds, 0.1f}, done));
  owner.gameObject().destroy();
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.routines().runningCount(), 0u);
  // The 0.1 s wait would be over after about 6 frames, so 30 more would show a routine that had
  // survived.
  for (int i = 0; i < 30; ++i) engine.runFrame(kFrame);
  EXPECT_FALSE(done);
}

TEST_F(Routines, a_routine_may_stop_itself_and_start_others) {
  std::vector<int> steps;
  // Filled in only when startRoutine returns, after the parent has run to its first wait. That is
  // why the parent stops itself after that wait and not before it.
  engine::RoutineId self;
  auto child = [&]() -> Routine {
    steps.push_back(2);
    co_await engine::WaitForNextFrame{};
    steps.push_back(4);
  };
  auto parent = [&]() -> Routine {
    steps.push_back(1);
    // The child runs up to its own wait inside this call, which puts 2 between 1 and 3.
    owner.startRoutine(child());
    steps.push_back(3);
    co_await engine::WaitForNextFrame{};
    // Stopping does not cut the routine off on the spot; it runs on to the next wait and is not
    // resumed from there.
    owner.stopRoutine(self);
    co_await engine::WaitForNextFrame{};
    steps.push_back(99);  // never reached
  };
  self = owner.startRoutine(parent());
  for (int i = 0; i < 3; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(Routines, end_of_frame_waits_resume_after_every_late_update_of_the_same_frame) {
  struct LateMarker : Component {
    std::vector<std::string>* journal = nullptr;
    void onLateUpdate() override { journal->push_back("late"); }
  };
  std::vector<std::string> journal;
  owner.gameObject().addComponent<LateMarker>().journal = &journal;
  engine.runFrame(kFrame);
  journal.clear();
  auto routine = [&]() -> Routine {
    co_await engine::WaitForEndOfFrame{};
    journal.push_back("end of frame");
  };
  struct Starter : Component {
    std::function<void()> start;
    void onUpdate() override {
      // Empties the member before calling, so the routine is started in one update only.
      if (start) std::exchange(start, nullptr)();
    }
  };
  owner.gameObject().addComponent<Starter>().start = [&] { owner.startRoutine(routine()); };
  engine.runFrame(kFrame);
  engine.runFrame(kFrame);
  // The routine starts during the update of the first frame, so its end comes after that frame's
  // late update; the second frame adds only its own.
  EXPECT_EQ(journal, (std::vector<std::string>{"late", "end of frame", "late"}));
}

}  // namespace
