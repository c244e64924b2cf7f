#include "engine/platform/internal/StagedFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp-" + std::to_string(::getpid());
  return temporary;
}

void logFailure(const std::string& what, const std::filesystem::path& path, const std::string& reason) {
  Log::error("[Files] cannot " + what + " " + path.string() + ": " + reason);
}

// Writes and flushes the whole content to a file that is then closed; returns
// 0 on success, else the errno of the first step that failed.
int writeAndSync(std::FILE* file, std::string_view content) {
  int failure = 0;
  if (std::fwrite(content.data(), 1, content.size(), file) != content.size() ||
      std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0) {
    failure = errno;
  }
  if (std::fclose(file) != 0 && failure == 0) failure = errno;
  return failure;
}

// A rename reaches the disk only with its folder's entry; without this a
// power cut right after a save could bring back the old file.
void syncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0 || ::fsync(descriptor) != 0) {
    Log::warning("[Files] cannot flush the folder " + folder.string() + ": " + std::strerror(errno));
  }
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace

StagedFileWrite::StagedFileWrite(std::filesystem::path target)
    : m_Target(std::move(target)), m_Temporary(temporaryBeside(m_Target)) {}

StagedFileWrite::~StagedFileWrite() {
  if (m_bStaged) discardTemporary();
}

bool StagedFileWrite::stage(std::string_view content) {
  m_bStaged = false;
  std::FILE* file = std::fopen(m_Temporary.c_str(), "wb");
  if (file == nullptr) {
    logFailure("create", m_Temporary, std::strerror(errno));
    return false;
  }
  if (const int failure = writeAndSync(file, content); failure != 0) {
    logFailure("write", m_Temporary, std::strerror(failure));
    discardTemporary();
    return false;
  }
  m_bStaged = true;
  return true;
}

bool StagedFileWrite::commit() {
  if (!m_bStaged) {
    Log::error("[Files] nothing staged to replace " + m_Target.string());
    return false;
  }
  m_bStaged = false;
  std::error_code failure;
  std::filesystem::rename(m_Temporary, m_Target, failure);
  if (failure) {
    logFailure("rename over", m_Target, failure.message());
    discardTemporary();
    return false;
  }
  syncFolderOf(m_Target);
  return true;
}

void StagedFileWrite::discardTemporary() {
  std::error_code ignored;
  std::filesystem::remove(m_Temporary, ignored);
  m_bStaged = false;
}

}  // namespace engine
