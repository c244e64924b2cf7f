/*
 * Advances the frame clocks and lets physics catch up with game time in fixed steps. After
 * beginFrame(), the caller repeats beginFixedStep() until it returns false, closing each step with
 * endFixedStep(), as time() and deltaTime() report the physics clock in between.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

Time::Time() {
  const auto start = std::chrono::steady_clock::now();
  m_RealClock = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
}

double Time::realtimeSinceStartup() const { return m_RealClock(); }

float Time::physicsInterpolation() const {
  // With game time at 0.05 and two steps done, 0.01 remains, which gives 0.5. The tolerance can
  // put physics slightly ahead, hence the lower clamp.
  const double behind = m_Time - m_FixedTime;
  return static_cast<float>(std::clamp(behind / kFixedDeltaTime, 0.0, 1.0));
}

void Time::beginFrame(double unscaledSeconds) {
  ++m_FrameCount;
  m_UnscaledDeltaTime = static_cast<float>(unscaledSeconds);
  m_UnscaledTime += unscaledSeconds;
  // Capped before scaling: a one-second hitch at scale 0.5 adds 1/6 of a second.
  m_DeltaTime = std::min(static_cast<float>(unscaledSeconds), kMaximumDeltaTime) * m_TimeScale;
  m_Time += m_DeltaTime;
}

bool Time::beginFixedStep() {
  if (m_FixedTime + kFixedDeltaTime > m_Time + kClockTolerance) return false;
  m_FixedTime += kFixedDeltaTime;
  m_bInFixedStep = true;
  return true;
}

void Time::endFixedStep() { m_bInFixedStep = false; }

}  // namespace engine
