#include "engine/render/DrawScale.h"

#include <algorithm>

namespace engine {
namespace {

// Each step down draws about 0.7 times the pixels of the one above it.
constexpr float kAutomaticSteps[] = {1.0f, 0.85f, 0.7f, 0.6f, DrawScale::kSmallest};
constexpr std::size_t kFramesBeforeStepDown = 30;
constexpr std::size_t kFramesBeforeStepUp = 120;  // at first, and the frames a step up is judged on
// A step up costs up to 1.5 times the drawing: taken only when that still fits.
constexpr double kRoomForStepUp = 0.6;
// A step up that had to be taken back within this many frames failed: the
// next one waits twice as long, up to half a minute, so that a scale just
// too large is not tried again and again (each try is half a second of
// late frames).
constexpr std::size_t kFramesToProveStepUp = 240;
constexpr std::size_t kLongestWaitBeforeStepUp = 1920;

}  // namespace

DrawScale::DrawScale(std::optional<float> fixed) : m_FramesBeforeStepUp(kFramesBeforeStepUp) {
  if (fixed) {
    m_Steps = {std::clamp(*fixed, kSmallest, 1.0f)};
    m_bFixed = true;
  } else {
    m_Steps.assign(std::begin(kAutomaticSteps), std::end(kAutomaticSteps));
  }
}

void DrawScale::startAt(float kept) {
  if (m_bFixed) return;
  // A hair of tolerance: a step written as text and read back may come out a little under itself.
  constexpr float kTolerance = 0.001f;
  m_Step = 0;
  while (m_Step + 1 < m_Steps.size() && m_Steps[m_Step] > kept + kTolerance) ++m_Step;
}

float DrawScale::firstGuessFor(int width, int height, int drawingThreads) {
  const double pixelsPerThread = static_cast<double>(width) * height / std::max(1, drawingThreads);
  for (const float step : kAutomaticSteps) {
    if (pixelsPerThread * step * step <= kFirstGuessPixelsPerThread) return step;
  }
  return kSmallest;
}

bool DrawScale::addFrame(double drawMs) {
  if (m_bFixed) return false;
  m_Recent.push_back(drawMs);
  ++m_FramesSinceChange;
  if (m_Recent.size() >= kFramesBeforeStepDown && m_Step + 1 < m_Steps.size()) {
    if (const double median = medianOfLast(kFramesBeforeStepDown); median > kBudgetMilliseconds) {
      if (m_bLastChangeWasUp && m_FramesSinceChange < kFramesToProveStepUp) {
        m_FramesBeforeStepUp = std::min(2 * m_FramesBeforeStepUp, kLongestWaitBeforeStepUp);
      }
      stepTo(m_Step + 1, median);
      return true;
    }
  }
  if (m_FramesSinceChange >= m_FramesBeforeStepUp && m_Step > 0) {
    if (const double median = medianOfLast(kFramesBeforeStepUp); median < kBudgetMilliseconds * kRoomForStepUp) {
      stepTo(m_Step - 1, median);
      return true;
    }
  }
  if (m_Recent.size() > 2 * kFramesBeforeStepUp) m_Recent.erase(m_Recent.begin(), m_Recent.end() - kFramesBeforeStepUp);
  return false;
}

double DrawScale::medianOfLast(std::size_t frames) const {
  std::vector<double> last(m_Recent.end() - static_cast<std::ptrdiff_t>(frames), m_Recent.end());
  const auto middle = last.begin() + static_cast<std::ptrdiff_t>(frames / 2);
  std::nth_element(last.begin(), middle, last.end());
  return *middle;
}

void DrawScale::stepTo(std::size_t step, double median) {
  m_bLastChangeWasUp = step < m_Step;
  m_Step = step;
  m_FramesSinceChange = 0;
  m_MedianAtLastChange = median;
  // Frames drawn at the old scale say nothing of the new one.
  m_Recent.clear();
}

}  // namespace engine
