#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;

// One line of a leaderboard: the rank starts at 1, and players with the same
// score share the better rank.
struct LeaderboardEntry {
  long long Rank = 0;
  std::string Name;
  long long Score = 0;
  // The line is the local player's own.
  bool bLocalPlayer = false;
};

// A leaderboard's scores of today, for every player (the global scope).
struct LeaderboardScores {
  // The service's day ("2027-01-04").
  std::string Day;
  // How many players have a score today.
  long long Total = 0;
  // The best players, best first.
  std::vector<LeaderboardEntry> Top;
  // The local player's line, when they have a score today.
  std::optional<LeaderboardEntry> LocalPlayer;
};

// A saved game of the service: what the game put in it, and how long the
// player had played when it was saved. Between two versions the one with the
// longest played time wins.
struct SavedGame {
  std::string Name;
  double TimePlayed = 0;  // seconds
  std::string Data;       // the game's bytes
};

// The platform's online game service: the local player's sign-in, progress on
// the service's achievements, scores sent to its leaderboards, today's
// leaderboard and saved games. Identifiers are the service's own strings;
// this layer knows nothing of what they mean.
//
// Every request answers through a completion taking a success flag. A real
// service answers later, at the start of a frame; a request made while signed
// out answers false. The assembly may provide a platform service to its
// engine; without one, of() is the local service below, which the engine then
// keeps, so game code never tests for null. A service that offers no leaderboard or saved games refuses those
// requests at once, as the base class does.
class OnlineGameService {
 public:
  using Completion = std::function<void(bool bSuccess)>;
  using ScoresCompletion = std::function<void(bool bSuccess, const LeaderboardScores& scores)>;
  using SavedGameCompletion = std::function<void(bool bSuccess, const SavedGame& game)>;

  virtual ~OnlineGameService() = default;

  // The service provided to the world's engine, else its local one.
  static OnlineGameService& of(const World& world);

  // Whether there is a service to sign in to at all (a device without one,
  // or a game given no server, has none).
  virtual bool isAvailable() const { return false; }
  // The name the local player is known by to other players; empty until
  // they chose one (a service that asks for none answers empty).
  virtual std::string playerName() const { return {}; }
  // Whether the player must choose a name before they can sign in.
  virtual bool needsPlayerName() const { return false; }
  // Takes the name the player chose; false, with nothing changed, for a name
  // the service does not accept (see isAcceptablePlayerName).
  virtual bool choosePlayerName(std::string_view /*name*/) { return false; }

  virtual bool isSignedIn() const = 0;
  virtual void authenticate(Completion onDone) = 0;
  virtual void signOut() = 0;
  // percent is 0 to reveal an achievement and 100 to unlock it.
  virtual void reportAchievementProgress(std::string_view achievementId, double percent, Completion onDone) = 0;
  virtual void reportScore(std::string_view leaderboardId, long long score, Completion onDone) = 0;

  // Today's scores of every player on the leaderboard: the best `limit` and
  // the local player's own line.
  virtual void loadTodayScores(std::string_view leaderboardId, int limit, ScoresCompletion onDone);
  // The saved game of that name, from the service, or the copy in hand when
  // its played time is longer. Succeeds with empty data when there is none.
  virtual void openSavedGame(std::string_view name, SavedGameCompletion onDone);
  // Stores the game, unless the service holds a version played longer.
  virtual void commitSavedGame(const SavedGame& game, Completion onDone);
  // The data of the saved game of that name.
  virtual void readSavedGame(std::string_view name, SavedGameCompletion onDone);

  static constexpr std::size_t kMaxPlayerNameCharacters = 24;
  // A name other players may see: 1 to 24 characters of printable UTF-8, not
  // only spaces.
  static bool isAcceptablePlayerName(std::string_view name);
};

// The service of a device with no online game service: never signed in, so
// every request fails at once. That is said once in the log, not at each
// request, since a whole session of play makes many.
class LocalOnlineGameService final : public OnlineGameService {
 public:
  bool isSignedIn() const override { return false; }
  void authenticate(Completion onDone) override;
  void signOut() override {}
  void reportAchievementProgress(std::string_view achievementId, double percent, Completion onDone) override;
  void reportScore(std::string_view leaderboardId, long long score, Completion onDone) override;

  bool hasLoggedNotSignedIn() const { return m_bLoggedNotSignedIn; }

 private:
  void refuse(const Completion& onDone);

  bool m_bLoggedNotSignedIn = false;
};

}  // namespace engine
