#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"

namespace engine {

// A stretch of the interface the player drags with a finger or the mouse (a
// carousel of cards). A press that lands on it, or on a button lying on it,
// becomes a drag once the pointer has moved past the dead zone: the button
// under the finger is let go without a click, and the surface reports the
// drag's moves and, when the finger lifts, the speed it was moving at.
// Positions and speeds are in screen pixels (y downwards) and seconds of the
// unscaled clock.
class DragSurface : public Component {
 public:
  // How far the pointer may wander before a press becomes a drag.
  float deadZonePixels() const { return m_DeadZonePixels; }
  void setDeadZonePixels(float pixels) { m_DeadZonePixels = pixels; }

  bool isDragging() const { return m_bDragging; }

  // Raised with the pointer's place where the drag began (past the dead zone).
  Listeners<Vector2>& onDragBegin() { return m_OnDragBegin; }
  // Raised with how far the pointer moved since the last report.
  Listeners<Vector2>& onDrag() { return m_OnDrag; }
  // Raised with the pointer's speed when it let go, pixels per second.
  Listeners<Vector2>& onDragEnd() { return m_OnDragEnd; }

  // The speed the pointer moved at over the last moments, pixels per second.
  Vector2 releaseVelocity() const;

  // --- what the interface's input tells it ---------------------------------------
  void pointerDown(Vector2 position, double time);
  // True when the press has just become a drag.
  bool pointerMove(Vector2 position, double time);
  void pointerUp(Vector2 position, double time);
  void cancel();

  // The window the release speed is measured over.
  static constexpr double kVelocityWindowSeconds = 0.1;

 protected:
  void onDisable() override { cancel(); }

 private:
  struct Sample {
    Vector2 position;
    double time;
  };
  void record(Vector2 position, double time);

  float m_DeadZonePixels = 10;
  bool m_bTracking = false;
  bool m_bDragging = false;
  Vector2 m_Start;
  Vector2 m_Last;
  std::deque<Sample> m_Samples;
  Listeners<Vector2> m_OnDragBegin;
  Listeners<Vector2> m_OnDrag;
  Listeners<Vector2> m_OnDragEnd;
};

}  // namespace engine
