#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/services/OnlineGameService.h"
#include "engine/ui/Label.h"
#include "game/online/SocialSignIn.h"

namespace game {

// Today's leaderboard of every player: the query the rank labels share.
struct LeaderboardQuery {
  std::string Id;
  // How many of the best lines come back with the player's own.
  int Limit = 10;

  void LoadScores(engine::OnlineGameService& service, engine::OnlineGameService::ScoresCompletion onDone) const;
};

// A label telling the player's rank of the day as a share of the pack:
// "Today: top 12% of the pack with 4000 points.", or why it cannot yet. It
// reads the pack when it starts, again when the player signs in or out, and
// after a run's score was reported (LoadScoresEverywhere).
class RankFinder : public engine::Component, public OnSocialSignInReceiver {
 public:
  // What the label says, in the order it goes through.
  enum class ERankText { Connecting, Finding, Rank, Greeting, GoOnline };

  struct Definition {
    engine::Ref<engine::Label> Text;
    bool bLoadAtStartup = true;
  };

  explicit RankFinder(Definition definition);

  void LoadScores();
  // Every rank label reads the pack again (a score has just reached it).
  static void LoadScoresEverywhere(const engine::World& world);

  // The text shown now, in the current language.
  std::string RankStr() const;
  ERankText RankText() const { return m_eRankText; }

  // The share of the pack ahead of and with the player: rank / total as a
  // percentage, rounded to the nearest (a half to the even one), from 1 to
  // 100; none without a total, an entry or a rank.
  static std::optional<int> TopPercent(long long rank, long long total);
  // The text for a state: the rank's with its percentage and points.
  static std::string TextFor(const engine::World& world, ERankText text, int percent, long long points);

  // The text a rank line of the world came to last, kept when its scene
  // goes: no rank line is on screen during a run, and the last one tells the
  // rank as the game knows it.
  static const std::optional<std::string>& LatestText(const engine::World& world);

 protected:
  void onStart() override;
  void onUpdate() override;
  void OnSocialSignedIn(bool bSignedIn) override;

 private:
  // What the rank lines of one world share across its scenes, kept by the
  // world: the leaderboard query, made by the first line to start, and the
  // text a line came to last.
  struct SharedRank {
    std::optional<LeaderboardQuery> Leaderboard;
    std::optional<std::string> LatestText;
  };
  static SharedRank& SharedIn(const engine::World& world);
  const LeaderboardQuery& MakeLeaderboard() const;
  void Load();
  void Show(ERankText text);
  // What an answer of the pack makes of the line.
  struct Rank {
    ERankText Text = ERankText::Connecting;
    int Percent = 0;
    long long Points = 0;
  };
  static Rank RankIn(bool bSuccess, const engine::LeaderboardScores& scores);
  void OnScoresLoaded(bool bSuccess, const engine::LeaderboardScores& scores);

  Definition m_Definition;
  ERankText m_eRankText = ERankText::Connecting;
  int m_Percent = 0;
  long long m_Points = 0;
};

}  // namespace game
