#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads kept for drawing: run() hands out bands (numbered pieces of
// one job, such as strips of a frame's rows) to the threads and the caller
// alike, and returns once every band is done. Bands must not share data they
// write.
class BandWorkers {
 public:
  // helperThreads threads besides the caller's.
  explicit BandWorkers(int helperThreads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  void run(int bandCount, const std::function<void(int band)>& work);
  int threadCount() const { return static_cast<int>(m_Threads.size()) + 1; }

  // Helpers for this machine: the cores the game may run on less one, at
  // most 7 (more threads than cores only take turns, and pay for it).
  static int helpersForThisMachine();
  // The cores the game may run on (fewer than the machine's when it is held
  // to some, as with taskset).
  static int coresForThisProcess();

 private:
  void serve();
  void takeBands();

  std::vector<std::thread> m_Threads;
  std::mutex m_Mutex;
  std::condition_variable m_WorkReady;
  std::condition_variable m_WorkDone;
  const std::function<void(int)>* m_Work = nullptr;
  int m_BandCount = 0;
  std::atomic<int> m_NextBand{0};
  int m_Busy = 0;
  unsigned m_Job = 0;
  bool m_bStopping = false;
};

}  // namespace engine
