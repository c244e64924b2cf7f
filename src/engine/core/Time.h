#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The engine's clocks. The game clock runs at the time scale; the unscaled
// clock follows frames whatever the scale; the real-time clock counts seconds
// since the application started (in a headless run it is the unscaled clock,
// so that runs repeat exactly). Physics runs at a fixed step of game time.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame longer than this (a hitch, a debugger stop) counts as this long in
  // game time, so that the world does not leap.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
  // A moment on a clock counts as reached give or take the rounding of adding
  // up frame times: a physics step, the end of a routine's wait.
  static constexpr double kClockTolerance = 1e-9;

  Time();

  // Seconds of the current frame on the game clock; inside a physics step,
  // the fixed step.
  float deltaTime() const { return m_bInFixedStep ? kFixedDeltaTime : m_DeltaTime; }
  float unscaledDeltaTime() const { return m_UnscaledDeltaTime; }
  double time() const { return m_bInFixedStep ? m_FixedTime : m_Time; }
  double unscaledTime() const { return m_UnscaledTime; }
  double realtimeSinceStartup() const;
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  std::uint64_t frameCount() const { return m_FrameCount; }
  // How far drawing is between the last physics step and the next, in [0, 1).
  float physicsInterpolation() const;

  float timeScale() const { return m_TimeScale; }
  void setTimeScale(float scale) { m_TimeScale = scale < 0 ? 0 : scale; }
  // Frames per second the window loop aims for; 0 or less means as fast as
  // the display allows.
  int targetFrameRate() const { return m_TargetFrameRate; }
  void setTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

  // The engine's side: advancing the clocks.
  void setRealClock(std::function<double()> secondsSinceStart) { m_RealClock = std::move(secondsSinceStart); }
  void beginFrame(double unscaledSeconds);
  bool beginFixedStep();
  void endFixedStep();

 private:
  float m_DeltaTime = 0;
  float m_UnscaledDeltaTime = 0;
  double m_Time = 0;
  double m_UnscaledTime = 0;
  double m_FixedTime = 0;
  float m_TimeScale = 1;
  int m_TargetFrameRate = -1;
  std::uint64_t m_FrameCount = 0;
  bool m_bInFixedStep = false;
  std::function<double()> m_RealClock;
};

}  // namespace engine
