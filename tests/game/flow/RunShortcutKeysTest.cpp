/*
 * Checks that pressing R in the timed, infinite and tutorial scenes loads that scene afresh, and
 * that a second press during the switch adds no further load. Each test opens a scene through
 * RunScene, feeds key changes to its input, lets frames pass, then reads the active scene or the
 * analytics events kept so far.
 */
#include <gtest/gtest.h>

#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::RunScene;

// Press and release both arrive before another frame runs, so the key is no longer held when that
// frame comes.
void PressKey(engine::InputSystem& input, engine::Key key) {
  input.setKeyDown(key, true);
  input.setKeyDown(key, false);
}

int TimedRunStarts(const engine::Analytics& analytics) {
  int count = 0;
  for (const engine::AnalyticsEvent& event : analytics.keptEvents()) count += event.name == "On_Classic_Start";
  return count;
}

TEST(RunShortcutKeys, r_plays_the_scenes_run_again) {
  struct Case {
    const char* scene;
    engine::Key key;
    const char* next;
  };
  const Case cases[] = {
      {SceneNames::TimeRun, engine::Key::R, SceneNames::TimeRun},
      {SceneNames::InfiniteRun, engine::Key::R, SceneNames::InfiniteRun},
      {SceneNames::Tutorial, engine::Key::R, SceneNames::Tutorial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.key == engine::Key::R ? " R" : " Escape"));
    RunScene scene(c.scene);
    // The scene name is the same before and after, so only this reference going null tells a
    // reload from no switch at all.
    const engine::Ref<GameMode> before = scene.mode();
    PressKey(scene.input, c.key);
    scene.game.runSeconds(0.6);
    EXPECT_EQ(scene.game.activeScene(), c.next);
    EXPECT_EQ(before.get(), nullptr) << "the scene was loaded again";
  }
}

TEST(RunShortcutKeys, a_second_press_during_the_switch_does_not_switch_again) {
  RunScene scene(SceneNames::TimeRun);
  ASSERT_EQ(TimedRunStarts(scene.game.analytics()), 1);
  PressKey(scene.input, engine::Key::R);
  scene.game.runFrames(2);
  PressKey(scene.input, engine::Key::R);
  // Opening the scene sent one start event and the reload sends the second; a third would mean the
  // later press loaded it again.
  scene.game.runSeconds(1.5);
  EXPECT_EQ(TimedRunStarts(scene.game.analytics()), 2);
}

}  // namespace
}  // namespace game
