#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads the whole file into out. False, with an error logged and out empty,
// when the file cannot be opened or read.
bool readTextFile(const std::filesystem::path& path, std::string& out);

// Replaces the file's content through a StagedFileWrite, so that a failure or
// a crash part way leaves the previous file whole. False, with an error
// logged, when the new content could not be put in place.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// True for a name that stays inside the folder it is joined to: not empty,
// no path separator, no "..", not ".".
bool isPlainFileName(std::string_view name);

// The moment as "YYYYMMDDTHHMMSSZ" in UTC: sortable, and safe in a file name.
std::string compactUtcTime(std::chrono::system_clock::time_point moment);

// The wanted path when nothing is there yet, else the first free one of
// "<wanted>-1", "<wanted>-2", ...
std::filesystem::path firstUnusedPath(const std::filesystem::path& wanted);

// Keeps content the game could not read beside the file it came from, as
// "<file>.<label>-<UTC time>", so that nothing written later can destroy it.
// Returns the copy's path, or an empty path with an error logged.
std::filesystem::path keepCopyBeside(const std::filesystem::path& file, std::string_view label,
                                     std::string_view content);

}  // namespace engine
