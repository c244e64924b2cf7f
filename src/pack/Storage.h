#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pack/ConnectionPool.h"
#include "pack/Database.h"

namespace pack {

// What the pack keeps, and its rules, written once in the SQL that both
// back ends take: players, each day's best score per player with the day's
// counts per score band, achievement progress, and saved games. Safe to call
// from many threads, and from many servers on one PostgreSQL database: every
// rule holds inside one short transaction, none in the server's memory.
class Storage {
 public:
  // Most saved games and achievements one player may keep, so that one
  // player cannot fill the disk.
  static constexpr std::int64_t savesPerPlayer = 32;
  static constexpr std::int64_t achievementsPerPlayer = 256;

  Storage(Database& database, std::size_t connections);
  // Creates what is missing of the tables and indexes.
  void prepareSchema();

  enum class Enrolment { Created, Renamed, OtherSecret };
  Enrolment enrolPlayer(const std::string& id, const std::string& name, const std::string& secretHash);

  enum class Access { Granted, UnknownPlayer, WrongSecret, AnotherPlayer };
  Access access(const std::string& id, const std::string& secretHash);

  struct ScoreReceipt {
    bool stored;
    std::optional<std::int64_t> bestToday;  // none: a retry of another day's report, and nothing today
  };
  ScoreReceipt reportScore(const std::string& player, const std::string& report, const std::string& day,
                           std::int64_t score);

  struct RankedPlayer {
    std::int64_t rank;
    std::string name;
    std::int64_t score;
    std::string player;
  };
  struct Standing {
    std::int64_t rank;
    std::int64_t score;
  };
  struct DayPack {
    std::string day;
    std::int64_t players = 0;  // how many ran that day
    std::int64_t runs = 0;     // how many runs they reported
    std::vector<RankedPlayer> top;
    std::optional<Standing> standing;  // of the player asked about, when they ran that day
  };
  DayPack dayPack(const std::string& day, std::int64_t limit, const std::optional<std::string>& player);

  struct Achievement {
    std::string id;
    bool revealed = false;
    bool unlocked = false;
    std::int64_t steps = 0;
  };
  // Merges `progress` into what is kept so that nothing goes back; none
  // when the player already keeps as many achievements as allowed.
  std::optional<Achievement> mergeAchievement(const std::string& player, const Achievement& progress);
  std::vector<Achievement> achievements(const std::string& player);

  struct SavedGame {
    double timePlayed;
    std::string data;  // base64
  };
  struct SaveReceipt {
    enum class Kept { New, Stored, NoRoom } kept;
    double timePlayed;
  };
  // Keeps the version played the longest (the new one on a tie).
  SaveReceipt putSave(const std::string& player, const std::string& name, const SavedGame& save);
  std::optional<SavedGame> save(const std::string& player, const std::string& name);

 private:
  template <class Work>
  auto transaction(bool writing, Work work);
  std::optional<std::int64_t> bestOn(Connection& connection, const std::string& player, const std::string& day);
  std::int64_t betterPlayers(Connection& connection, const std::string& day, std::int64_t score);
  void moveBands(Connection& connection, const std::string& day, std::int64_t from, std::int64_t to);
  std::int64_t count(Connection& connection, std::string_view sql, const std::vector<SqlValue>& values);

  ConnectionPool pool_;
};

}  // namespace pack
