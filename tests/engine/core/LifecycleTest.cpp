/*
 * Drives a real engine frame by frame and checks which component callbacks run, in what order, and
 * when changes to objects and scenes take effect. Recorder components append "name:moment" lines
 * to the journal owned by the fixture; a test builds objects, runs frames and compares the journal
 * with the sequence it expects. Frame lengths matter: from a fresh engine, 0.0 runs a frame's
 * deferred work without a physics step, while 0.02 makes one due. Other tests leave the journal
 * aside and look at references, lookups, the active scene or a count of physics steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// About 0.0167 s, shorter than the 0.02 s physics step, so a single frame of this length on a
// fresh engine brings no fixed update.
constexpr double kFrame = 1.0 / 60.0;

// Writes every moment it lives into a shared journal, prefixed by its name.
class Recorder : public Component {
 public:
  // The journal is held by reference and written to as late as onDestroy, so it must outlive the
  // component.
  Recorder(std::vector<std::string>& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

  // Copy of the field below as it stood when onCreate ran; a test compares it to learn whether a
  // value set after addComponent was already in place by then.
  std::string fieldSeenAtCreation;
  std::string field;

 protected:
  void onCreate() override {
    fieldSeenAtCreation = field;
    log("create");
  }
  void onEnable() override { log("enable"); }
  void onStart() override { log("start"); }
  void onFixedUpdate() override { log("fixed"); }
  void onUpdate() override { log("update"); }
  void onLateUpdate() override { log("late"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }
  void onApplicationQuit() override { log("quit"); }

 private:
  // Makes lines such as "a:create". The update order test cuts a line at its first colon, so a
  // recorder's name must not hold one.
  void log(const char* moment) { m_Journal.push_back(m_Name + ":" + moment); }
  std::vector<std::string>& m_Journal;
  std::string m_Name;
};

// A recorder of a kind that takes its turn at a given place in each pass.
class OrderedRecorder : public Recorder {
 public:
  OrderedRecorder(std::vector<std::string>& journal, std::string name, int order)
      : Recorder(journal, std::move(name)), m_Order(order) {}
  // Lower values run earlier: -3 comes before a plain Recorder, which does not override this, and
  // 5 comes after it. Equal values fall back to the order of creation.
  int updateOrder() const override { return m_Order; }

 private:
  int m_Order;
};

class Lifecycle : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
  // Members are destroyed in reverse order of declaration, so this has to stay below the journal.
  Engine engine;

  // On an active object, and outside a batch, onCreate and onEnable have already run when this
  // returns. Tests that care only about later moments therefore clear the journal right after it.
  Recorder& addRecorder(GameObject& object, std::string name) {
    return object.addComponent<Recorder>(journal, std::move(name));
  }
};

TEST_F(Lifecycle, moments_run_in_frame_order) {
  GameObject& object = engine.world().createObject("wolf");
  addRecorder(object, "a");
  engine.runFrame(0.02);  // exactly one physics step is due
  // The second frame shows that create, enable and start are not repeated; only the per-frame
  // moments come again.
  engine.runFrame(0.0);   // no physics step due
  object.destroy();
  // Compared after destroy() but before another frame, so it also proves that the call by itself
  // runs neither onDisable nor onDestroy.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:fixed", "a:update", "a:late",
                                                "a:update", "a:late"}));
  engine.runFrame(0.0);
  // Only the last two lines are checked, which leaves open whether the doomed component still gets
  // its updates in its final frame.
  EXPECT_EQ(journal.back(), "a:destroy");
  EXPECT_EQ(journal[journal.size() - 2], "a:disable");
}

TEST_F(Lifecycle, each_pass_goes_by_update_order_then_by_creation) {
  GameObject& object = engine.world().createObject("mixed");
  object.addComponent<OrderedRecorder>(journal, "late-1", 5);
  object.addComponent<OrderedRecorder>(journal, "first", -3);
  addRecorder(object, "plain-1");
  object.addComponent<OrderedRecorder>(journal, "late-2", 5);
  addRecorder(object, "plain-2");
  engine.runFrame(0.0);
  // Shares -3 with "first" but is created after the others have already run a frame, so it must be
  // slotted in behind "first" and ahead of "plain-1", not appended to the whole list.
  object.addComponent<OrderedRecorder>(journal, "first-newcomer", -3);  // joins the end of its turn
  // Lets the newcomer get through its create and start moments before the journal is cleared, and
  // adds no time toward a physics step.
  engine.runFrame(0.0);
  journal.clear();
  // A full 0.02 s, since the fixed pass is one of the three compared below.
  engine.runFrame(0.02);
  const std::vector<std::string> order{"first", "first-newcomer", "plain-1", "plain-2", "late-1", "late-2"};
  for (const char* moment : {"fixed", "update", "late"}) {
    std::vector<std::string> pass;
    for (const std::string& line : journal) {
      // Picks the lines of one pass and keeps the names: "late-1:update" ends with ":update" and
      // gives "late-1". Matching at the end keeps the "late" in that name from being taken for the
      // late pass.
      if (line.ends_with(std::string(":") + moment)) pass.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ(pass, order) << "in the " << moment << " pass";
  }
}

TEST_F(Lifecycle, a_batch_creates_components_only_once_it_is_whole) {
  Recorder* first;
  {
    // The batch completes in its destructor, at the closing brace, so the scope decides when the
    // components are created.
    engine::World::CreationBatch batch(engine.world());
    GameObject& object = engine.world().createObject("built");
    first = &addRecorder(object, "a");
    // Set after addComponent has returned but before onCreate runs, which is the gap a batch opens
    // for builders.
    first->field = "set by the builder";
    addRecorder(object, "b");
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(first->fieldSeenAtCreation, "set by the builder");
  // Each component is created and enabled before the next one is created; the batch does not
  // create them all first and enable them afterwards.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
}

TEST_F(Lifecycle, start_runs_after_every_component_of_the_scene_was_created) {
  engine.scenes().registerScene("Two", [this](engine::World& world) {
    addRecorder(world.createObject("x"), "x");
    addRecorder(world.createObject("y"), "y");
  });
  engine.scenes().loadSceneNow("Two");
  engine.runFrame(0.0);
  // x:start comes after y:enable, so a start may count on the other components of its scene having
  // been created. Each later pass likewise visits both objects before the next pass begins.
  EXPECT_EQ(journal, (std::vector<std::string>{"x:create", "x:enable", "y:create", "y:enable", "x:start",
                                                "y:start", "x:update", "y:update", "x:late", "y:late"}));
}

TEST_F(Lifecycle, an_inactive_object_waits_for_its_first_activation_to_be_created) {
  GameObject& object = engine.world().createObject("sleeper");
  // Has to come before the recorder is added, or onCreate would run inside addRecorder.
  object.setActive(false);
  addRecorder(object, "a");
  engine.runFrame(kFrame);
  EXPECT_TRUE(journal.empty());
  object.setActive(true);
  // Together with the frame above only 1/60 s has passed, less than one physics step, so no
  // "a:fixed" is expected.
  engine.runFrame(0.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(Lifecycle, switching_off_and_on_runs_disable_and_enable_each_time) {
  GameObject& parent = engine.world().createObject("parent");
  GameObject& child = engine.world().createObject("child", &parent);
  Recorder& recorder = addRecorder(child, "c");
  journal.clear();
  parent.setActive(false);
  // Repeating the state the object already has must not run onDisable a second time.
  parent.setActive(false);
  recorder.setEnabled(false);  // already inactive through its parent: nothing to run
  // The parent is active again but the recorder itself is still switched off, so onEnable waits
  // for the call below. Both switches must be on.
  parent.setActive(true);
  recorder.setEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(Lifecycle, a_component_created_during_a_frame_starts_on_the_next) {
  GameObject& object = engine.world().createObject("spawner");
  addRecorder(object, "a");
  engine.runFrame(0.0);
  journal.clear();
  addRecorder(object, "late-comer");
  engine.runFrame(0.0);
  // The new component's start runs ahead of the update pass, even before the update of "a", which
  // is older. Within the update and late passes the order of creation holds again.
  EXPECT_EQ(journal, (std::vector<std::string>{"late-comer:create", "late-comer:enable", "late-comer:start",
                                                "a:update", "late-comer:update", "a:late", "late-comer:late"}));
}

TEST_F(Lifecycle, destruction_waits_for_the_end_of_the_frame_and_then_reads_as_absent) {
  GameObject& object = engine.world().createObject("doomed");
  GameObject& child = engine.world().createObject("child", &object);
  Recorder& recorder = addRecorder(child, "c");
  engine::Ref<GameObject> objectRef(&object);
  engine::Ref<Recorder> recorderRef(&recorder);
  engine.runFrame(0.0);
  object.destroy();
  EXPECT_TRUE(objectRef);  // still there until the frame ends
  // Carries out the destruction. From here on the plain references object, child and recorder must
  // not be used; only the Refs may still be asked.
  engine.runFrame(0.0);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(recorderRef);
  // Only the parent was destroyed by name; its child and the child's component went with it.
  EXPECT_EQ(engine.world().findObject("child"), nullptr);
}

TEST_F(Lifecycle, a_recycled_slot_does_not_revive_an_old_reference) {
  GameObject& first = engine.world().createObject("first");
  engine::Ref<GameObject> stale(&first);
  first.destroy();
  engine.runFrame(0.0);
  GameObject& second = engine.world().createObject("second");
  // Whatever place the second object was given, a Ref made from the first must not answer for it,
  // while a new Ref made from the second yields that very object.
  EXPECT_FALSE(stale);
  EXPECT_EQ(engine::Ref<GameObject>(&second).get(), &second);
}

TEST_F(Lifecycle, destroying_a_component_leaves_its_object) {
  GameObject& object = engine.world().createObject("holder");
  Recorder& recorder = addRecorder(object, "a");
  engine::Ref<Recorder> ref(&recorder);
  recorder.destroy();
  engine.runFrame(0.0);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.componentCount(), 0u);
  EXPECT_EQ(engine.world().findObject("holder"), &object);
}

TEST_F(Lifecycle, quitting_tells_every_component_then_destroys_it) {
  addRecorder(engine.world().createObject("a"), "a");
  journal.clear();
  engine.quit();
  // The whole sequence happens inside quit(), with no further frame needed, and onQuit comes while
  // the component is still enabled.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:quit", "a:disable", "a:destroy"}));
}

TEST_F(Lifecycle, a_scene_load_keeps_persistent_objects_only) {
  engine.scenes().registerScene("Next", [](engine::World& world) { world.createObject("fresh"); });
  GameObject& keeper = engine.world().createObject("keeper");
  engine.world().markPersistent(keeper);
  engine.world().createObject("leaver");
  ASSERT_TRUE(engine.scenes().loadScene("Next"));
  // Asking for the load leaves the present world untouched, so code running later in the same
  // frame still finds its objects.
  EXPECT_NE(engine.world().findObject("leaver"), nullptr);  // loads happen at the end of the frame
  engine.runFrame(0.0);
  EXPECT_NE(engine.world().findObject("keeper"), nullptr);
  EXPECT_NE(engine.world().findObject("fresh"), nullptr);
  EXPECT_EQ(engine.world().findObject("leaver"), nullptr);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Next");
}

TEST_F(Lifecycle, an_unknown_scene_is_refused_with_an_error) {
  EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
  // The count is read from the Log class, not from this engine, so the test relies on it standing
  // at zero when it begins.
  EXPECT_EQ(engine::Log::errorCount(), 1u);
}

TEST_F(Lifecycle, the_last_load_asked_for_in_a_frame_wins) {
  engine.scenes().registerScene("A", [](engine::World& world) { world.createObject("in A"); });
  engine.scenes().registerScene("B", [](engine::World& world) { world.createObject("in B"); });
  engine.scenes().loadScene("A");
  engine.scenes().loadScene("B");
  engine.runFrame(0.0);
  EXPECT_EQ(engine.scenes().activeSceneName(), "B");
  // The second request replaces the first instead of queueing behind it, so nothing that A builds
  // is left in the world.
  EXPECT_EQ(engine.world().findObject("in A"), nullptr);
}

TEST_F(Lifecycle, physics_steps_follow_the_game_clock) {
  struct StepCounter : Component {
    int steps = 0;
    void onFixedUpdate() override { ++steps; }
  };
  auto& counter = engine.world().createObject("c").addComponent<StepCounter>();
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(counter.steps, 50);  // one second of 0.02 s steps
  engine.time().setTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  // Half speed turns one second of frames into 0.5 s of game time: 25 more steps, 50 + 25 = 75.
  EXPECT_EQ(counter.steps, 75);
  engine.time().setTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  // At scale zero frames still run but the game clock stands still, so the count does not move.
  EXPECT_EQ(counter.steps, 75);
}

TEST_F(Lifecycle, finding_objects_by_name_and_components_by_type) {
  struct Marker : Component {};
  GameObject& root = engine.world().createObject("root");
  GameObject& child = engine.world().createObject("deep", &root);
  auto& marker = child.addComponent<Marker>();
  EXPECT_EQ(engine.world().findObject("deep"), &child);
  EXPECT_EQ(engine.world().findComponent<Marker>(), &marker);
  // The root has no Marker of its own; the search has to go down to the child.
  EXPECT_EQ(root.getComponentInChildren<Marker>(), &marker);
  EXPECT_EQ(engine.world().findComponents<Marker>().size(), 1u);
  EXPECT_EQ(engine.world().findObject("missing"), nullptr);
}

TEST_F(Lifecycle, a_kept_list_of_components_follows_what_joins_and_leaves_the_world) {
  struct Marker : Component {};
  // The same list object is asked three times, so it must notice additions and removals made since
  // its previous answer.
  engine::ComponentsOfKind<Marker> markers;
  GameObject& first = engine.world().createObject("first");
  auto& kept = first.addComponent<Marker>();
  EXPECT_EQ(markers.in(engine.world()), (std::vector<Marker*>{&kept}));

  GameObject& second = engine.world().createObject("second");
  auto& added = second.addComponent<Marker>();
  EXPECT_EQ(markers.in(engine.world()), (std::vector<Marker*>{&kept, &added}));

  first.destroy();
  engine.runFrame(kFrame);
  // After this frame first and kept are gone, and the list must no longer hand out a pointer to
  // them.
  EXPECT_EQ(markers.in(engine.world()), (std::vector<Marker*>{&added}));
}

}  // namespace

namespace {

// Builds a child object in a batch of its own when it is created, as a pool
// filling itself does.
class Builder : public engine::Component {
 public:
  Builder(std::vector<std::string>& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

 protected:
  void onCreate() override {
    m_Journal.push_back(m_Name + ":create");
    // Opened inside onCreate, which runs while the outer batch is completing. It ends with this
    // function, so the child's recorder is created before onCreate returns.
    engine::World::CreationBatch batch(world());
    world().createObject("built").addComponent<Recorder>(m_Journal, m_Name + "'s child");
  }

 private:
  std::vector<std::string>& m_Journal;
  std::string m_Name;
};

TEST_F(Lifecycle, a_batch_opened_while_another_creates_its_components_completes_on_its_own) {
  {
    engine::World::CreationBatch batch(engine.world());
    engine.world().createObject("first").addComponent<Builder>(journal, "a");
    addRecorder(engine.world().createObject("second"), "b");
  }
  // The child's lines come before "b:create" although b was added to the outer batch earlier.
  // There is no "a:enable" because Builder records only its creation.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a's child:create", "a's child:enable", "b:create",
                                                "b:enable"}));
}

}  // namespace
