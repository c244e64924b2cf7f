/*
 * Follows one press from pointerDown through pointerMove to pointerUp or cancel, and raises the
 * drag events on the way. Without a press being tracked, moves and releases do nothing. Each
 * recorded position also feeds the samples from which the release speed is taken.
 */
#include "engine/ui/DragSurface.h"

namespace engine {

void DragSurface::pointerDown(Vector2 position, double time) {
  m_bTracking = true;
  m_bDragging = false;
  m_Start = position;
  m_Last = position;
  m_Samples.clear();
  record(position, time);
}

bool DragSurface::pointerMove(Vector2 position, double time) {
  if (!m_bTracking) return false;
  record(position, time);
  bool bBegan = false;
  if (!m_bDragging && (position - m_Start).length() > m_DeadZonePixels) {
    m_bDragging = true;
    bBegan = true;
    m_OnDragBegin.raise(position);
  }
  // Measured from the last position, not the start: with a dead zone of 10, moves to 6 and then 12
  // begin the drag and report 6.
  if (m_bDragging && position != m_Last) m_OnDrag.raise(position - m_Last);
  m_Last = position;
  return bBegan;
}

void DragSurface::pointerUp(Vector2 position, double time) {
  if (!m_bTracking) return;
  // Lifting the finger where it already was is no motion (it would read as a stop).
  if (position != m_Last) pointerMove(position, time);
  const bool bWasDragging = m_bDragging;
  const Vector2 velocity = releaseVelocity();
  // Cleared before the event is raised, so listeners already find isDragging false.
  m_bTracking = false;
  m_bDragging = false;
  if (bWasDragging) m_OnDragEnd.raise(velocity);
}

// Ends the press without raising onDragEnd.
void DragSurface::cancel() {
  m_bTracking = false;
  m_bDragging = false;
  m_Samples.clear();
}

void DragSurface::record(Vector2 position, double time) {
  m_Samples.push_back({position, time});
  // Keep one sample older than the window, so the window is always spanned.
  while (m_Samples.size() > 2 && time - m_Samples[1].time >= kVelocityWindowSeconds) m_Samples.pop_front();
}

Vector2 DragSurface::releaseVelocity() const {
  if (m_Samples.size() < 2) return {};
  const Sample& oldest = m_Samples.front();
  const Sample& newest = m_Samples.back();
  const double span = newest.time - oldest.time;
  // Samples with no time between them give zero speed instead of a division by zero.
  if (span <= 0) return {};
  return (newest.position - oldest.position) / static_cast<float>(span);
}

}  // namespace engine
