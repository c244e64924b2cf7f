#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/FrameStatistics.h"

namespace launcher {

// What the player's eye got of a run in the window, for its report: the
// pictures shown, the wall time from the first to the last, what drawing and
// presenting each one cost, and how many frames took longer than one
// refresh of a 60 Hz display (their work, the game's and the drawing's, was
// too long for the picture to come in time).
class ShownFrames {
 public:
  static constexpr double kRefreshMilliseconds = 1000.0 / 60.0;

  // A picture shown at shownAtSeconds (any steady clock), after drawMs of
  // drawing and presenting, in a frame whose work took workMs in all.
  void add(double shownAtSeconds, double drawMs, double workMs);

  std::int64_t framesShown() const { return m_FramesShown; }
  double shownSeconds() const { return m_FramesShown == 0 ? 0 : m_LastShownAt - m_FirstShownAt; }
  std::int64_t framesOverRefresh() const { return m_FramesOverRefresh; }

  // Adds frames_shown, shown_seconds, draw_ms {p50, p99, max},
  // frames_over_16ms and sound_underruns (null without a sound device).
  void addTo(nlohmann::ordered_json& report, std::optional<int> soundUnderruns) const;

 private:
  std::int64_t m_FramesShown = 0;
  double m_FirstShownAt = 0;
  double m_LastShownAt = 0;
  engine::FrameStatistics m_DrawMilliseconds;
  std::int64_t m_FramesOverRefresh = 0;
};

}  // namespace launcher
