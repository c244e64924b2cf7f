/*
 * Checks the small file that carries a draw scale from one launch to the next. An entry belongs to
 * a window size and a number of cores; keep writes it and read returns either a scale, or no scale
 * with a reason, or neither when nothing was kept. Callers can thus tell a first launch from a
 * damaged entry.
 */
#include "engine/render/KeptDrawScale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::KeptDrawScale;
using platform_test::writeBytes;

TEST(KeptDrawScale, an_entry_is_kept_per_window_size_and_cores_in_the_games_cache_folder) {
  platform_test::TempFolder folder;
  // Points the cache folder at the test's own one, so the user's real cache is left alone. It must
  // be set before forWindow looks it up.
  const platform_test::EnvironmentVariable cacheHome("XDG_CACHE_HOME", folder.path().string());
  const auto entry = KeptDrawScale::forWindow(1920, 1080, 2);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->file().parent_path(), folder / "tundrel");
  EXPECT_NE(entry->file(), KeptDrawScale::forWindow(2560, 1440, 2)->file());
  EXPECT_NE(entry->file(), KeptDrawScale::forWindow(1920, 1080, 8)->file());
}

TEST(KeptDrawScale, a_kept_scale_reads_back_as_written_and_nothing_kept_is_no_damage) {
  platform_test::TempFolder folder;
  // The "cache" folder does not exist yet, so the first keep has to create it.
  const KeptDrawScale kept(folder / "cache" / "draw-scale");
  const KeptDrawScale::Reading nothing = kept.read();
  EXPECT_FALSE(nothing.scale);
  EXPECT_EQ(nothing.damage, "") << "a first launch is not a damaged one";
  for (const float scale : {1.0f, 0.85f, 0.7f, 0.6f, 0.5f}) {
    std::string failure;
    ASSERT_TRUE(kept.keep(scale, failure)) << failure;
    const KeptDrawScale::Reading reading = kept.read();
    ASSERT_TRUE(reading.scale) << reading.damage;
    EXPECT_FLOAT_EQ(*reading.scale, scale);
  }
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"cache"}) << "no temporary left beside it";
}

TEST(KeptDrawScale, a_damaged_entry_is_no_scale_and_says_why) {
  platform_test::TempFolder folder;
  const KeptDrawScale kept(folder / "draw-scale");
  // Some of these would pass a careless parser: "nan" and "inf" are floats, "0.7x" and "0.7 "
  // begin with a good number, and 0.49 and 1.01 lie just outside the range of 0.5 to 1.
  const std::string damaged[] = {"",     "\n",   "0.7x", "x0.7",        "nan", "inf",
                                 "0.49", "1.01", "-0.7", "0.7\n0.7\n", "0.7 ", std::string(64, '7')};
  for (const std::string& content : damaged) {
    writeBytes(kept.file(), content);
    const KeptDrawScale::Reading reading = kept.read();
    EXPECT_FALSE(reading.scale) << "\"" << content << "\"";
    EXPECT_NE(reading.damage, "") << "\"" << content << "\"";
  }
  // The file has to go first, as a folder cannot be created over it.
  std::filesystem::remove(kept.file());
  std::filesystem::create_directory(kept.file());
  EXPECT_NE(kept.read().damage, "") << "a folder in its place";
  std::string failure;
  EXPECT_FALSE(kept.keep(0.7f, failure));
  EXPECT_NE(failure, "");
}

}  // namespace
