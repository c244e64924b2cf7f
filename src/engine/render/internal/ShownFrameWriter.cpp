/*
 * Hands frames from the caller to one writing thread through a queue that both share under a
 * mutex. write() adds a job and starts the thread if need be, serve() saves the jobs one by one,
 * and takeWritten() collects the results. One condition variable carries all the news: a new job,
 * a finished one, or the order to stop.
 */
#include "engine/render/internal/ShownFrameWriter.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/render/internal/TextureFiles.h"

namespace engine {
namespace {

ShownFrameWriter::Written writeWhole(const ShownFrame& frame, const std::string& path) {
  // Another game on the same data folder never writes the same temporary.
  const std::string staging = path + ".tmp-" + std::to_string(::getpid());
  ShownFrameWriter::Written written{path, false, {}};
  written.bSaved = saveShownFramePng(frame, staging, written.failure);
  std::error_code renaming;
  // The temporary lies in the same folder as its target, so the rename replaces the file in one
  // step.
  if (written.bSaved) std::filesystem::rename(staging, path, renaming);
  if (renaming) {
    written.failure = renaming.message();
    written.bSaved = false;
  }
  // The error code is reused only to keep the removal from throwing; the failure kept for the
  // caller stays as it was.
  if (!written.bSaved) std::filesystem::remove(staging, renaming);
  return written;
}

}  // namespace

struct ShownFrameWriter::Queue {
  struct Job {
    ShownFrame frame;
    std::string path;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool bWriting = false;
  bool bStopping = false;
  std::vector<Written> written;
  std::thread thread;
};

ShownFrameWriter::ShownFrameWriter() : m_Queue(std::make_shared<Queue>()) {}

ShownFrameWriter::~ShownFrameWriter() {
  // A limit of zero only asks whether work remains, without waiting for it.
  const bool bFinished = finish(std::chrono::milliseconds(0));
  {
    std::lock_guard lock(m_Queue->mutex);
    m_Queue->bStopping = true;
  }
  m_Queue->changed.notify_all();
  if (!m_Queue->thread.joinable()) return;
  if (bFinished) {
    m_Queue->thread.join();
  } else {
    // The thread holds its own share of the queue, which therefore outlives the writer. Detaching
    // must come before the queue can be destroyed, as destroying a joinable std::thread ends the
    // program.
    m_Queue->thread.detach();
  }
}

void ShownFrameWriter::write(ShownFrame frame, std::string path) {
  {
    std::lock_guard lock(m_Queue->mutex);
    m_Queue->jobs.push_back({std::move(frame), std::move(path)});
    // Started under the lock, the thread cannot look at the queue before this job is in it.
    if (!m_Queue->thread.joinable()) m_Queue->thread = std::thread(serve, m_Queue);
  }
  m_Queue->changed.notify_all();
}

std::vector<ShownFrameWriter::Written> ShownFrameWriter::takeWritten() {
  std::lock_guard lock(m_Queue->mutex);
  return std::exchange(m_Queue->written, {});
}

bool ShownFrameWriter::finish(std::chrono::milliseconds limit) {
  std::unique_lock lock(m_Queue->mutex);
  // An empty queue is not enough: the job being written has already been taken out of it.
  return m_Queue->changed.wait_for(lock, limit, [this] { return m_Queue->jobs.empty() && !m_Queue->bWriting; });
}

void ShownFrameWriter::serve(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  for (;;) {
    // Frames still waiting are written before the thread ends.
    queue->changed.wait(lock, [&] { return !queue->jobs.empty() || queue->bStopping; });
    if (queue->jobs.empty()) return;
    const Queue::Job job = std::move(queue->jobs.front());
    queue->jobs.pop_front();
    queue->bWriting = true;
    // The lock is released while encoding and writing, so that write() and takeWritten() need not
    // wait for the disk.
    lock.unlock();
    Written written = writeWhole(job.frame, job.path);
    lock.lock();
    queue->bWriting = false;
    queue->written.push_back(std::move(written));
    // Wakes a finish() that may be waiting for this last job.
    queue->changed.notify_all();
  }
}

}  // namespace engine
