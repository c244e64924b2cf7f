/*
 * Gathers figures picture by picture during a window run, then writes them into its report.
 */
#include "launcher/ShownFrames.h"

namespace launcher {

void ShownFrames::add(double shownAtSeconds, double drawMs, double workMs) {
  // The first picture starts the span, so one picture alone gives 0 shown seconds.
  if (m_FramesShown == 0) m_FirstShownAt = shownAtSeconds;
  m_LastShownAt = shownAtSeconds;
  ++m_FramesShown;
  m_DrawMilliseconds.add(drawMs);
  // The limit is 1000/60, about 16.67 ms: 16.5 is not counted, 17 is.
  if (workMs > kRefreshMilliseconds) ++m_FramesOverRefresh;
}

void ShownFrames::addTo(nlohmann::ordered_json& report, std::optional<int> soundUnderruns) const {
  report["frames_shown"] = m_FramesShown;
  report["shown_seconds"] = shownSeconds();
  report["draw_ms"] = {{"p50", m_DrawMilliseconds.percentile(0.5)},
                       {"p99", m_DrawMilliseconds.percentile(0.99)},
                       {"max", m_DrawMilliseconds.max()}};
  report["frames_over_16ms"] = m_FramesOverRefresh;
  report["sound_underruns"] = soundUnderruns ? nlohmann::ordered_json(*soundUnderruns) : nlohmann::ordered_json(nullptr);
}

}  // namespace launcher
