/*
 * Writes whole file contents on one thread of its own, started by the first write(). m_Waiting is
 * a single slot, so newer content replaces what has not been begun. m_Mutex guards the shared
 * state, and m_Changed wakes both the thread and callers in finish().
 */
#include "engine/platform/internal/BackgroundFileWriter.h"

#include "engine/platform/Files.h"

namespace engine {

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(m_Mutex);
    m_bStopping = true;
  }
  m_Changed.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
}

void BackgroundFileWriter::write(std::string content) {
  {
    std::lock_guard lock(m_Mutex);
    m_Waiting = std::move(content);
    if (!m_Thread.joinable()) m_Thread = std::thread([this] { run(); });
  }
  m_Changed.notify_all();
}

bool BackgroundFileWriter::finish() {
  std::unique_lock lock(m_Mutex);
  // Both are tested because the slot is emptied before the disk write starts.
  m_Changed.wait(lock, [this] { return !m_Waiting && !m_bWriting; });
  return m_bLastWritten;
}

std::vector<BackgroundFileWriter::Report> BackgroundFileWriter::takeReports() {
  std::lock_guard lock(m_Mutex);
  return std::exchange(m_Reports, {});
}

void BackgroundFileWriter::run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    // Content still waiting is written before the thread ends.
    m_Changed.wait(lock, [this] { return m_Waiting || m_bStopping; });
    if (!m_Waiting) return;
    const std::string content = std::move(*m_Waiting);
    m_Waiting.reset();
    m_bWriting = true;
    // Unlocked during the disk write, so write() and takeReports() do not wait for it.
    lock.unlock();
    std::string failure;
    std::string warning;
    const bool bWritten = writeFileAtomically(m_File, content, failure, warning);
    lock.lock();
    m_bWriting = false;
    m_bLastWritten = bWritten;
    if (!failure.empty()) m_Reports.push_back({LogLevel::Error, "[Files] " + failure});
    if (!warning.empty()) m_Reports.push_back({LogLevel::Warning, "[Files] " + warning});
    m_Changed.notify_all();
  }
}

}  // namespace engine
