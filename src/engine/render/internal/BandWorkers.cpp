/*
 * Shares one job's bands between the calling thread and helpers that sleep between jobs. run()
 * posts the job under the mutex and wakes them, then all draw band numbers from one atomic
 * counter. Only one run() may be under way at a time, since the job's fields are shared.
 */
#include "engine/render/internal/BandWorkers.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

BandWorkers::BandWorkers(int helperThreads) {
  for (int i = 0; i < helperThreads; ++i) m_Threads.emplace_back([this] { serve(); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(m_Mutex);
    m_bStopping = true;
  }
  m_WorkReady.notify_all();
  for (std::thread& thread : m_Threads) thread.join();
}

int BandWorkers::coresForThisProcess() {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
#endif
  // hardware_concurrency() may give 0 when the count is unknown.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int BandWorkers::helpersForThisMachine() { return std::clamp(coresForThisProcess() - 1, 0, 7); }

void BandWorkers::run(int bandCount, const std::function<void(int)>& work) {
  if (m_Threads.empty() || bandCount <= 1) {
    for (int band = 0; band < bandCount; ++band) work(band);
    return;
  }
  {
    std::lock_guard lock(m_Mutex);
    m_Work = &work;
    m_BandCount = bandCount;
    m_NextBand = 0;
    // Counts helpers, not bands: even one that finds no band left must report back, so none still
    // reads m_Work once run() returns.
    m_Busy = static_cast<int>(m_Threads.size());
    ++m_Job;
  }
  m_WorkReady.notify_all();
  takeBands();
  std::unique_lock lock(m_Mutex);
  m_WorkDone.wait(lock, [this] { return m_Busy == 0; });
  m_Work = nullptr;
}

void BandWorkers::takeBands() {
  // With 3 bands the counter gives out 0, 1 and 2; a thread that draws 3 or more stops.
  for (int band = m_NextBand++; band < m_BandCount; band = m_NextBand++) (*m_Work)(band);
}

void BandWorkers::serve() {
  unsigned jobsSeen = 0;
  for (;;) {
    {
      std::unique_lock lock(m_Mutex);
      m_WorkReady.wait(lock, [&] { return m_bStopping || m_Job != jobsSeen; });
      if (m_bStopping) return;
      jobsSeen = m_Job;
    }
    takeBands();
    {
      std::lock_guard lock(m_Mutex);
      --m_Busy;
    }
    m_WorkDone.notify_one();
  }
}

}  // namespace engine
