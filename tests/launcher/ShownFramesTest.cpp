/*
 * Feeds ShownFrames invented picture times and durations and checks the fields it adds to the JSON
 * report of a run. add takes one picture at a time, and addTo then writes the summary beside
 * whatever the report already holds.
 */
#include "launcher/ShownFrames.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownFrames, the_window_report_tells_what_the_eye_got) {
  launcher::ShownFrames shown;
  // Ten pictures a sixtieth of a second apart, one of them after a frame too long for its refresh.
  for (int i = 0; i < 10; ++i) {
    const bool bLong = i == 4;
    shown.add(100.0 + i / 60.0, bLong ? 21.0 : 3.0, bLong ? 24.0 : 5.0);
  }
  nlohmann::ordered_json report = {{"scene", "TimeRun"}};
  shown.addTo(report, 2);

  EXPECT_EQ(report["frames_shown"], 10);
  // Ten pictures have nine gaps between them, so the span is 0.15 s and not ten sixtieths.
  EXPECT_NEAR(report["shown_seconds"].get<double>(), 9 / 60.0, 1e-9) << "from the first picture to the last";
  EXPECT_NEAR(report["draw_ms"]["p50"].get<double>(), 3.0, 0.02);
  // The one slow picture in ten decides this percentile. Percentiles are allowed a small error,
  // while the maximum must be exact.
  EXPECT_NEAR(report["draw_ms"]["p99"].get<double>(), 21.0, 0.11);
  EXPECT_DOUBLE_EQ(report["draw_ms"]["max"].get<double>(), 21.0);
  EXPECT_EQ(report["frames_over_16ms"], 1);
  EXPECT_EQ(report["sound_underruns"], 2);
  EXPECT_EQ(report["scene"], "TimeRun") << "the run's own fields stay";
}

TEST(ShownFrames, a_window_without_sound_or_pictures_still_reports_every_field) {
  const launcher::ShownFrames shown;
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  shown.addTo(report, std::nullopt);
  for (const char* field : {"frames_shown", "shown_seconds", "draw_ms", "frames_over_16ms", "sound_underruns"}) {
    EXPECT_TRUE(report.contains(field)) << field;
  }
  EXPECT_EQ(report["frames_shown"], 0);
  EXPECT_EQ(report["shown_seconds"], 0.0);
  // A null count keeps a run without a sound device apart from one whose device had no underruns,
  // which would be 0.
  EXPECT_TRUE(report["sound_underruns"].is_null()) << "no sound device, no count";
}

}  // namespace
