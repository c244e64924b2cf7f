#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// The process id the lock file holds, as its holder wrote it; empty when it
// holds none.
std::string holderOf(int descriptor) {
  char digits[32] = {};
  const ssize_t count = ::pread(descriptor, digits, sizeof digits - 1, 0);
  if (count <= 0) return {};
  long process = 0;
  const auto [stop, error] = std::from_chars(digits, digits + count, process);
  return error == std::errc() && process > 0 ? std::to_string(process) : std::string();
}

// The lock file says who holds it, for the next game that finds it taken.
// Best effort: a full disk leaves it empty, and the lock holds all the same.
void writeHolder(int descriptor) {
  const std::string process = std::to_string(::getpid()) + "\n";
  if (::ftruncate(descriptor, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(descriptor, process.data(), process.size(), 0);
  }
}

}  // namespace

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder, std::string& why) {
  const std::filesystem::path file = folder / kFileName;
  // Never through a link: the lock is this folder's own file.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (descriptor < 0) {
    why = "cannot open " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int failure = errno;
    const std::string holder = holderOf(descriptor);
    ::close(descriptor);
    why = failure == EWOULDBLOCK ? "another game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                                       " is using " + folder.string()
                                 : "cannot lock " + file.string() + ": " + std::strerror(failure);
    return std::nullopt;
  }
  writeHolder(descriptor);
  return FolderLock(descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
    m_Descriptor = std::exchange(other.m_Descriptor, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  // Closing the last descriptor of the file lets the lock go.
  if (m_Descriptor >= 0) ::close(m_Descriptor);
}

}  // namespace engine
