/*
 * Records one engine frame as a list of named moments and checks their order. A system and several
 * components write into one shared Journal, and FrameDriver asks during that frame for the things
 * the engine puts off until later in it. journalOfAFrame sets this up and returns the list, which
 * the parameterized test then reads for one pair of neighbouring moments per case. The later
 * moment of each pair is the earlier one of the next, so together the cases fix the whole order.
 * Moments are matched by their exact text, so a wording changed in a writer must be changed in
 * kSteps too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/CaseNames.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;

using Journal = std::vector<std::string>;

// Writes down the systems' moments of the frame.
class SystemSteps : public engine::EngineSystem {
 public:
  // The journal is held by reference and must outlive the system.
  explicit SystemSteps(Journal& journal) : m_Journal(journal) {}
  void onFrameStart() override { m_Journal.push_back("systems' frame start"); }
  void onPhysicsStep(float) override { m_Journal.push_back("physics step"); }
  void onPhysicsStepsDone() override { m_Journal.push_back("physics steps done"); }
  void onFrameEnd() override { m_Journal.push_back("systems' frame end"); }
  void onDraw() override { m_Journal.push_back("drawing"); }
  void onOriginShift(engine::Vector2) override { m_Journal.push_back("origin shift"); }

 private:
  Journal& m_Journal;
};

// Writes down its own moments under a name.
class Moments : public Component {
 public:
  Moments(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

 protected:
  void onStart() override { write("start"); }
  void onFixedUpdate() override { write("fixed update"); }
  void onUpdate() override { write("update"); }
  void onLateUpdate() override { write("late update"); }
  void onDestroy() override { write("destruction"); }
  // With a name the entry reads "start of a newcomer"; with an empty one, as the driver has, it is
  // just "start".
  void write(const std::string& moment) { m_Journal.push_back(m_Name.empty() ? moment : moment + " of " + m_Name); }

  Journal& m_Journal;
  std::string m_Name;
};

// During the frame under test it asks for everything the frame does later:
// a component made in a physics step, a routine for the end of the frame, a
// destruction, a move of the origin and a scene load.
class FrameDriver : public Moments {
 public:
  FrameDriver(Journal& journal, engine::GameObject& doomed) : Moments(journal, ""), m_Doomed(doomed) {}
  bool bUnderTest = false;

 protected:
  void onFixedUpdate() override {
    Moments::onFixedUpdate();
    // Makes the object once only, even if the frame were to take several physics steps.
    if (bUnderTest && !m_bMadeOne) {
      m_bMadeOne = true;
      world().createObject("made in a step").addComponent<Moments>(m_Journal, "one made in a physics step");
    }
  }
  // All these requests are made in one update, in an order of their own; the journal shows when
  // the engine really carries them out.
  void onUpdate() override {
    Moments::onUpdate();
    if (!bUnderTest) return;
    startRoutine(writeAfter(engine::WaitForEndOfFrame{}, "end-of-frame routine"));
    m_Doomed.destroy();
    engine().shiftOrigin({4096, 0});
    engine().scenes().loadScene("Next");
  }
  void onLateUpdate() override {
    Moments::onLateUpdate();
    // Started in the frame before the one tested, so that its wait for the next frame ends inside
    // the tested one.
    if (!bUnderTest) startRoutine(writeAfter(engine::WaitForNextFrame{}, "routine"));
  }

 private:
  template <class Wait>
  Routine writeAfter(Wait wait, std::string what) {
    // Both parameters are taken by value because they live on in the coroutine while it is
    // suspended; a reference to the caller's temporary string would dangle by then.
    co_await wait;
    m_Journal.push_back(what);
  }

  engine::GameObject& m_Doomed;
  bool m_bMadeOne = false;
};

// One frame with one physics step, journalled from its first moment on.
Journal journalOfAFrame() {
  // Declared before the engine and so destroyed after it, as components may still write while the
  // engine is torn down.
  Journal journal;
  Engine engine;
  SystemSteps steps(journal);
  engine.addSystem(steps);
  engine.scenes().registerScene("Next", [&journal](engine::World&) { journal.push_back("scene load"); });
  engine::GameObject& doomed = engine.world().createObject("doomed");
  doomed.addComponent<Moments>(journal, "the doomed");
  FrameDriver& driver = engine.world().createObject("driver").addComponent<FrameDriver>(journal, doomed);
  // A first frame of no length gets the driver and the doomed one started and lets the driver
  // start its waiting routine.
  engine.runFrame(0.0);
  // Made only now, so that its start falls in the tested frame.
  engine.world().createObject("newcomer").addComponent<Moments>(journal, "a newcomer");
  driver.bUnderTest = true;
  // Drops what the first frame wrote; the newcomer has not started yet.
  journal.clear();
  engine.runFrame(0.02);
  // Copied before the teardown, so that nothing written from here on gets into the result.
  Journal frame = journal;
  // steps is destroyed before the engine, which must not be left holding a reference to it.
  engine.removeSystem(steps);
  return frame;
}

struct Step {
  const char* name;
  const char* earlier;
  const char* later;
};

class FrameOrder : public ::testing::TestWithParam<Step> {
 protected:
  static const Journal& frame() {
    // The frame is run once, on first use, and shared by the cases in this process.
    static const Journal journal = journalOfAFrame();
    return journal;
  }
  // Position of the first entry with exactly this text, or -1 if there is none. "update" does not
  // match "update of a newcomer".
  static std::ptrdiff_t at(const std::string& moment) {
    const auto found = std::find(frame().begin(), frame().end(), moment);
    return found == frame().end() ? -1 : found - frame().begin();
  }
};

// The frame's steps, each against the one after it (docs/ARCHITECTURE.md,
// "A frame, from input to drawing").
const Step kSteps[] = {
    {"the_systems_start_the_frame_before_the_start_pass", "systems' frame start", "start of a newcomer"},
    {"the_start_pass_comes_before_the_physics_steps", "start of a newcomer", "fixed update"},
    {"components_push_before_the_physics_step", "fixed update", "physics step"},
    {"the_steps_are_done_after_the_last_step", "physics step", "physics steps done"},
    {"one_made_in_a_step_starts_after_the_steps", "physics steps done", "start of one made in a physics step"},
    {"one_made_in_a_step_starts_before_the_updates", "start of one made in a physics step", "update"},
    {"routines_resume_after_the_updates", "update", "routine"},
    {"late_updates_follow_the_routines", "routine", "late update"},
    {"end_of_frame_routines_follow_the_late_updates", "late update", "end-of-frame routine"},
    {"the_systems_end_the_frame_after_the_end_of_frame_routines", "end-of-frame routine", "systems' frame end"},
    {"drawing_follows_the_systems_frame_end", "systems' frame end", "drawing"},
    {"destruction_follows_drawing", "drawing", "destruction of the doomed"},
    {"the_origin_moves_after_the_destruction", "destruction of the doomed", "origin shift"},
    {"a_scene_loads_last", "origin shift", "scene load"},
};

TEST_P(FrameOrder, a_step_comes_after_the_one_before_it) {
  const Step& step = GetParam();
  // Without these checks a missing earlier moment, at -1, would count as coming before everything.
  ASSERT_NE(at(step.earlier), -1) << step.earlier << " did not happen";
  ASSERT_NE(at(step.later), -1) << step.later << " did not happen";
  EXPECT_LT(at(step.earlier), at(step.later)) << step.earlier << " should come before " << step.later;
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameOrder, ::testing::ValuesIn(kSteps), test_support::ByCaseName{});

}  // namespace
