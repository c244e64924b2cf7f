#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// The share of the window's size that the engine's rasteriser draws a
// frame at, the picture then stretched over the window with bilinear
// filtering. A setting fixes it; otherwise it follows the measured drawing
// time: while the median of the last half second of frames is over the
// budget (drawing and showing in 12 ms leaves a 60 Hz refresh room for the
// game and the odd slow frame), it steps down; once the frames are drawn in
// well under the budget for two seconds, so that the next step up would
// still fit, it steps back up; a step up that has to be taken back soon
// after makes the next one wait twice as long. A window drawn in time
// stays at full size. It starts at the scale the last launch settled on
// (see KeptDrawScale), or at a first guess when none did.
class DrawScale {
 public:
  static constexpr double kBudgetMilliseconds = 12.0;
  static constexpr float kSmallest = 0.5f;

  // fixed: a scale from 0.5 to 1 a setting chose; none: chosen as frames go.
  explicit DrawScale(std::optional<float> fixed = std::nullopt);

  float scale() const { return m_Steps[m_Step]; }
  bool isFixed() const { return m_bFixed; }

  // Before the first frame: starts at the largest step not above kept (a
  // scale an earlier launch settled on), and adapts from there. A fixed
  // scale stays as set.
  void startAt(float kept);

  // A first launch's guess, before any frame is measured: the largest step
  // at which each drawing thread has at most kFirstGuessPixelsPerThread of
  // the frame to fill, so that a small machine with a large window does not
  // spend its first second late while it steps down from full size (at 0.7
  // of 1920x1080 on two threads, about 0.5 M pixels each, a frame takes some
  // 9 ms to draw here).
  static float firstGuessFor(int width, int height, int drawingThreads);
  static constexpr double kFirstGuessPixelsPerThread = 600000.0;

  // A frame drawn and shown in drawMs; true when the scale changed for the
  // frames after it.
  bool addFrame(double drawMs);
  // The median drawing time that made the last change.
  double medianAtLastChange() const { return m_MedianAtLastChange; }

 private:
  double medianOfLast(std::size_t frames) const;
  void stepTo(std::size_t step, double median);

  std::vector<float> m_Steps;
  std::size_t m_Step = 0;
  bool m_bFixed = false;
  double m_MedianAtLastChange = 0;
  std::vector<double> m_Recent;  // since the last change, the newest last
  std::size_t m_FramesSinceChange = 0;
  std::size_t m_FramesBeforeStepUp;
  bool m_bLastChangeWasUp = false;
};

}  // namespace engine
