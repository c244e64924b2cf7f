/*
 * Reads and writes whole files and makes names for new ones. keepCopyBeside() joins the pieces: it
 * stamps a name with compactUtcTime(), lets firstUnusedPath() find a free variant and writes it
 * through writeFileAtomically().
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/internal/StagedFileWrite.h"

namespace engine {

bool readTextFile(const std::filesystem::path& path, std::string& out) {
  out.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    Log::error("[Files] cannot open " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  char chunk[4096];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, count);
  const bool failed = std::ferror(file) != 0;
  // Saved before fclose, which may change errno.
  const int failure = errno;
  std::fclose(file);
  if (failed) {
    Log::error("[Files] cannot read " + path.string() + ": " + std::strerror(failure));
    out.clear();
    return false;
  }
  return true;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
  StagedFileWrite write(path);
  return write.stage(content) && write.commit();
}

// ".." is refused anywhere, so "a..b" fails too. The explicit length 3 keeps the NUL in the set of
// refused characters; without it the view would end there and let that byte through.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string compactUtcTime(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  // sizeof counts the closing NUL: 16 characters and 1 make 17 bytes, an exact fit for a
  // four-digit year.
  char text[sizeof "YYYYMMDDTHHMMSSZ"];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path firstUnusedPath(const std::filesystem::path& wanted) {
  std::filesystem::path candidate = wanted;
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as taken. With "a" and "a-1"
  // present the result is "a-2". A path whose status cannot be read ends the search as well.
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
                                     std::string_view content) {
  std::filesystem::path wanted = file;
  // += extends the file name itself, where / would make a path below the file.
  wanted += ".";
  wanted += label;
  wanted += "-";
  wanted += compactUtcTime(std::chrono::system_clock::now());
  const std::filesystem::path copy = firstUnusedPath(wanted);
  if (!writeFileAtomically(copy, content)) {
    Log::error("[Files] could not keep a copy of what was unreadable in " + file.string());
    return {};
  }
  Log::info("[Files] kept a copy of what was unreadable in " + file.string() + " as " + copy.string());
  return copy;
}

}  // namespace engine
