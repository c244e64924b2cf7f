/*
 * Checks signing in to the pack from the menu, the line that tells the player's rank, and the page
 * where a new player takes a name. ScriptedPack acts as the online service: it queues sign-ins and
 * score loads until a test answers them, which lets the states in between be examined. A typical
 * test calls launchMenu, then answerSignIns, then answerLoads, and runs a frame where a screen has
 * to catch up. The SignIn fixture has the pack installed before the game launches and withdraws it
 * before the game is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/OnlineGameService.h"
#include "game/RunReport.h"
#include "game/app/App.h"
#include "game/common/SceneNames.h"
#include "game/online/RankFinder.h"
#include "game/online/SocialSignIn.h"
#include "game/online/SocialSignInBtn.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/UISignInPage.h"
#include "support/CaseNames.h"

namespace game {
namespace {

using engine::LeaderboardEntry;
using engine::LeaderboardScores;

// A pack whose answers the test gives, when it likes.
class ScriptedPack final : public engine::OnlineGameService {
 public:
  bool isAvailable() const override { return true; }
  // Clearing the name is how a test makes the player new to the pack.
  bool needsPlayerName() const override { return name.empty(); }
  std::string playerName() const override { return name; }
  bool choosePlayerName(std::string_view chosen) override {
    name = chosen;
    return true;
  }
  bool isSignedIn() const override { return bSignedIn; }
  // Only keeps the callback: the sign-in counts as running until answerSignIns is called.
  void authenticate(Completion onDone) override { pendingSignIns.push_back(std::move(onDone)); }
  void signOut() override { bSignedIn = false; }
  // Achievement and score reports are answered at once; sign-ins and loads are the calls left
  // waiting.
  void reportAchievementProgress(std::string_view, double, Completion onDone) override {
    if (onDone) onDone(true);
  }
  void reportScore(std::string_view, long long score, Completion onDone) override {
    scores.push_back(score);
    if (onDone) onDone(true);
  }
  void loadTodayScores(std::string_view, int, ScoresCompletion onDone) override {
    pendingLoads.push_back(std::move(onDone));
  }

  // Answers the sign-ins waiting now. The list is swapped out first, because a callback may start
  // another sign-in, and adding to the list while looping over it would invalidate the loop; such
  // a newcomer waits for the next answer. The flag is set before the callbacks run, so they
  // already see the new state.
  void answerSignIns(bool bSuccess) {
    std::vector<Completion> waiting;
    waiting.swap(pendingSignIns);
    bSignedIn = bSuccess;
    for (Completion& done : waiting) {
      if (done) done(bSuccess);
    }
  }
  // Swaps the list out for the same reason. With no load waiting it does nothing, so the sign-in
  // that leads to a load has to be answered first.
  void answerLoads(bool bSuccess, const LeaderboardScores& board) {
    std::vector<ScoresCompletion> waiting;
    waiting.swap(pendingLoads);
    for (ScoresCompletion& done : waiting) done(bSuccess, board);
  }

  std::string name = "Grey Fang";
  bool bSignedIn = false;
  std::vector<Completion> pendingSignIns;
  std::vector<ScoresCompletion> pendingLoads;
  std::vector<long long> scores;
};

// Keeps the pack provided to the engine for as long as this object lives. It holds references, so
// the engine and the pack must both outlive it.
class PackInstalled {
 public:
  PackInstalled(engine::Engine& engine, engine::OnlineGameService& pack) : m_Engine(engine), m_Pack(pack) {
    // The parameter has the base class as its type, so the pack is provided as an
    // OnlineGameService.
    engine.services().provide(pack);
  }
  ~PackInstalled() { m_Engine.services().withdraw(m_Pack); }
  // A copy would withdraw the same pack a second time.
  PackInstalled(const PackInstalled&) = delete;
  PackInstalled& operator=(const PackInstalled&) = delete;

 private:
  engine::Engine& m_Engine;
  engine::OnlineGameService& m_Pack;
};

class SignIn : public ::testing::Test {
 protected:
  void launchMenu(bool bSignedInBefore) {
    // Stored before the launch, so that the game starts from a record that asks for the automatic
    // sign-in.
    if (bSignedInBefore) game.storeRecord(R"({"Version":3,"bShouldSignInSocial":true})");
    game.launch(SceneNames::Menu);
    // The menu's screens come once its run has started, and start with them.
    for (int frame = 0; frame < 60 * 20 && !(UIGMMenu::Singleton(game.world()) && UIGMMenu::Singleton(game.world())->IsInMain()); ++frame) {
      // Gives up after 1200 frames, so a menu that never reaches its main page cannot hang the
      // test. The singleton is looked up anew for each check, as it may be null until the screens
      // exist.
      game.runFrames(1);
    }
    game.runSeconds(0.5);
  }
  SocialSignIn& signIn() { return *SocialSignIn::Instance(game.world()); }
  // Takes the first rank line of the world, so a scene that has one must be loaded.
  RankFinder& rank() { return *game.world().findComponents<RankFinder>().front(); }
  bool shouldSignIn() { return App::Singleton(game.world())->Data().bShouldSignInSocial; }

  // The order of these three members matters. They are destroyed in reverse: the pack is withdrawn
  // while the engine still exists, then the game goes, and the pack itself goes last.
  ScriptedPack pack;
  game_test::GameFixture game;
  PackInstalled installed{game.engine(), pack};
};

TEST_F(SignIn, a_player_who_never_signed_in_is_not_signed_in_at_launch_and_is_asked_to_go_online) {
  launchMenu(false);
  EXPECT_TRUE(pack.pendingSignIns.empty());
  EXPECT_FALSE(game.log().has("[Social] Auto signin"));
  EXPECT_EQ(rank().RankText(), RankFinder::ERankText::GoOnline);
  EXPECT_EQ(rank().RankStr(), "Go online to see your rank in the pack.");
}

TEST_F(SignIn, after_a_sign_in_every_later_launch_signs_in_by_itself) {
  launchMenu(true);
  EXPECT_TRUE(game.log().has("[Social] Auto signin"));
  EXPECT_TRUE(game.log().has("[Social] user authenticating"));
  // The launch has asked the pack to sign in, but no answer has been given, so the sign-in is
  // still running.
  EXPECT_TRUE(signIn().IsBusy());
  pack.answerSignIns(true);
  EXPECT_TRUE(game.log().has("[Social] user authenticated"));
  EXPECT_FALSE(signIn().IsBusy());
  EXPECT_TRUE(shouldSignIn());
}

TEST_F(SignIn, a_sign_in_sets_the_flag_and_a_second_one_while_it_runs_is_ignored_with_its_callback_never_called) {
  launchMenu(false);
  std::vector<bool> first;
  int secondCalls = 0;
  // Collects the answers in a list, so that a callback called twice would show as well as one
  // never called.
  signIn().StartLogin([&](bool bSuccess) { first.push_back(bSuccess); });
  signIn().StartLogin([&](bool) { ++secondCalls; });
  EXPECT_EQ(pack.pendingSignIns.size(), 1u);
  pack.answerSignIns(true);
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_EQ(secondCalls, 0);
  EXPECT_TRUE(shouldSignIn());
  // Signed in already: nothing more, and no callback.
  signIn().StartLogin([&](bool) { ++secondCalls; });
  // answerSignIns emptied the queue, so an empty queue here means that no new request reached the
  // pack.
  EXPECT_TRUE(pack.pendingSignIns.empty());
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(SignIn, a_failed_sign_in_is_logged_and_keeps_the_automatic_sign_in_as_it_was) {
  launchMenu(true);
  std::optional<bool> result;
  // Answers the sign-in that the launch began by itself, not one started by the test.
  pack.answerSignIns(false);
  EXPECT_TRUE(game.log().has("[Social] user authentication failed"));
  EXPECT_TRUE(shouldSignIn());
  // A failure leaves the player neither busy nor signed in, so a new sign-in is accepted. The
  // optional tells an answer of false from no answer at all.
  signIn().StartLogin([&](bool bSuccess) { result = bSuccess; });
  pack.answerSignIns(false);
  EXPECT_EQ(result, false);
  EXPECT_FALSE(signIn().IsBusy());
}

TEST_F(SignIn, signing_out_is_refused_while_busy_or_signed_out_and_otherwise_ends_the_automatic_sign_in) {
  launchMenu(false);
  // Refused three times over the test's course would be wrong: it is refused here because nobody
  // is signed in, and again below because a sign-in is running; after the answer it goes through.
  EXPECT_FALSE(signIn().SignOut());
  signIn().StartLogin({});
  EXPECT_FALSE(signIn().SignOut());
  pack.answerSignIns(true);
  EXPECT_TRUE(signIn().SignOut());
  EXPECT_TRUE(game.log().has("[Social] logging out"));
  EXPECT_FALSE(pack.bSignedIn);
  // Signing out clears the stored flag, where a failed sign-in leaves it alone.
  EXPECT_FALSE(shouldSignIn());
}

struct RankCase {
  const char* name;
  bool bLoaded;
  long long total;
  std::optional<LeaderboardEntry> player;
  const char* text;
};

class RankLine : public SignIn, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankLine, tells_the_share_of_the_pack_or_why_it_cannot) {
  launchMenu(true);
  pack.answerSignIns(true);
  const RankCase& c = GetParam();
  // No frame runs between the two answers, so the load must already have been asked for while the
  // sign-in was being answered.
  pack.answerLoads(c.bLoaded, {.Day = "2027-01-04", .Total = c.total, .Top = {}, .LocalPlayer = c.player});
  game.runFrames(1);
  EXPECT_EQ(rank().RankStr(), c.text);
  EXPECT_EQ(game.world().findComponents<RankFinder>().front()->RankStr(), c.text);
}

// The share is rank over total: 4 of 8 gives 50%, while 1 of 1000 is 0.1% and is shown as 1%. A
// load that succeeds without an entry for the player gives the greeting, whether or not others
// ran; a load that fails gives the same line as being offline.
INSTANTIATE_TEST_SUITE_P(
    Answers, RankLine,
    ::testing::Values(
        RankCase{"first_of_a_thousand", true, 1000, LeaderboardEntry{1, "", 9000, true},
                 "Today: top 1% of the pack with 9000 points."},
        RankCase{"last_of_a_thousand", true, 1000, LeaderboardEntry{1000, "", 12, true},
                 "Today: top 100% of the pack with 12 points."},
        RankCase{"halfway", true, 8, LeaderboardEntry{4, "", 700, true}, "Today: top 50% of the pack with 700 points."},
        RankCase{"no_score_today", true, 1000, std::nullopt, "Hello young cub, how far can you run today?"},
        RankCase{"nobody_ran", true, 0, std::nullopt, "Hello young cub, how far can you run today?"},
        RankCase{"the_pack_did_not_answer", false, 0, std::nullopt, "Go online to see your rank in the pack."}),
    test_support::ByCaseName());

struct PercentCase {
  const char* name;
  long long rank;
  long long total;
  std::optional<int> percent;
};

class TopPercent : public ::testing::TestWithParam<PercentCase> {};

// The percentage is 100 * rank / total. 25 of 1000 is 2.5 and goes to 2, 35 of 1000 is 3.5 and
// goes to 4, both to the even neighbour. 12 of 10 would be 120 and is held at 100. A rank or total
// of 0 gives no percentage.
TEST_P(TopPercent, rounds_halves_to_even_and_stays_between_1_and_100) {
  const PercentCase& c = GetParam();
  EXPECT_EQ(RankFinder::TopPercent(c.rank, c.total), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Ranks, TopPercent,
                         ::testing::Values(PercentCase{"first_of_a_thousand_is_raised_to_1", 1, 1000, 1},
                                           PercentCase{"last_of_a_thousand", 1000, 1000, 100},
                                           PercentCase{"two_and_a_half_goes_down_to_2", 25, 1000, 2},
                                           PercentCase{"three_and_a_half_goes_up_to_4", 35, 1000, 4},
                                           PercentCase{"a_rank_past_the_total_stays_at_100", 12, 10, 100},
                                           PercentCase{"alone", 1, 1, 100},
                                           PercentCase{"no_total", 1, 0, std::nullopt},
                                           PercentCase{"no_rank", 0, 1000, std::nullopt}),
                         test_support::ByCaseName());

TEST_F(SignIn, the_rank_line_says_where_it_is_on_the_way) {
  launchMenu(true);
  EXPECT_EQ(rank().RankStr(), "Connecting to the pack...");
  pack.answerSignIns(true);
  // The frame lets the line move on from connecting to searching; the load it waits for is still
  // unanswered.
  game.runFrames(1);
  EXPECT_EQ(rank().RankStr(), "Finding your rank in the pack...");
  EXPECT_TRUE(game.log().has("[Social] RankFinder: loading scores"));
  pack.answerLoads(false, {});
  EXPECT_TRUE(game.log().has("[Social] RankFinder: load scores FAILED"));
}

TEST_F(SignIn, the_report_tells_the_rank_line_on_screen_and_during_a_run_the_rank_it_came_to_last) {
  launchMenu(true);
  pack.answerSignIns(true);
  pack.answerLoads(true, {.Day = "2027-01-04", .Total = 8, .Top = {}, .LocalPlayer = LeaderboardEntry{4, "", 700, true}});
  const char* const kRank = "Today: top 50% of the pack with 700 points.";
  EXPECT_EQ(RunReport::collect(game.engine()).rankText, kRank);

  // The timed run's score screen is hidden while the wolf runs: its rank
  // line never started and would tell of nothing it heard.
  ASSERT_TRUE(game.engine().scenes().loadSceneNow(SceneNames::TimeRun));
  game.runSeconds(1);
  // The new scene has a rank line of its own, which the report could pick by mistake. Without one,
  // the check below would prove nothing.
  ASSERT_FALSE(game.world().findComponents<RankFinder>().empty());
  EXPECT_EQ(RunReport::collect(game.engine()).rankText, kRank);
}

TEST_F(SignIn, the_sign_in_button_counts_its_dots_while_a_sign_in_runs) {
  launchMenu(true);
  std::vector<SocialSignInBtn*> buttons = game.world().findComponents<SocialSignInBtn>();
  ASSERT_EQ(buttons.size(), 1u);
  // A second of sign-in already: the dots count on from where they are.
  std::vector<int> dots{buttons[0]->NbDots()};
  // Samples at the pace of the dots, one more every 0.2 seconds.
  for (int step = 0; step < 5; ++step) {
    game.runSeconds(0.2);
    dots.push_back(buttons[0]->NbDots());
  }
  // The count runs 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0. Comparing neighbours makes the
  // starting value irrelevant.
  for (std::size_t step = 1; step < dots.size(); ++step) EXPECT_EQ(dots[step], (dots[step - 1] + 1) % 4) << step;
  EXPECT_FALSE(buttons[0]->Button()->interactable());
  pack.answerSignIns(true);
  // The button notices the end of the sign-in on its next frame, then drops its dots and can be
  // pressed again.
  game.runFrames(1);
  EXPECT_EQ(buttons[0]->NbDots(), 0);
  EXPECT_TRUE(buttons[0]->Button()->interactable());
}

TEST_F(SignIn, a_player_new_to_the_pack_picks_the_name_offered_on_the_name_page_before_signing_in) {
  // Cleared before the launch, so the menu meets a player without a name from the start.
  pack.name.clear();
  launchMenu(false);
  std::optional<bool> result;
  UIGMMenu::Singleton(game.world())->OpenSignInPage([&](bool bSuccess) { result = bSuccess; });
  game.runSeconds(0.5);
  EXPECT_TRUE(UIGMMenu::Singleton(game.world())->IsInSignIn());
  UISignInPage& page = *game.world().findComponents<UISignInPage>().front();
  // Kept as a copy, to compare with what the pack receives after the click.
  const std::string offered = page.OfferedName();
  EXPECT_TRUE(engine::OnlineGameService::isAcceptablePlayerName(offered)) << offered;
  page.OnClickSignIn();
  // The pack has the name while its sign-in is still pending, so the name was chosen without
  // waiting for the answer.
  EXPECT_EQ(pack.name, offered);
  EXPECT_EQ(pack.pendingSignIns.size(), 1u);
  pack.answerSignIns(true);
  // The callback given to OpenSignInPage receives the pack's answer; the page then needs a moment
  // to give way to the main menu.
  EXPECT_EQ(result, true);
  game.runSeconds(0.5);
  EXPECT_TRUE(UIGMMenu::Singleton(game.world())->IsInMain());
}

TEST_F(SignIn, leaving_the_name_page_signs_nobody_in) {
  pack.name.clear();
  launchMenu(false);
  std::optional<bool> result;
  UIGMMenu::Singleton(game.world())->OpenSignInPage([&](bool bSuccess) { result = bSuccess; });
  game.runSeconds(0.5);
  game.world().findComponents<UISignInPage>().front()->OnClickNotNow();
  // Leaving the page answers the callback with false, without the pack being given a name or asked
  // to sign in.
  EXPECT_EQ(result, false);
  EXPECT_TRUE(pack.name.empty());
  EXPECT_TRUE(pack.pendingSignIns.empty());
}

}  // namespace
}  // namespace game
