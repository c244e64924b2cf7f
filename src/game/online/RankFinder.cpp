/*
 * Works out the player's rank of the day as a percentage and turns it, or the reason there is
 * none, into a label's text. LoadScores() settles whether the player is signed in, Load() sends
 * the query, and the answer goes through RankIn() and OnScoresLoaded() to Show(). Show() sets the
 * state and stores its text in the world's SharedRank, while onUpdate() builds the text afresh for
 * the label. Callbacks may outlive the label, so they hold a Ref and check it before use.
 */
#include "game/online/RankFinder.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "game/app/App.h"
#include "game/common/Rounding.h"
#include "game/online/GPGSTundrel.h"

namespace game {
namespace {

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replaced(std::string text, std::string_view placeholder, const std::string& value) {
  if (const std::size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace

void LeaderboardQuery::LoadScores(engine::OnlineGameService& service,
                                  engine::OnlineGameService::ScoresCompletion onDone) const {
  service.loadTodayScores(Id, Limit, std::move(onDone));
}

RankFinder::RankFinder(Definition definition) : m_Definition(std::move(definition)) {}

void RankFinder::onStart() {
  if (!SharedIn(world()).Leaderboard) {
    MakeLeaderboard();
    LoadScores();
  }
  if (m_Definition.bLoadAtStartup) LoadScores();
}

// Makes the store on first use and hands it to the world to keep, so callers need no check for a
// missing one.
RankFinder::SharedRank& RankFinder::SharedIn(const engine::World& world) {
  if (SharedRank* shared = world.service<SharedRank>()) return *shared;
  return world.services().keep(std::make_unique<SharedRank>());
}

// Empty until a label of this world has been through Show(). The text is kept as translated at
// that time, so a later change of language does not alter it.
const std::optional<std::string>& RankFinder::LatestText(const engine::World& world) {
  return SharedIn(world).LatestText;
}

const LeaderboardQuery& RankFinder::MakeLeaderboard() const {
  std::optional<LeaderboardQuery>& leaderboard = SharedIn(world()).Leaderboard;
  if (!leaderboard) leaderboard = LeaderboardQuery{.Id = GPGSTundrel::leaderboard_leaderboard, .Limit = 10};
  return *leaderboard;
}

// Compares on each update, so a new state and a change of language both reach the label; setText()
// runs only when the text differs.
void RankFinder::onUpdate() {
  engine::Label* label = m_Definition.Text.get();
  if (!label) return;
  const std::string text = RankStr();
  if (label->text() != text) label->setText(text);
}

void RankFinder::LoadScores() {
  if (engine::OnlineGameService::of(world()).isSignedIn()) {
    Load();
    return;
  }
  // A player who signed out, or never signed in, is not signed in behind
  // their back by a label: they are asked to go online.
  const App* app = App::Singleton(world());
  if (!app || !app->Data().bShouldSignInSocial) {
    Show(ERankText::GoOnline);
    return;
  }
  engine::Log::info("[Social] RankFinder: user authenticating");
  Show(ERankText::Connecting);
  const engine::Ref<RankFinder> self(this);
  // If the label is gone when the answer comes, the Ref gives null and no scores are asked for.
  engine::OnlineGameService::of(world()).authenticate([self](bool bSuccess) {
    RankFinder* finder = self.get();
    if (!finder) return;
    if (bSuccess) {
      engine::Log::info("[Social] RankFinder: user authenticated");
      finder->Load();
    } else {
      engine::Log::info("[Social] RankFinder: user authentication failed");
      finder->Show(ERankText::GoOnline);
    }
  });
}

void RankFinder::Load() {
  Show(ERankText::Finding);
  engine::Log::info("[Social] RankFinder: loading scores");
  const engine::Ref<RankFinder> self(this);
  // A label told to read the pack before it started makes the query itself.
  MakeLeaderboard().LoadScores(engine::OnlineGameService::of(world()), [self, &world = world()](bool bSuccess, const engine::LeaderboardScores& scores) {
    if (RankFinder* finder = self.get()) {
      finder->OnScoresLoaded(bSuccess, scores);
      return;
    }
    // Its scene went while the pack answered: the answer is still the rank
    // as the game knows it.
    const Rank rank = RankIn(bSuccess, scores);
    SharedIn(world).LatestText = TextFor(world, rank.Text, rank.Percent, rank.Points);
  });
}

// Static, so that an answer can be read without a label. A failed load gives GoOnline; one that
// worked but yields no percentage gives Greeting.
RankFinder::Rank RankFinder::RankIn(bool bSuccess, const engine::LeaderboardScores& scores) {
  if (!bSuccess) return {.Text = ERankText::GoOnline};
  const std::optional<int> percent =
      scores.LocalPlayer ? TopPercent(scores.LocalPlayer->Rank, scores.Total) : std::nullopt;
  if (!percent) return {.Text = ERankText::Greeting};
  // A percentage exists only when LocalPlayer does, so its score can be read here unchecked.
  return {.Text = ERankText::Rank, .Percent = *percent, .Points = scores.LocalPlayer->Score};
}

void RankFinder::OnScoresLoaded(bool bSuccess, const engine::LeaderboardScores& scores) {
  engine::Log::info(bSuccess ? "[Social] RankFinder: load scores SUCCESS" : "[Social] RankFinder: load scores FAILED");
  const Rank rank = RankIn(bSuccess, scores);
  // The figures must be set before Show(), which builds the stored text from them.
  m_Percent = rank.Percent;
  m_Points = rank.Points;
  Show(rank.Text);
}

void RankFinder::OnSocialSignedIn(bool bSignedIn) {
  if (bSignedIn) {
    LoadScores();
  } else {
    Show(ERankText::GoOnline);
  }
}

void RankFinder::LoadScoresEverywhere(const engine::World& world) {
  for (RankFinder* finder : world.findComponents<RankFinder>()) finder->LoadScores();
}

void RankFinder::Show(ERankText text) {
  m_eRankText = text;
  SharedIn(world()).LatestText = RankStr();
}

std::string RankFinder::RankStr() const { return TextFor(world(), m_eRankText, m_Percent, m_Points); }

std::optional<int> RankFinder::TopPercent(long long rank, long long total) {
  if (total == 0 || rank <= 0) return std::nullopt;
  const double share = static_cast<double>(rank) / static_cast<double>(total) * 100.0;
  // A half goes to the even number: rank 1 of 8 is 12.5 and gives 12, rank 3 of 8 is 37.5 and
  // gives 38. Rank 1 of 1000 rounds to 0 and is raised to 1.
  return std::clamp(RoundHalfToEven(share), 1, 100);
}

std::string RankFinder::TextFor(const engine::World& world, ERankText text, int percent, long long points) {
  switch (text) {
    case ERankText::Connecting: return engine::translate(world, "Social/Connecting");
    case ERankText::Finding: return engine::translate(world, "Social/Finding");
    case ERankText::Greeting: return engine::translate(world, "Social/Greeting");
    case ERankText::GoOnline: return engine::translate(world, "Social/GoOnline");
    case ERankText::Rank: break;
  }
  return Replaced(Replaced(engine::translate(world, "Social/Rank"), "{0}", std::to_string(percent)), "{1}", std::to_string(points));
}

}  // namespace game
