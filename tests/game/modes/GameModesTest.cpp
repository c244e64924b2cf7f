/*
 * Checks the game modes as whole runs: the timed run's clock and its end, what each mode answers,
 * how it starts, and where the menu's play button leads. Most tests build a RunScene for one
 * scene, some with a stored record of their own, drive it by frames or seconds, then read the
 * mode, the controller, the log or the file on disk. A run begins in Waiting and ReadyToStart
 * makes it Running. A timed run becomes Over when its clock is at 0 or below, the wolf is on the
 * ground and no territory change is under way.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Label.h"
#include "game/app/App.h"
#include "game/flow/Game.h"
#include "game/modes/GMInfiniteRun.h"
#include "game/modes/GMMenuRun.h"
#include "game/modes/GMTimeRun.h"
#include "game/modes/GMTuto.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/Background.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::kNewPlayer;
using game_test::kReturningPlayer;
using game_test::RunScene;

// Centre-screen prompts showing a term, as the player reads it.
std::size_t PromptsShowing(engine::World& world, const std::string& term) {
  // Labels hold the finished text and not the term, so the term is translated first and the texts
  // are compared. Labels that are inactive or disabled do not count.
  const std::string shown = engine::translate(world, term);
  std::size_t count = 0;
  for (const engine::Label* label : world.findComponents<engine::Label>()) {
    if (label->isActiveAndEnabled() && label->text() == shown) ++count;
  }
  return count;
}

constexpr const char* kTimedRunStart = "On_Classic_Start";

// The values of every event of that name sent so far, oldest first.
std::vector<engine::AnalyticsValues> EventsNamed(const engine::Analytics& analytics, const std::string& name) {
  std::vector<engine::AnalyticsValues> found;
  for (const engine::AnalyticsEvent& event : analytics.keptEvents()) {
    // The values are copied out, so a result stays valid when later events are added.
    if (event.name == name) found.push_back(event.values);
  }
  return found;
}

// --- The timed run's clock ---

TEST(TimedRunClock, the_time_left_set_from_outside_stays_between_0_and_the_initial_time) {
  struct Case {
    float set, expected;
  };
  // With the default Definition the initial time is 60. So 75 is cut to 60 and -3 is raised to 0,
  // while 42.5 and both ends come back as they were set.
  const Case cases[] = {{75, 60}, {-3, 0}, {42.5f, 42.5f}, {60, 60}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    game_test::GameFixture game;
    auto& run = game.world().createObject("Mode").addComponent<GMTimeRun>(GMTimeRun::Definition{});
    run.GameTimeLeft(c.set);
    EXPECT_FLOAT_EQ(run.GameTimeLeft(), c.expected);
  }
}

TEST(TimedRunClock, is_full_while_waiting_and_runs_down_only_while_running_and_not_paused) {
  RunScene scene(SceneNames::TimeRun);
  auto& run = scene.modeAs<GMTimeRun>();
  ASSERT_EQ(run.eGameModeState(), EGameModeState::Waiting);
  EXPECT_FLOAT_EQ(run.GameTimeLeft(), 60);

  scene.game.runSeconds(1);
  EXPECT_FLOAT_EQ(run.GameTimeLeft(), 60) << "no countdown before the first touch";

  run.ReadyToStart();
  // The clock needs both: a run that has started and a game that is not paused. ReadyToStart gives
  // the first and this call the second.
  Game::Instance(scene.game.world())->bGamePaused(false);
  scene.game.runSeconds(1);
  // One second off 60 leaves 59. The tolerance leaves room for one frame of a 60th of a second,
  // about 0.017, more or less.
  EXPECT_NEAR(run.GameTimeLeft(), 59, 0.02);

  Game::Instance(scene.game.world())->bGamePaused(true);
  const float atPause = run.GameTimeLeft();
  scene.game.runSeconds(1);
  EXPECT_FLOAT_EQ(run.GameTimeLeft(), atPause) << "the pause holds the clock";
}

TEST(TimedRunClock, the_share_of_the_run_gone_is_0_at_the_start_1_at_time_up_and_more_after) {
  RunScene scene(SceneNames::TimeRun);
  auto& run = scene.modeAs<GMTimeRun>();
  EXPECT_FLOAT_EQ(run.GetPercentGameCompletion(), 0);
  run.GameTimeLeft(15);
  // The share is 1 minus the time left over the initial time: 1 - 15 / 60 = 0.75.
  EXPECT_FLOAT_EQ(run.GetPercentGameCompletion(), 0.75f);
  run.GameTimeLeft(0);
  EXPECT_FLOAT_EQ(run.GetPercentGameCompletion(), 1);

  // Past time up the clock goes on below 0 while the wolf is kept in the air.
  run.ReadyToStart();
  Game::Instance(scene.game.world())->bGamePaused(false);
  // The setter stops at 0, so a negative time can be reached here only by letting the clock run.
  // The 240 below costs 4 seconds, a 60th of a second each, and 2 - 4 gives -2. The share then
  // passes 1 by 2 / 60, about 0.033.
  run.GameTimeLeft(2);
  scene.keepPlayerInTheAir(240);
  EXPECT_NEAR(run.GameTimeLeft(), -2, 0.05);
  EXPECT_NEAR(run.GetPercentGameCompletion(), 1 + 2.0f / 60, 0.001);
}

// --- The end of the timed run ---

// A timed run under way, the wolf released.
struct RunningTimedRun : RunScene {
  RunningTimedRun() : RunScene(SceneNames::TimeRun) {
    game.runSeconds(0.5);
    run.ReadyToStart();
    game.runSeconds(0.5);
  }
  // These three are set after the RunScene base is built and before the constructor's body runs,
  // which is why the body can already use run. Their order matters, as pawn is read through
  // player. The controller is dereferenced without a check, so it has to exist as soon as the
  // scene is loaded.
  GMTimeRun& run = modeAs<GMTimeRun>();
  ShuttlePlayerController& player = *ShuttlePlayerController::Instance(game.world());
  ShuttlePawn& pawn = *player.Pawn();
};

TEST(TimedRunEnd, time_up_in_the_air_ends_the_run_on_the_first_frame_after_the_wolf_lands) {
  RunningTimedRun scene;
  ASSERT_EQ(scene.run.eGameModeState(), EGameModeState::Running);
  // Let go high above the hills, the wolf falls for a while.
  scene.keepPlayerInTheAir(1);
  ASSERT_FALSE(scene.pawn.bOnGround());

  // The time is up from here on, but the run must stay Running in every frame that leaves the wolf
  // in the air.
  scene.run.GameTimeLeft(0);
  int frames = 0;
  // The limit of 600 frames, 10 seconds, keeps a wolf that never lands from hanging the test. The
  // counter is raised only when the wolf is still in the air, so after a landing it equals the
  // number of frames run.
  while (!scene.pawn.bOnGround() && frames++ < 600) {
    scene.game.runFrames(1);
    if (!scene.pawn.bOnGround()) {
      ASSERT_EQ(scene.run.eGameModeState(), EGameModeState::Running);
    }
  }
  ASSERT_TRUE(scene.pawn.bOnGround()) << "the wolf never landed";
  // A wolf that touched the ground at once would skip the checks in the loop. More than 30 frames
  // means that the state was looked at many times with the time already up.
  ASSERT_GT(frames, 30) << "the wolf was in the air for a while";
  // The mode may notice the landing one frame late, depending on which of the two is updated
  // first, so it gets one more frame before it must be Over.
  scene.game.runFrames(1);
  EXPECT_EQ(scene.run.eGameModeState(), EGameModeState::Over);
}

TEST(TimedRunEnd, a_territory_change_under_way_finishes_and_its_time_bonus_keeps_the_run_going) {
  RunningTimedRun scene;
  Background& background = *Background::Instance(scene.game.world());
  // The change starts before the clock is set to 0, so the time runs out in the middle of it.
  background.ChangeBackground(false);
  scene.run.GameTimeLeft(0);
  const double changeStart = scene.game.engine().time().time();
  while (background.IsChanging()) {
    scene.game.runFrames(1);
    // The state is checked only while the change still goes on, because the frame that completes
    // it also brings the bonus.
    if (background.IsChanging()) {
      ASSERT_EQ(scene.run.eGameModeState(), EGameModeState::Running);
    }
  }
  EXPECT_EQ(scene.pawn.Counts().NbLevels, 2);
  // The clock ran on below 0 during the change; the bonus comes on top.
  const auto changeSeconds = static_cast<float>(scene.game.engine().time().time() - changeStart);
  EXPECT_GT(changeSeconds, Background::kSecondsBeforeNewBackground + Background::kSecondsBeforeShowing);
  // The bonus is added to the clock and does not replace it. If the change took 3 seconds, the
  // clock would go from 0 to -3 and end at the bonus less 3.
  EXPECT_NEAR(scene.run.GameTimeLeft(), ShuttlePlayerController::kFirstTimeOnLevelChange - changeSeconds, 0.05);
  // A further second shows that having been below 0 does not end the run afterwards, once the
  // bonus is in.
  scene.game.runSeconds(1);
  EXPECT_EQ(scene.run.eGameModeState(), EGameModeState::Running);
}

TEST(TimedRunEnd, the_run_that_ends_records_its_score_and_pauses_the_game) {
  RunningTimedRun scene;
  ScoreManager& score = *ScoreManager::Singleton(scene.game.world());
  score.AddScoreAndMultiply(12.3f);
  scene.run.GameTimeLeft(0);
  // Five seconds give the wolf time to come down, since the run cannot end in the air. Over is
  // asserted first because LastScore is compared as the score of a finished run.
  scene.game.runSeconds(5);
  ASSERT_EQ(scene.run.eGameModeState(), EGameModeState::Over);
  EXPECT_EQ(score.LastScore(), score.Score());
  EXPECT_TRUE(Game::Instance(scene.game.world())->bGamePaused());
}

TEST(TimedRunEnd, the_finished_run_is_on_disk_before_its_end_screens_whether_it_beat_the_best_or_not) {
  for (const int bestBefore : {0, 1000000}) {
    SCOPED_TRACE(bestBefore);
    // The joined string is a temporary that lives until the end of this declaration, so the
    // pointer from c_str is good during the constructor and not after it.
    RunScene scene(SceneNames::TimeRun,
                   (R"({"Version":3,"Tuto":{"bShowInGameTuto":false},"Score":{"BestScore":)" + std::to_string(bestBefore) +
                    "}}")
                       .c_str());
    auto& run = scene.modeAs<GMTimeRun>();
    scene.game.runSeconds(0.5);
    run.ReadyToStart();
    scene.game.runSeconds(0.5);
    ScoreManager::Singleton(scene.game.world())->AddScoreAndMultiply(12.3f);
    run.GameTimeLeft(0);
    while (run.eGameModeState() != EGameModeState::Over) scene.game.runFrames(1);

    // The loop above stops at the first frame that shows Over and the file is read with no frame
    // in between. The save must therefore be complete within the frame that ends the run.
    const nlohmann::json stored = nlohmann::json::parse(scene.game.recordOnDisk());
    // With 0 stored, the run's score wins and becomes the new best. With 1000000 stored, the old
    // best must still be there, and the log line below has to name that number too.
    EXPECT_EQ(stored["Score"]["BestScore"], std::max(bestBefore, ScoreManager::Singleton(scene.game.world())->LastScore()));
    EXPECT_EQ(stored["Game"]["NbClassicModeStarted"], 1);
    EXPECT_TRUE(scene.game.log().has("Run over: score " + std::to_string(ScoreManager::Singleton(scene.game.world())->LastScore()) +
                                     ", best score " + std::to_string(stored["Score"]["BestScore"].get<int>()) +
                                     ", saved"));
  }
}

TEST(TimedRunEnd, a_run_that_could_not_be_saved_says_not_saved_and_why_and_is_saved_at_the_quit) {
  RunScene scene(SceneNames::TimeRun, R"({"Version":3,"Tuto":{"bShowInGameTuto":false},"Score":{"BestScore":5}})");
  auto& run = scene.modeAs<GMTimeRun>();
  scene.game.runSeconds(0.5);
  run.ReadyToStart();
  scene.game.runSeconds(0.5);
  ScoreManager::Singleton(scene.game.world())->AddScoreAndMultiply(12.3f);
  run.GameTimeLeft(0);
  {
    // Every write fails as on a full disk while the run ends.
    const platform_test::FileSizeLimit fullDisk(8);
    const std::size_t errorsBefore = scene.game.log().count(engine::LogLevel::Error);
    while (run.eGameModeState() != EGameModeState::Over) scene.game.runFrames(1);

    const App& app = *App::Singleton(scene.game.world());
    ASSERT_FALSE(app.IsSaved());
    // This is the system's own text for a file over its size limit, so the reason has to come from
    // the write that failed and not from a general message.
    EXPECT_NE(app.SaveFailure().find("File too large"), std::string::npos) << app.SaveFailure();
    const std::string best = std::to_string(ScoreManager::GetPlayerBestScore(scene.game.world()));
    // Score and best score are the same number here, because the run beat the stored 5. The best
    // in memory has already moved on although the file has not.
    EXPECT_TRUE(scene.game.log().has("Run over: score " + best + ", best score " + best + ", not saved (" +
                                     app.SaveFailure() + ")"));
    EXPECT_GT(scene.game.log().count(engine::LogLevel::Error), errorsBefore) << "a failed save is an error";
    EXPECT_EQ(nlohmann::json::parse(scene.game.recordOnDisk())["Score"]["BestScore"], 5) << "the old record whole";
  }
  // Quitting tries the save again from the progress kept in memory. No further frame is run, so
  // the quit itself has to do the writing.
  scene.game.engine().quit();
  EXPECT_GT(nlohmann::json::parse(scene.game.recordOnDisk())["Score"]["BestScore"], 5) << "saved on the way out";
  EXPECT_TRUE(scene.game.log().has("Progress saved, after a save that failed"));
}

// --- Starting each mode ---

// --- What the modes answer ---

TEST(ModeQuestions, each_mode_answers_for_its_own_run) {
  struct Answers {
    const char* scene;
    bool bCountsObjectives, bTimed, bRandomTerritories, bKeepsFirstTerritory, bListensToInput, bMenu;
  };
  // The values follow the order of the struct's fields. The menu and the tutorial both keep the
  // first territory, and what tells them apart is that the tutorial listens to input and the menu
  // does not.
  const Answers cases[] = {
      {SceneNames::TimeRun, true, true, false, false, true, false},
      {SceneNames::InfiniteRun, false, false, true, false, true, false},
      {SceneNames::Menu, false, false, false, true, false, true},
      {SceneNames::Tutorial, false, false, false, true, true, false},
  };
  for (const Answers& c : cases) {
    SCOPED_TRACE(c.scene);
    RunScene scene(c.scene);
    const GameMode& mode = *scene.mode();
    EXPECT_EQ(mode.CountsObjectives(), c.bCountsObjectives);
    EXPECT_EQ(mode.IsTimed(), c.bTimed);
    EXPECT_EQ(mode.UsesRandomTerritories(), c.bRandomTerritories);
    EXPECT_EQ(mode.KeepsFirstTerritory(), c.bKeepsFirstTerritory);
    EXPECT_EQ(mode.ListensToPlayerInput(), c.bListensToInput);
    EXPECT_EQ(mode.IsMenuRun(), c.bMenu);
    // The addresses are compared, so the lookup must find this very mode and not just one of the
    // same kind.
    EXPECT_EQ(GameMode::InScene(scene.game.world()), &mode);
  }
}

TEST(ModeQuestions, a_run_without_a_clock_keeps_no_time) {
  RunScene scene(SceneNames::InfiniteRun);
  // A mode without a clock takes the value and drops it: 30 goes in and 0 comes out. Callers can
  // set the time without asking IsTimed first.
  scene.mode()->GameTimeLeft(30);
  EXPECT_EQ(scene.mode()->GameTimeLeft(), 0);
}

TEST(ModeStart, only_the_timed_run_sends_its_start_event_with_the_stored_count) {
  RunScene scene(SceneNames::TimeRun);
  // The event carries the count after this start has been added, so the first run sends 1 and not
  // 0.
  EXPECT_EQ(EventsNamed(scene.game.analytics(), kTimedRunStart),
            (std::vector<engine::AnalyticsValues>{{{"n", 1}}}));

  // The timed run comes last on purpose. An event from one of the three modes before it would show
  // up as an extra entry, and the second timed run must send 2.
  for (const char* other : {SceneNames::InfiniteRun, SceneNames::Tutorial, SceneNames::Menu, SceneNames::TimeRun}) {
    scene.game.engine().scenes().loadScene(other);
    // loadScene only asks for the load, so frames have to run before the new scene's mode can
    // start.
    scene.game.runFrames(2);
  }
  EXPECT_EQ(EventsNamed(scene.game.analytics(), kTimedRunStart),
            (std::vector<engine::AnalyticsValues>{{{"n", 1}}, {{"n", 2}}}));
  EXPECT_EQ(App::Singleton(scene.game.world())->Data().Game.NbClassicModeStarted, 2);
}

TEST(ModeStart, each_mode_waits_with_the_players_wolf_made_and_only_the_runs_show_a_start_prompt) {
  struct Case {
    const char* scene;
    const char* record;
    const char* mode;
    const char* prompt;  // nullptr: no start prompt
  };
  // The timed run greets a returning player but shows a new player no start prompt. The tutorial
  // also gives its name as Classic, so GetModeName cannot tell it from the timed run.
  const Case cases[] = {
      {SceneNames::TimeRun, kReturningPlayer, "Classic", "Run/CanYouReachT10"},
      {SceneNames::TimeRun, kNewPlayer, "Classic", nullptr},
      {SceneNames::InfiniteRun, kReturningPlayer, "Infinite", "Run/Enjoy"},
      {SceneNames::Menu, kReturningPlayer, "Menu", nullptr},
      {SceneNames::Tutorial, kReturningPlayer, "Classic", nullptr},
  };
  for (const Case& c : cases) {
    // This compares addresses and not texts, which works because the table holds the constant
    // itself.
    SCOPED_TRACE(std::string(c.scene) + (c.record == kNewPlayer ? ", new player" : ""));
    RunScene scene(c.scene, c.record);
    ASSERT_NE(scene.mode(), nullptr);
    EXPECT_EQ(scene.mode()->GetModeName(), c.mode);
    EXPECT_EQ(scene.state(), EGameModeState::Waiting);
    EXPECT_NE(ShuttlePlayerController::Instance(scene.game.world()), nullptr) << "the player's wolf is made";
    scene.game.runFrames(2);
    // Both terms are tried in every case, so a mode that shows the other mode's prompt fails as
    // well. The null check must come before the string is made, as a string cannot be built from a
    // null pointer.
    for (const char* term : {"Run/CanYouReachT10", "Run/Enjoy"}) {
      const bool bExpected = c.prompt && std::string(c.prompt) == term;
      EXPECT_EQ(PromptsShowing(scene.game.world(), term), bExpected ? 1u : 0u) << term;
    }
  }
}

TEST(ModeStart, the_menu_wolf_goes_without_a_touch_while_the_runs_wait_for_one) {
  struct Case {
    const char* scene;
    bool bWaitsForTouch;
  };
  const Case cases[] = {
      {SceneNames::Menu, false},
      {SceneNames::TimeRun, true},
      {SceneNames::InfiniteRun, true},
      {SceneNames::Tutorial, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    RunScene scene(c.scene);
    scene.game.runSeconds(0.5);
    ShuttlePlayerController& player = *ShuttlePlayerController::Instance(scene.game.world());
    EXPECT_EQ(player.IsPausedBecause(EControllerPauseReason::WaitForPlayerStart), c.bWaitsForTouch);
    // No mode listens before ReadyToStart, not even those that wait for a touch. The wait is a
    // pause reason on the controller and is separate from this flag.
    EXPECT_FALSE(Game::Instance(scene.game.world())->bListenToPlayerInput());

    scene.mode()->ReadyToStart();
    EXPECT_FALSE(player.IsPausedBecause(EControllerPauseReason::WaitForPlayerStart));
    // The same column serves twice: the modes that wait for a touch are the ones that listen to
    // input once started.
    EXPECT_EQ(Game::Instance(scene.game.world())->bListenToPlayerInput(), c.bWaitsForTouch) << "the menu never listens";
  }
}

// --- Leaving the menu ---

TEST(MenuPlay, the_play_button_starts_the_chosen_run_or_the_tutorial_while_it_is_not_passed) {
  struct Case {
    EGameMode kind;
    bool bTutoDone;
    const char* scene;
  };
  // Once the tutorial is passed, the chosen kind decides the scene. While it is not, Classic and
  // Infinite both lead to the tutorial. Choosing the tutorial opens it even when it is already
  // done.
  const Case cases[] = {
      {EGameMode::Classic, true, SceneNames::TimeRun},
      {EGameMode::Infinite, true, SceneNames::InfiniteRun},
      {EGameMode::Tutorial, true, SceneNames::Tutorial},
      {EGameMode::Classic, false, SceneNames::Tutorial},
      {EGameMode::Infinite, false, SceneNames::Tutorial},
  };
  for (const Case& c : cases) {
    const char* kind = c.kind == EGameMode::Infinite ? "infinite" : c.kind == EGameMode::Tutorial ? "tutorial" : "classic";
    SCOPED_TRACE(std::string(kind) +
                 (c.bTutoDone ? ", tutorial done" : ", tutorial not done"));
    RunScene scene(SceneNames::Menu);
    GameModeManager::Singleton(scene.game.world())->eGameMode(c.kind);
    // The scene's default record counts the tutorial as passed, so the mark is taken away for the
    // cases that need it open.
    if (!c.bTutoDone) GMTuto::MarkTutoHasNotDone(scene.game.world());
    // In spite of its name this call follows the kind set in GameModeManager, so that kind must be
    // set before it.
    GMMenuRun::PlayTimeRun(scene.game.world());
    scene.game.runSeconds(0.6);
    EXPECT_EQ(scene.game.activeScene(), c.scene);
  }
}

TEST(Tutorial, passing_it_is_stored_at_once) {
  RunScene scene(SceneNames::Tutorial);
  // The mark is cleared first, or the checks further down could pass on the stored state without
  // TutoCompleted having done a thing.
  GMTuto::MarkTutoHasNotDone(scene.game.world());
  EXPECT_FALSE(GMTuto::IsTutoCompleted(scene.game.world()));
  GMTuto::TutoCompleted(scene.game.world());
  EXPECT_TRUE(GMTuto::IsTutoCompleted(scene.game.world()));
  // No frame runs between the call and this read, so TutoCompleted has to save by itself. The
  // stored flag is the other way round: false means that the tutorial is passed.
  EXPECT_NE(scene.game.recordOnDisk().find(R"("bNeedTuto":false)"), std::string::npos);
}

}  // namespace
}  // namespace game
