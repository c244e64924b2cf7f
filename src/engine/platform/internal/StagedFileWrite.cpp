#include "engine/platform/internal/StagedFileWrite.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
// As many links as the kernel itself follows before it gives up.
constexpr int kMaxLinksFollowed = 40;

// The file a path leads to through its symbolic links, the last one dangling
// or not; the path itself when it is no link (or the links loop).
std::filesystem::path followLinks(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  std::error_code failure;
  for (int hop = 0; hop < kMaxLinksFollowed; ++hop) {
    if (!std::filesystem::is_symlink(current, failure)) return current;
    const std::filesystem::path next = std::filesystem::read_symlink(current, failure);
    if (failure) return path;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return path;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target, pid_t process) {
  std::filesystem::path temporary = target;
  temporary += std::string(kTemporaryMark) + std::to_string(process);
  return temporary;
}

std::string describe(const std::string& what, const std::filesystem::path& path, const std::string& reason) {
  return "cannot " + what + " " + path.string() + ": " + reason;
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

// The temporary, new and empty; an owner-only one is made so by open itself,
// so that no other account can open it before its mode is set.
std::FILE* openTemporary(const std::filesystem::path& temporary, FileAccess access) {
  if (access == FileAccess::Shared) return std::fopen(temporary.c_str(), "wb");
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return nullptr;
  // A temporary left by an earlier write keeps its mode through O_CREAT.
  std::FILE* file = ::fchmod(descriptor, 0600) == 0 ? ::fdopen(descriptor, "wb") : nullptr;
  if (file == nullptr) {
    const int failure = errno;
    ::close(descriptor);
    errno = failure;
  }
  return file;
}

// A rename reaches the disk only with its folder's entry; without this a
// power cut right after a save could bring back the old file. Empty on
// success, else what went wrong.
std::string syncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  std::string trouble;
  if (descriptor < 0 || ::fsync(descriptor) != 0) trouble = describe("flush the folder", folder, std::strerror(errno));
  if (descriptor >= 0) ::close(descriptor);
  return trouble;
}

// The process that named a temporary "<target>.tmp-<pid>", if the name is one.
std::optional<pid_t> writerOf(const std::string& name, const std::string& targetName) {
  const std::string prefix = targetName + std::string(kTemporaryMark);
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
  pid_t process = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, process);
  if (error != std::errc() || stop != end || process <= 0) return std::nullopt;
  return process;
}

bool isRunning(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

StagedFileWrite::StagedFileWrite(std::filesystem::path target, FileAccess access)
    : m_Target(followLinks(target)), m_Temporary(temporaryBeside(m_Target, ::getpid())), m_Access(access) {}

StagedFileWrite::~StagedFileWrite() {
  if (m_bStaged) discardTemporary();
}

bool StagedFileWrite::stage(std::string_view content) {
  m_bStaged = false;
  std::FILE* file = openTemporary(m_Temporary, m_Access);
  if (file == nullptr) {
    m_Failure = describe("create", m_Temporary, std::strerror(errno));
    return false;
  }
  if (const int failure = writeAndSync(file, content); failure != 0) {
    m_Failure = describe("write", m_Temporary, std::strerror(failure));
    discardTemporary();
    return false;
  }
  m_bStaged = true;
  return true;
}

bool StagedFileWrite::commit() {
  if (!m_bStaged) {
    m_Failure = "nothing staged to replace " + m_Target.string();
    return false;
  }
  m_bStaged = false;
  std::error_code failure;
  std::filesystem::rename(m_Temporary, m_Target, failure);
  if (failure) {
    m_Failure = describe("rename over", m_Target, failure.message());
    discardTemporary();
    return false;
  }
  m_Warning = syncFolderOf(m_Target);
  return true;
}

void StagedFileWrite::discardTemporary() {
  std::error_code ignored;
  std::filesystem::remove(m_Temporary, ignored);
  m_bStaged = false;
}

int StagedFileWrite::removeStaleTemporaries(const std::filesystem::path& target) {
  const std::filesystem::path file = followLinks(target);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const std::string targetName = file.filename().string();
  int removed = 0;
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const std::optional<pid_t> writer = writerOf(entry->path().filename().string(), targetName);
    // This game's own, or another game's still being written: not stale.
    if (!writer || *writer == ::getpid() || isRunning(*writer)) continue;
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && std::filesystem::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace engine
