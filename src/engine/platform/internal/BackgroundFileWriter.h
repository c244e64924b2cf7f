#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Replaces one file's content (as writeFileAtomically does) on a thread of its
// own, so that the wait for the disk is never the game's. Only the newest
// content matters: content handed over while a write is under way replaces
// any still waiting. The thread starts with the first write and ends with
// the writer, which lets the write in hand finish first. What the writes
// came to is kept for the game's thread to log (the log is the game
// thread's alone).
class BackgroundFileWriter {
 public:
  struct Report {
    LogLevel level;
    std::string line;
  };

  explicit BackgroundFileWriter(std::filesystem::path file) : m_File(std::move(file)) {}
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  void write(std::string content);
  // Waits until every content handed over is written or has failed; false
  // when the last write failed.
  bool finish();
  // What went wrong since the last call, oldest first.
  std::vector<Report> takeReports();

 private:
  void run();

  const std::filesystem::path m_File;
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::optional<std::string> m_Waiting;
  bool m_bWriting = false;
  bool m_bStopping = false;
  bool m_bLastWritten = true;
  std::vector<Report> m_Reports;
  std::thread m_Thread;
};

}  // namespace engine
