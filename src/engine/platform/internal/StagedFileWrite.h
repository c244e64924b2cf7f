#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file in two steps so that whoever reads it, and whatever stops
// the game in between, finds either the old content whole or the new content
// whole. stage() writes the new content to a temporary file beside the target
// ("<name>.tmp-<process id>") and forces it to disk; commit() renames it over
// the target, which the file system does in one step. Until commit() the
// target is untouched.
class StagedFileWrite {
 public:
  explicit StagedFileWrite(std::filesystem::path target);
  // Removes a temporary that was staged but never committed.
  ~StagedFileWrite();

  StagedFileWrite(const StagedFileWrite&) = delete;
  StagedFileWrite& operator=(const StagedFileWrite&) = delete;

  // False, with an error logged and no temporary left, when the content
  // cannot be written and flushed to disk.
  bool stage(std::string_view content);
  // False, with an error logged and the target as it was, when nothing is
  // staged or the rename fails.
  bool commit();

  const std::filesystem::path& target() const { return m_Target; }
  const std::filesystem::path& temporary() const { return m_Temporary; }

 private:
  void discardTemporary();

  std::filesystem::path m_Target;
  std::filesystem::path m_Temporary;
  bool m_bStaged = false;
};

}  // namespace engine
