#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Time;
class World;

// Resumes the routines of every component when their waits are over. A wait
// begun during frame N is over at the earliest in frame N + 1 (end-of-frame
// waits: at the end of frame N), and each pass walks a snapshot, so routines
// started during a pass run from the next one.
class RoutineScheduler {
 public:
  RoutineScheduler(World& world, const Time& time) : m_World(world), m_Time(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId start(SlotId owner, Routine routine);
  void stop(RoutineId routine);
  void stopAllOf(SlotId owner);

  // The per-frame pass: every routine waiting for seconds or the next frame.
  void resumeDue();
  // The end-of-frame pass.
  void resumeEndOfFrame();

  std::size_t runningCount() const;

 private:
  struct Entry {
    RoutineId id;
    SlotId owner;
    Routine::Handle handle;
    WaitKind kind = WaitKind::None;
    double resumeAt = 0;
    std::uint64_t earliestFrame = 0;
    // A routine stopped while its code is running (by itself, or by a routine
    // it started) ends when it next suspends: its frame is still in use.
    bool bRunning = false;
    bool bStopRequested = false;
  };

  void resume(Entry& entry);
  // Runs a routine up to its next wait, then schedules or ends it.
  void step(RoutineId id, Routine::Handle handle);
  void schedule(Entry& entry);
  bool isDue(const Entry& entry) const;
  void end(Entry& entry);
  void removeEnded();

  World& m_World;
  const Time& m_Time;
  std::vector<Entry> m_Entries;
  std::uint64_t m_NextId = 1;
  bool m_bHasEnded = false;

};

}  // namespace engine
