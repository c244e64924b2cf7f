/*
 * Checks when a reported objective step counts: during a timed run begun uncoached, and for an
 * objective of the current level. Launch opens the start-up scene, StartRun or StartTimedRun makes
 * a mode current, and Report then calls the manager's Unlock once per step. The outcome is read
 * from the objective's state, the stored done flags, the analytics events and the top-right
 * prompts. The online tests add a SignedInService and compare the reports it wrote down. Launch
 * has to come first, because the other helpers reach into the world it loads.
 */
#include <gtest/gtest.h>

#include "game/online/GPGSTundrel.h"
#include "game/online/ObjectivesTestSupport.h"
#include "game/support/RecordingMode.h"

namespace {

using namespace objectives_test;
using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

// --- in a timed run -------------------------------------------------------------

class UnlockingInATimedRun : public ObjectivesTest {
 protected:
  UnlockingInATimedRun() {
    Launch();
    StartTimedRun();
  }
};

TEST_F(UnlockingInATimedRun, a_one_step_objective_is_done_at_once_and_marked_in_the_record) {
  Report(E::ReachT2);
  EXPECT_EQ(StateOf(E::ReachT2), EGameAchievementState::UNLOCKED);
  // The stored record holds three active objectives for a new player, with ReachT2 first, so its
  // flag alone turns true.
  EXPECT_EQ(ActiveDoneFlags(), (std::vector<bool>{true, false, false}));
}

TEST_F(UnlockingInATimedRun, a_done_objective_flashes_struck_through_at_the_top_right) {
  Report(E::Sweep7);
  EXPECT_EQ(TopRightPrompts(), (Texts{"<s> Do 7 <sprite name=\"IconUp\"> </s>"}));
}

TEST_F(UnlockingInATimedRun, a_done_objective_is_told_to_analytics_once_by_its_number) {
  // One report is enough for Sweep7; the two that follow must not send the event again. The 1
  // expected is the objective's number, not a count of events.
  Report(E::Sweep7, 3);
  EXPECT_EQ(ObjectiveEvents(), (Ids{1}));
}

TEST_F(UnlockingInATimedRun, an_objective_of_several_steps_needs_them_all) {
  // 19 of 20 steps leave one. The event belongs to the last step, so none may have been sent yet.
  Report(E::Collect20Stars, 19);
  EXPECT_EQ(StateOf(E::Collect20Stars), EGameAchievementState::REVEALED);
  EXPECT_EQ(Objectives().Find(E::Collect20Stars)->NbStepsLeft(), 1);
  EXPECT_TRUE(ObjectiveEvents().empty());
  Report(E::Collect20Stars);
  EXPECT_EQ(StateOf(E::Collect20Stars), EGameAchievementState::UNLOCKED);
  EXPECT_EQ(ObjectiveEvents(), (Ids{2}));
}

TEST_F(UnlockingInATimedRun, the_steps_of_an_objective_must_fall_within_one_run) {
  Report(E::Collect20Stars, 19);
  // A new run drops the steps of the one before. Were they carried over, 19 + 19 = 38 would be
  // past the 20 needed; instead it takes the twentieth report of the second run.
  StartTimedRun();
  Report(E::Collect20Stars, 19);
  EXPECT_EQ(StateOf(E::Collect20Stars), EGameAchievementState::REVEALED);
  Report(E::Collect20Stars);
  EXPECT_EQ(StateOf(E::Collect20Stars), EGameAchievementState::UNLOCKED);
}

TEST_F(UnlockingInATimedRun, an_objective_of_another_level_does_not_count) {
  Report(E::ReachT2NoFever);
  Report(E::ReachT3);
  EXPECT_EQ(StateOf(E::ReachT2NoFever), EGameAchievementState::HIDDEN);
  EXPECT_EQ(StateOf(E::ReachT3), EGameAchievementState::HIDDEN);
  EXPECT_TRUE(ObjectiveEvents().empty());
  EXPECT_TRUE(TopRightPrompts().empty());
}

TEST_F(UnlockingInATimedRun, stars_before_the_objective_is_active_do_not_count) {
  Report(E::Collect60Stars, 59);
  // The 59 reports above came while the objective was not active. Once the level up makes it
  // active, one more would be the sixtieth if they had counted, yet it stays REVEALED.
  ASSERT_TRUE(Objectives().LevelUp(3));
  Report(E::Collect60Stars);
  EXPECT_EQ(StateOf(E::Collect60Stars), EGameAchievementState::REVEALED);
}

// --- elsewhere ------------------------------------------------------------------

enum class OtherRun { NoMode, Tutorial, InfiniteRun, AnotherMode };

// Takes WithParamInterface rather than TestWithParam, since ObjectivesTest already derives from
// testing::Test and a second Test base would make it ambiguous.
class UnlockingOutsideTheTimedRun : public ObjectivesTest, public ::testing::WithParamInterface<OtherRun> {
 protected:
  void Start(OtherRun run) {
    switch (run) {
      case OtherRun::NoMode: break;
      case OtherRun::Tutorial: StartRun<TutorialRun>(game::GMRun::Definition{}); break;
      case OtherRun::InfiniteRun: StartRun<InfiniteRun>(game::GMRun::Definition{}); break;
      case OtherRun::AnotherMode: {
        // Built by hand because StartRun passes a definition to the component, and this mode is
        // created without one.
        auto& mode = game.world().createObject("Mode").addComponent<game_test::RecordingMode>();
        game::GameModeManager::Singleton(game.world())->CurrentGameMode(&mode);
        break;
      }
    }
  }
};

TEST_P(UnlockingOutsideTheTimedRun, counts_for_nothing) {
  Launch();
  // Coaching also keeps steps from counting, so it is switched off before the run starts; what
  // remains to hold them back is the mode.
  Data().Tuto.bShowInGameTuto = false;
  Start(GetParam());
  Report(E::ReachT2);
  Report(E::Collect20Stars, 20);
  // REVEALED, not HIDDEN: both objectives are active, so the reports are not ignored for belonging
  // to another level. All 20 star steps are still to do.
  EXPECT_EQ(StateOf(E::ReachT2), EGameAchievementState::REVEALED);
  EXPECT_EQ(Objectives().Find(E::Collect20Stars)->NbStepsLeft(), 20);
  EXPECT_TRUE(ObjectiveEvents().empty());
  EXPECT_TRUE(TopRightPrompts().empty());
}

// GoogleTest builds the test names from these, so they must be unique and made of letters, digits
// and underscores.
std::string NameOf(const ::testing::TestParamInfo<OtherRun>& info) {
  switch (info.param) {
    case OtherRun::NoMode: return "with_no_mode";
    // Named "Classic" in analytics, as the timed run is.
    case OtherRun::Tutorial: return "in_the_tutorial";
    case OtherRun::InfiniteRun: return "in_the_infinite_run";
    case OtherRun::AnotherMode: return "in_another_mode";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Objectives, UnlockingOutsideTheTimedRun,
                         ::testing::Values(OtherRun::NoMode, OtherRun::Tutorial, OtherRun::InfiniteRun,
                                           OtherRun::AnotherMode),
                         NameOf);

class UnlockingInACoachedRun : public ObjectivesTest {};

TEST_F(UnlockingInACoachedRun, counts_for_nothing_until_the_next_uncoached_run) {
  Launch();
  StartTimedRun(/*bCoached=*/true);
  // The coaching ends during the run: the run still began coached.
  Data().Tuto.bShowInGameTuto = false;
  Report(E::ReachT2);
  EXPECT_EQ(StateOf(E::ReachT2), EGameAchievementState::REVEALED);
  // Sets the coaching flag to false and makes a new mode current; the same report that was ignored
  // a moment ago now counts.
  StartTimedRun();
  Report(E::ReachT2);
  EXPECT_EQ(StateOf(E::ReachT2), EGameAchievementState::UNLOCKED);
}

// --- online ---------------------------------------------------------------------

class ObjectivesOnline : public ObjectivesTest {
 protected:
  using Reports = std::vector<SignedInService::Report>;
  static constexpr double kRevealed = 0;
  static constexpr double kUnlocked = 100;

  SignedInService service;
};

TEST_F(ObjectivesOnline, a_signed_in_launch_reveals_the_mirrored_active_objectives_and_the_level_up) {
  // Provided before Launch, so that the player is already signed in when the objectives are set
  // up.
  game.engine().services().provide<engine::OnlineGameService>(service);
  Launch();
  EXPECT_EQ(service.reports, (Reports{{game::GPGSTundrel::achievement_level_up, kRevealed},
                                      {game::GPGSTundrel::achievement_reach_territory_2, kRevealed}}));
  EXPECT_TRUE(game.log().has("[Achievement] Reveal LevelUp"));
  EXPECT_TRUE(game.log().has("[Achievement] Reveal Sweep7"));  // logged, though not mirrored
}

TEST_F(ObjectivesOnline, a_mirrored_objective_done_is_unlocked_online) {
  game.engine().services().provide<engine::OnlineGameService>(service);
  Launch();
  StartTimedRun();
  // Drops the reveals sent during the launch, leaving the reports made by the run.
  service.reports.clear();
  Report(E::ReachT2);
  Report(E::Sweep7);
  // Sweep7 is done as well but has no online counterpart, so it shows up in the log and not among
  // the reports.
  EXPECT_EQ(service.reports, (Reports{{game::GPGSTundrel::achievement_reach_territory_2, kUnlocked}}));
  EXPECT_TRUE(game.log().has("[Achievement] Unlock ReachT2"));
  EXPECT_TRUE(game.log().has("[Achievement] Unlock Sweep7"));
}

TEST_F(ObjectivesOnline, nothing_is_reported_while_signed_out) {
  Launch(RecordWith({{E::ReachT10, true}, {E::FlyThroughT4InFever, false}, {E::Do20CloudTouchesNotInFever, false}}));
  // No service was provided, so even an explicit update must neither report nor log.
  Objectives().UpdateOnline();
  EXPECT_FALSE(game.log().has("[Achievement] Reveal LevelUp"));
  EXPECT_FALSE(game.log().has("[Achievement] Unlock ReachT10"));
}

TEST_F(ObjectivesOnline, a_sign_in_reports_every_revealed_and_unlocked_objective_again) {
  Launch(RecordWith({{E::ReachT10, true}, {E::FlyThroughT4InFever, false}, {E::Do20CloudTouchesNotInFever, false}}));
  // A run has started since the unlock, so its steps are counted afresh.
  StartTimedRun();
  // The service arrives after the launch, so nothing has been sent yet and UpdateOnline has to
  // catch up. ReachT10 goes out as done although a new run has begun: a fresh count of steps does
  // not undo an unlock.
  game.engine().services().provide<engine::OnlineGameService>(service);
  Objectives().UpdateOnline();
  EXPECT_EQ(service.reports, (Reports{{game::GPGSTundrel::achievement_reach_territory_10, kUnlocked},
                                      {game::GPGSTundrel::achievement_level_up, kRevealed}}));
  EXPECT_TRUE(game.log().has("[Achievement] Reveal Do20CloudTouchesNotInFever"));
}

}  // namespace
