#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What must reach the pack's server: a score or an achievement's progress.
// Each entry has its own report id, made when it is queued, so that the
// server stores a score sent twice (a retry after an answer lost on the way)
// only once.
struct PackReport {
  std::string Report;  // 32 lowercase hex characters
  // A score, or else an achievement's progress.
  std::optional<long long> Score;
  std::string Achievement;
  bool bRevealed = false;
  bool bUnlocked = false;
  int Steps = 0;

  bool IsScore() const { return Score.has_value(); }
};

// The reports not yet taken by the server, oldest first, kept in the data
// folder ("pack-queue.json") so that they survive a restart of the game.
class PackQueue {
 public:
  static constexpr const char* kFileName = "pack-queue.json";

  // The reports in the file (none for a missing file). A file, or an entry,
  // that cannot be read is logged and its bytes kept beside it; the entries
  // that can be read are taken. Called on the game's thread.
  static std::vector<PackReport> Load(const std::filesystem::path& file);
  // Replaces the file safely with these reports; false with why in failure.
  // Logs nothing: it is called away from the game's thread.
  static bool Save(const std::filesystem::path& file, const std::vector<PackReport>& reports, std::string& failure);

  // Achievement and saved-game names the server takes: 1 to 64 of [A-Za-z0-9_.-].
  static bool IsServerName(const std::string& name);
};

}  // namespace engine
