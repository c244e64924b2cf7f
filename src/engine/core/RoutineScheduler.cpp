/*
 * Drives coroutines from one wait to the next. start() enters a routine in m_Entries and runs its
 * first stretch at once; after each stretch step() either ends it or has schedule() turn the wait
 * left in its promise into a frame number and a clock time, which the two per-frame passes test.
 * An ended routine keeps its entry, with an empty handle, until removeEnded() runs after a pass,
 * so indexes hold still while a pass walks the list.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : m_Entries) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineId RoutineScheduler::start(SlotId owner, Routine routine) {
  Entry entry{RoutineId{m_NextId++}, owner, routine.release()};
  if (!entry.handle) return {};
  m_Entries.push_back(entry);
  // The entry must be in the list by now, because step() looks it up by id. A routine that never
  // waits is already over when this returns, and stopping its id then does nothing.
  step(entry.id, entry.handle);
  return entry.id;
}

// Takes the id and the handle by value: a reference into m_Entries would dangle once the running
// routine starts another and the list grows.
void RoutineScheduler::step(RoutineId id, Routine::Handle handle) {
  auto entryOf = [this, id] {
    return std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
  };
  entryOf()->bRunning = true;
  handle.resume();
  // Look the entry up again: the routine may have started others, moving the entries.
  auto found = entryOf();
  found->bRunning = false;
  // A coroutine may be destroyed only while suspended, so a stop asked for during resume() takes
  // effect here.
  if (handle.done() || found->bStopRequested) {
    handle.destroy();
    found->handle = {};
    m_bHasEnded = true;
  } else {
    schedule(*found);
  }
}

void RoutineScheduler::schedule(Entry& entry) {
  const RoutineWait& wait = entry.handle.promise().wait;
  entry.kind = wait.kind;
  // Even a wait of 0 seconds lasts until the next frame. Half a second begun at time 2.0 in frame
  // 10 gives resumeAt 2.5 and earliestFrame 11.
  entry.earliestFrame = m_Time.frameCount() + 1;
  switch (wait.kind) {
    case WaitKind::GameSeconds: entry.resumeAt = m_Time.time() + wait.seconds; break;
    case WaitKind::UnscaledSeconds: entry.resumeAt = m_Time.unscaledTime() + wait.seconds; break;
    case WaitKind::EndOfFrame: entry.earliestFrame = m_Time.frameCount(); break;
    case WaitKind::NextFrame:
    case WaitKind::None: break;
  }
}

bool RoutineScheduler::isDue(const Entry& entry) const {
  if (m_Time.frameCount() < entry.earliestFrame) return false;
  switch (entry.kind) {
    case WaitKind::GameSeconds: return m_Time.time() + Time::kClockTolerance >= entry.resumeAt;
    case WaitKind::UnscaledSeconds: return m_Time.unscaledTime() + Time::kClockTolerance >= entry.resumeAt;
    case WaitKind::NextFrame:
    case WaitKind::None: return true;
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::resume(Entry& entry) {
  const Component* owner = m_World.component(entry.owner);
  if (!owner) {
    stop(entry.id);
    return;
  }
  // The routine is left suspended here; World::forgetComponent() ends it through stopAllOf() when
  // the owner goes.
  if (owner->isPendingDestroy()) return;
  step(entry.id, entry.handle);
}

void RoutineScheduler::resumeDue() {
  const std::size_t count = m_Entries.size();
  for (std::size_t i = 0; i < count && i < m_Entries.size(); ++i) {
    if (m_Entries[i].handle && m_Entries[i].kind != WaitKind::EndOfFrame && isDue(m_Entries[i])) {
      resume(m_Entries[i]);
    }
  }
  removeEnded();
}

void RoutineScheduler::resumeEndOfFrame() {
  const std::size_t count = m_Entries.size();
  for (std::size_t i = 0; i < count && i < m_Entries.size(); ++i) {
    Entry& entry = m_Entries[i];
    if (entry.handle && entry.kind == WaitKind::EndOfFrame && entry.earliestFrame <= m_Time.frameCount()) {
      resume(entry);
    }
  }
  removeEnded();
}

void RoutineScheduler::stop(RoutineId routine) {
  for (Entry& entry : m_Entries) {
    if (entry.id == routine) end(entry);
  }
}

void RoutineScheduler::stopAllOf(SlotId owner) {
  for (Entry& entry : m_Entries) {
    if (entry.owner == owner) end(entry);
  }
}

// Destroys a suspended routine at once but only flags a running one, which step() then ends.
// Ending an entry twice is harmless, since the empty handle returns early.
void RoutineScheduler::end(Entry& entry) {
  if (!entry.handle) return;
  if (entry.bRunning) {
    entry.bStopRequested = true;
    return;
  }
  entry.handle.destroy();
  entry.handle = {};
  m_bHasEnded = true;
}

// Ended entries that still await removal are not counted.
std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return bool(e.handle); }));
}

void RoutineScheduler::removeEnded() {
  if (!m_bHasEnded) return;
  std::erase_if(m_Entries, [](const Entry& e) { return !e.handle; });
  m_bHasEnded = false;
}

}  // namespace engine
