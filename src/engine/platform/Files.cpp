/*
 * Reads, writes and names files through POSIX calls, giving trouble as text that a caller may log
 * or pass on. A read opens the file once and checks that descriptor, so the checks hold for the
 * very file whose bytes are returned. Atomic writes go to StagedFileWrite, staged first and
 * committed second. Keeping a copy joins these pieces: it reads the copies already there, finds a
 * free name and writes atomically. Where a function comes in two forms, the one with a why or
 * failure argument does the work and the other adds the logging.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/internal/StagedFileWrite.h"

namespace engine {
namespace {

// Clears out as well, since a read that failed part way or ran past the limit has already put
// bytes there.
FileRead unreadable(const std::string& reason, std::string& out, std::string& why) {
  why = reason;
  out.clear();
  return FileRead::Unreadable;
}

constexpr const char* kNotRegular = "it is not a regular file";

// Reads what the descriptor holds, up to one byte past maxBytes (so that a
// file growing while it is read shows as too large).
bool readAll(int descriptor, std::string& out, std::size_t maxBytes) {
  char chunk[4096];
  // At exactly maxBytes one more read runs, to tell the end of the file from a file that grew.
  // Whole chunks are appended, so out can pass the limit by up to 4096 bytes before the loop
  // stops.
  while (out.size() <= maxBytes) {
    const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
    if (count == 0) return true;
    if (count < 0) {
      // A signal cut in before any byte arrived, so asking again loses nothing.
      if (errno == EINTR) continue;
      return false;
    }
    out.append(chunk, static_cast<std::size_t>(count));
  }
  return true;
}

// Whether a copy already kept under this label holds these bytes.
std::filesystem::path identicalCopy(const std::filesystem::path& file, std::string_view label,
                                    std::string_view content) {
  // For save.json and the label bad this is "save.json.bad-"; the time is left out, so copies from
  // any moment match.
  const std::string prefix = file.filename().string() + "." + std::string(label) + "-";
  std::error_code failure;
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent path, which cannot be opened as a folder.
  if (folder.empty()) folder = ".";
  // A folder that cannot be listed counts as holding no copy, and the caller then writes a new
  // one.
  for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    std::error_code ignored;
    // Comparing sizes first spares reading copies that cannot match. When file_size fails it
    // returns the largest value, so that entry is skipped too.
    if (!entry->path().filename().string().starts_with(prefix) || entry->file_size(ignored) != content.size()) {
      continue;
    }
    std::string kept;
    if (readRegularFile(entry->path(), kept, content.size()) == FileRead::Read && kept == content) {
      return entry->path();
    }
  }
  return {};
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes) {
  std::string why;
  const FileRead read = readRegularFile(path, out, maxBytes, why);
  if (read == FileRead::Unreadable) Log::error("[Files] cannot read " + path.string() + ": " + why);
  return read;
}

FileRead readRegularFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes,
                         std::string& why) {
  out.clear();
  // Not blocking: a named pipe would otherwise wait for a writer forever.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    // Only ENOENT means missing; other failures, such as a denied permission, must not pass for a
    // file that was never there.
    if (errno == ENOENT) return FileRead::Missing;
    return unreadable(std::strerror(errno), out, why);
  }
  struct stat status {};
  // Each test below runs only when those before it passed, and all outcomes meet at the one close.
  // A 12-byte file with maxBytes 10 is refused by its size, before any read.
  std::string trouble;
  if (::fstat(descriptor, &status) != 0) {
    trouble = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    trouble = kNotRegular;
  } else if (static_cast<std::size_t>(status.st_size) > maxBytes) {
    trouble = "it is larger than " + std::to_string(maxBytes) + " bytes";
  } else if (!readAll(descriptor, out, maxBytes)) {
    // errno is still that of the failed read, as readAll returns straight after it.
    trouble = std::strerror(errno);
  } else if (out.size() > maxBytes) {
    trouble = "it grew past " + std::to_string(maxBytes) + " bytes while it was read";
  }
  ::close(descriptor);
  if (!trouble.empty()) return unreadable(trouble, out, why);
  return FileRead::Read;
}

int openRegularFileToAppend(const std::filesystem::path& path, std::string& why) {
  // Not blocking: a named pipe with no reader refuses at once (ENXIO) instead.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) {
    why = errno == ENXIO ? kNotRegular : std::strerror(errno);
    return -1;
  }
  // The open can also succeed on a device or on a pipe that has a reader, so the descriptor itself
  // is checked.
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
  ::close(descriptor);
  why = kNotRegular;
  return -1;
}

bool readTextFile(const std::filesystem::path& path, std::string& out) {
  switch (readRegularFile(path, out, kMaxTextFileBytes)) {
    case FileRead::Read: return true;
    case FileRead::Missing: Log::error("[Files] cannot open " + path.string() + ": there is no such file"); return false;
    // readRegularFile has already logged the reason.
    case FileRead::Unreadable: return false;
  }
  return false;
}

bool writeWholeFile(const std::filesystem::path& path, std::string_view content, std::string& why) {
  // O_TRUNC empties an existing file at once, so a failure after this leaves it cut short;
  // writeFileAtomically is the one that keeps the old content.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0) {
    why = std::strerror(errno);
    return false;
  }
  int failure = 0;
  // A write may take only part of what it is given: after 3 of 10 bytes, the next call starts at
  // byte 3 and offers 7.
  for (std::size_t written = 0; written < content.size() && failure == 0;) {
    const ssize_t count = ::write(descriptor, content.data() + written, content.size() - written);
    if (count > 0) {
      written += static_cast<std::size_t>(count);
    } else if (count == 0 || errno != EINTR) {
      // A count of zero sets no errno, so EIO stands in for it and ends the loop.
      failure = count == 0 ? EIO : errno;
    }
  }
  // The close's error is kept only when no write failed before it, so that why names the first
  // cause.
  if (::close(descriptor) != 0 && failure == 0) failure = errno;
  if (failure == 0) return true;
  why = std::strerror(failure);
  return false;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& failure,
                         std::string& warning, FileAccess access) {
  StagedFileWrite write(path, access);
  const bool bWritten = write.stage(content) && write.commit();
  failure = write.failure();
  warning = write.warning();
  return bWritten;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access) {
  std::string failure;
  std::string warning;
  const bool bWritten = writeFileAtomically(path, content, failure, warning, access);
  logWriteOutcome(failure, warning);
  return bWritten;
}

void logWriteOutcome(const std::string& failure, const std::string& warning) {
  if (!failure.empty()) Log::error("[Files] " + failure);
  if (!warning.empty()) Log::warning("[Files] " + warning);
}

int removeStaleTemporariesOf(const std::filesystem::path& path) {
  return StagedFileWrite::removeStaleTemporaries(path);
}

bool isPlainFileName(std::string_view name) {
  // The length 3 makes the NUL one of the refused characters instead of the end of the list. As
  // ".." is sought anywhere, "a..b" is refused too.
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string compactUtcTime(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  // The pattern is as long as the text it stands for: 16 characters and the closing NUL, 17 bytes.
  char text[sizeof "YYYYMMDDTHHMMSSZ"];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path firstUnusedPath(const std::filesystem::path& wanted) {
  std::filesystem::path candidate = wanted;
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as taken. With "a" and "a-1"
  // there, the result is "a-2".
  for (int counter = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored)); ++counter) {
    // Appended piece by piece: at -O3, GCC 12 warns of an overlap that
    // cannot happen in "-" + std::to_string(counter) (-Wrestrict).
    candidate = wanted;
    candidate += "-";
    candidate += std::to_string(counter);
  }
  return candidate;
}

std::filesystem::path keepCopyBeside(const std::filesystem::path& file, std::string_view label,
                                     std::string_view content, FileAccess access) {
  if (const std::filesystem::path kept = identicalCopy(file, label, content); !kept.empty()) {
    Log::info("[Files] what was unreadable in " + file.string() + " is already kept as " + kept.string());
    return kept;
  }
  std::filesystem::path wanted = file;
  wanted += ".";
  wanted += label;
  wanted += "-";
  wanted += compactUtcTime(std::chrono::system_clock::now());
  // Two different contents kept within the same second share a time stamp; the later one gets "-1"
  // after it.
  const std::filesystem::path copy = firstUnusedPath(wanted);
  if (!writeFileAtomically(copy, content, access)) {
    // writeFileAtomically has logged the cause; this adds which file went without its copy.
    Log::error("[Files] could not keep a copy of what was unreadable in " + file.string());
    return {};
  }
  Log::info("[Files] kept a copy of what was unreadable in " + file.string() + " as " + copy.string());
  return copy;
}

}  // namespace engine
