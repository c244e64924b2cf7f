#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform_test {

// A fresh folder of its own for one test, removed with everything in it when
// the test ends.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter = 0;
    m_Path = std::filesystem::temp_directory_path() /
             ("tundrel-platform-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return m_Path; }
  std::filesystem::path operator/(std::string_view name) const { return m_Path / name; }

  // Every entry of the folder by name, for checking what a write left behind.
  std::vector<std::string> entryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_Path)) names.push_back(entry.path().filename());
    return names;
  }

 private:
  std::filesystem::path m_Path;
};

// Sets an environment variable (or removes it, for nullopt) and puts back
// what was there when it goes.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, std::optional<std::string> value) : m_Name(name) {
    if (const char* previous = std::getenv(name)) m_Previous = previous;
    set(value);
  }
  ~EnvironmentVariable() { set(m_Previous); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(m_Name, value->c_str(), 1);
    } else {
      ::unsetenv(m_Name);
    }
  }

  const char* m_Name;
  std::optional<std::string> m_Previous;
};

// Read and written here without the code under test, so that a fault in it
// cannot hide itself.
inline std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Makes every write past a size fail as it does on a full disk, until it goes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_Previous);
    // Past the limit the kernel also raises SIGXFSZ, which would end the test.
    m_PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_Previous;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_Previous);
    std::signal(SIGXFSZ, m_PreviousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_Previous{};
  void (*m_PreviousHandler)(int) = nullptr;
};

}  // namespace platform_test
