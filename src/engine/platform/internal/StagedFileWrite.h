#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace engine {

// Replaces a file in two steps so that whoever reads it, and whatever stops
// the game in between, finds either the old content whole or the new content
// whole. stage() writes the new content to a temporary file beside the target
// ("<name>.tmp-<process id>") and forces it to disk; commit() renames it over
// the target, which the file system does in one step. Until commit() the
// target is untouched. A target that is a symbolic link is written through:
// the file it leads to is replaced, and the link stays.
//
// Nothing here logs: what went wrong is in failure() (and a lesser trouble in
// warning()), for the caller to log, from whichever thread it writes on.
class StagedFileWrite {
 public:
  // An owner-only file is created readable and writable by the player's
  // account alone (mode 0600) from its first byte on.
  explicit StagedFileWrite(std::filesystem::path target, FileAccess access = FileAccess::Shared);
  // Removes a temporary that was staged but never committed.
  ~StagedFileWrite();

  StagedFileWrite(const StagedFileWrite&) = delete;
  StagedFileWrite& operator=(const StagedFileWrite&) = delete;

  // False, with failure() saying why and no temporary left, when the content
  // cannot be written and flushed to disk.
  bool stage(std::string_view content);
  // False, with failure() saying why and the target as it was, when nothing
  // is staged or the rename fails.
  bool commit();

  // The file that is replaced: the target, or the file its links lead to.
  const std::filesystem::path& target() const { return m_Target; }
  const std::filesystem::path& temporary() const { return m_Temporary; }
  const std::string& failure() const { return m_Failure; }
  const std::string& warning() const { return m_Warning; }

  // The temporaries of writes to target that a stopped game left behind
  // (those of a game still running are left alone); removed, so that only
  // the file itself remains. Returns how many went.
  static int removeStaleTemporaries(const std::filesystem::path& target);

 private:
  void discardTemporary();

  std::filesystem::path m_Target;
  std::filesystem::path m_Temporary;
  FileAccess m_Access;
  bool m_bStaged = false;
  std::string m_Failure;
  std::string m_Warning;
};

}  // namespace engine
