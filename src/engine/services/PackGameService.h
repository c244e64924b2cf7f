#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/OnlineGameService.h"
#include "engine/services/PackServerAddress.h"

namespace engine {

class PackWorker;
struct PackIdentity;

// The online game service of the pack: our own game server (tundrel-pack),
// reached over HTTP with JSON. Every call runs on a network thread with its
// time-outs and its completion runs on the game's thread at the start of a
// frame, so no frame ever waits on the network.
//
// The player is known to the server by an id and a secret the game makes
// once and keeps in the data folder with the name they chose ("pack.json",
// owner-only). Signing in registers them (or finds them again) on the server.
// Scores and achievements' progress go through a queue kept in the data
// folder ("pack-queue.json"): each report has its own id, so a retry is
// stored once, and what the server did not take is sent when it answers
// again, also after a restart of the game. The queue is sent once a sign-in
// was asked for in this launch (an automatic one included), until the
// player signs out. The server keeps one leaderboard, today's; the saved
// games keep, of two versions, the one played longest.
class PackGameService final : public OnlineGameService, public EngineSystem {
 public:
  struct Settings {
    PackServerAddress Server;
    // Where pack.json and pack-queue.json are kept; it must exist.
    std::filesystem::path DataFolder;
    std::chrono::milliseconds ConnectTimeout{3000};
    // For each read and write of a call.
    std::chrono::milliseconds CallTimeout{5000};
    // The wait before the queue is tried again, doubling up to LongestRetry.
    std::chrono::milliseconds FirstRetry{2000};
    std::chrono::milliseconds LongestRetry{60000};
  };

  PackGameService(Engine& engine, Settings settings);
  ~PackGameService() override;
  PackGameService(const PackGameService&) = delete;
  PackGameService& operator=(const PackGameService&) = delete;

  bool isAvailable() const override { return true; }
  std::string playerName() const override;
  bool needsPlayerName() const override;
  bool choosePlayerName(std::string_view name) override;

  bool isSignedIn() const override { return m_bSignedIn; }
  void authenticate(Completion onDone) override;
  void signOut() override;
  void reportAchievementProgress(std::string_view achievementId, double percent, Completion onDone) override;
  void reportScore(std::string_view leaderboardId, long long score, Completion onDone) override;
  void loadTodayScores(std::string_view leaderboardId, int limit, ScoresCompletion onDone) override;
  void openSavedGame(std::string_view name, SavedGameCompletion onDone) override;
  void commitSavedGame(const SavedGame& game, Completion onDone) override;
  void readSavedGame(std::string_view name, SavedGameCompletion onDone) override;

  // Runs the completions of the calls that came back.
  void onFrameStart() override;

  // A call is on its way, or its completion waits for the next frame. Tests
  // run frames until it is not.
  bool isBusy() const;
  // Runs the completions of the calls under way as their answers come, for
  // at most `bound`, so that what the game tells at its end is what the
  // server answered. False when calls were still under way at the bound;
  // the game's quitting breaks them off.
  bool settle(std::chrono::milliseconds bound);
  // Reports in the queue, not yet taken by the server.
  std::size_t reportsWaiting() const;
  const PackServerAddress& server() const { return m_Settings.Server; }

  // The largest number of leaderboard lines one call asks for.
  static constexpr int kMostLeaderboardLines = 100;
  // The names of the files the client keeps in the data folder.
  static std::vector<std::string> keptFileNames();

 private:
  void keepSavedGame(const SavedGame& game);

  Engine& m_Engine;
  Settings m_Settings;
  std::unique_ptr<PackIdentity> m_Identity;
  std::unique_ptr<PackWorker> m_Worker;
  bool m_bSignedIn = false;
  // The saved games in hand: the last version opened or committed of each.
  std::map<std::string, SavedGame, std::less<>> m_SavedGames;
};

}  // namespace engine
