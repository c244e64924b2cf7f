/*
 * Rasterises queued drawings on its own threads and collects the results for the owner to take. A
 * job moves from m_Jobs to a thread, counted in m_Running, and then to m_Finished, all under one
 * mutex that is released while drawing. Results come in the order they finish, not the order they
 * were handed over.
 */
#include "engine/render/internal/DrawingWorkers.h"

#include <algorithm>
#include <utility>

namespace engine {

DrawingWorkers::DrawingWorkers(int threads) {
  // At least one thread, or takeFinished(true) would wait for ever on a queued job.
  for (int i = 0; i < std::max(1, threads); ++i) m_Threads.emplace_back([this] { serve(); });
}

DrawingWorkers::~DrawingWorkers() {
  {
    std::lock_guard lock(m_Mutex);
    m_bStopping = true;
    // Jobs not yet begun are dropped; the join below still waits for those being drawn.
    m_Jobs.clear();
  }
  m_WorkReady.notify_all();
  for (std::thread& thread : m_Threads) thread.join();
}

void DrawingWorkers::rasterise(std::shared_ptr<Texture> texture, std::string content, std::string path, float scale,
                               std::optional<DrawingCache> keepIn) {
  {
    std::lock_guard lock(m_Mutex);
    m_Jobs.push_back({std::move(texture), std::move(content), std::move(path), scale, std::move(keepIn)});
  }
  m_WorkReady.notify_one();
}

std::vector<DrawingWorkers::Finished> DrawingWorkers::takeFinished(bool wait) {
  std::unique_lock lock(m_Mutex);
  if (wait) m_WorkDone.wait(lock, [this] { return m_Jobs.empty() && m_Running == 0; });
  return std::exchange(m_Finished, {});
}

bool DrawingWorkers::busy() const {
  std::lock_guard lock(m_Mutex);
  return !m_Jobs.empty() || m_Running > 0 || !m_Finished.empty();
}

void DrawingWorkers::serve() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_Mutex);
      m_WorkReady.wait(lock, [this] { return m_bStopping || !m_Jobs.empty(); });
      if (m_bStopping) return;
      job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
      // Counted under the same lock as the removal, so a waiter never sees an empty queue while
      // this job is in neither place.
      ++m_Running;
    }
    Finished finished{std::move(job.texture), std::nullopt, {}};
    finished.drawing = rasteriseSvgPixels(job.content, job.path, job.scale, finished.failure);
    // If keeping fails, the drawing is still handed over, with the reason in failure.
    if (finished.drawing && job.keepIn) {
      const RasterisedDrawing& drawing = *finished.drawing;
      job.keepIn->keep(job.content, job.scale, drawing.width, drawing.height, drawing.pixelScale, drawing.pixels,
                       finished.failure);
    }
    {
      std::lock_guard lock(m_Mutex);
      m_Finished.push_back(std::move(finished));
      --m_Running;
    }
    m_WorkDone.notify_all();
  }
}

}  // namespace engine
