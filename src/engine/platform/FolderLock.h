#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// One game at a time in a data folder: two games writing the same record
// would each overwrite the other's best score. The lock is the system's
// (flock) on a file of the folder, which holds the process id of the game
// that has it; the system lets go of it however the game ends, a crash
// included, so a stopped game never leaves the folder locked.
class FolderLock {
 public:
  static constexpr const char* kFileName = "tundrel.lock";

  // The folder's lock for this game, or nothing with why set to one
  // sentence: another game has it ("another game (process 1234) is using
  // /home/ulf/.local/share/tundrel"), or the lock file cannot be opened.
  static std::optional<FolderLock> take(const std::filesystem::path& folder, std::string& why);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Lets the folder go.
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : m_Descriptor(descriptor) {}

  int m_Descriptor = -1;
};

}  // namespace engine
