#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What reading a file came to.
enum class FileRead {
  Read,        // the whole file is in hand
  Missing,     // nothing by that name
  Unreadable,  // something that cannot or must not be read: see the log
};

// Reads the whole of a regular file of at most maxBytes into out. A missing
// file is Missing, with nothing logged. Anything but a regular file (a
// folder, a named pipe, a device: never waited on), a larger file, or one
// that cannot be read is Unreadable, with an error logged. out is empty
// unless the file was read.
FileRead readRegularFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes);

// The same, logging nothing: why a file is Unreadable is in why ("it is not
// a regular file", ...), for a caller that says it in its own words.
FileRead readRegularFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes,
                         std::string& why);

// Opens a regular file to append to, made when it is missing, and never
// waits on what is in its place: a named pipe, a device or a folder is
// refused. The descriptor, or -1 with why saying what was refused.
int openRegularFileToAppend(const std::filesystem::path& path, std::string& why);

// The largest file readTextFile reads: far beyond any of the game's own.
constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// Reads the whole file into out. False, with an error logged and out empty,
// when the file is missing or cannot be read (see readRegularFile).
bool readTextFile(const std::filesystem::path& path, std::string& out);

// Writes content to the path as it stands, in place, for what the player
// asked to be written where they chose (a report, a screenshot: a device
// such as /dev/stdout is written to, never replaced). Every failure counts,
// the close's included (a full disk may tell only then): false, with why.
bool writeWholeFile(const std::filesystem::path& path, std::string_view content, std::string& why);

// Who may read a file the game writes: anyone the folder lets in, or the
// player's account alone (a secret).
enum class FileAccess { Shared, OwnerOnly };

// Replaces the file's content through a StagedFileWrite, so that a failure or
// a crash part way leaves the previous file whole; a symbolic link is
// written through to its file. False, with an error logged, when the new
// content could not be put in place.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Shared);

// The same, logging nothing, for a write made away from the game's thread:
// what went wrong is in failure (and a lesser trouble, the write done, in
// warning).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content, std::string& failure,
                         std::string& warning, FileAccess access = FileAccess::Shared);

// Logs what such a write came to, as writeFileAtomically(path, content) does.
void logWriteOutcome(const std::string& failure, const std::string& warning);

// Removes the temporary files that writes to path left when a game was
// stopped part way (see StagedFileWrite); returns how many.
int removeStaleTemporariesOf(const std::filesystem::path& path);

// True for a name that stays inside the folder it is joined to: not empty,
// no path separator, no "..", not ".".
bool isPlainFileName(std::string_view name);

// The moment as "YYYYMMDDTHHMMSSZ" in UTC: sortable, and safe in a file name.
std::string compactUtcTime(std::chrono::system_clock::time_point moment);

// The wanted path when nothing is there yet, else the first free one of
// "<wanted>-1", "<wanted>-2", ...
std::filesystem::path firstUnusedPath(const std::filesystem::path& wanted);

// Keeps content the game could not take as it was beside the file it came
// from, as "<file>.<label>-<UTC time>", so that nothing written later can
// destroy it; a copy of the same label already holding the same bytes serves
// again rather than a second one. Returns the copy's path, or an empty path
// with an error logged.
// A copy of an owner-only file is owner-only too.
std::filesystem::path keepCopyBeside(const std::filesystem::path& file, std::string_view label,
                                     std::string_view content, FileAccess access = FileAccess::Shared);

}  // namespace engine
