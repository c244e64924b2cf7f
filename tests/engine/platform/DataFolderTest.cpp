/*
 * Checks how the game's data folder is chosen, created and used to name files. Resolving reads a
 * command-line value and two environment variables and yields a path, creating the folder is a
 * separate step, and file names are joined to it only when they are plain. Failures show in the
 * return value and as one more logged error.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using platform_test::EnvironmentVariable;
using platform_test::TempFolder;

// ---- Where the folder is

TEST(DataFolderResolution, the_folder_comes_from_the_command_line_else_the_data_home_else_the_home_folder) {
  // The first three rows give every source to show the order of choice. A command-line folder is
  // used as it stands, while the other two sources get the game's own folder name added.
  const struct {
    const char* situation;
    const char* explicitFolder;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    const char* expected;
  } cases[] = {
      {"a folder given on the command line wins", "/games/saves", "/data", "/home/ulfr", "/games/saves"},
      {"a relative command-line folder is kept as given", "saves", "/data", "/home/ulfr", "saves"},
      {"the data home comes next", "", "/data", "/home/ulfr", "/data/tundrel"},
      {"without a data home, the home folder", "", std::nullopt, "/home/ulfr", "/home/ulfr/.local/share/tundrel"},
      {"an empty data home counts as none", "", "", "/home/ulfr", "/home/ulfr/.local/share/tundrel"},
      {"a relative data home counts as none", "", "data", "/home/ulfr", "/home/ulfr/.local/share/tundrel"},
  };
  for (const auto& resolution : cases) {
    SCOPED_TRACE(resolution.situation);
    // Both variables are set for each row, so the machine's own settings cannot leak in. No value
    // means unset, which is not the same as empty.
    const EnvironmentVariable dataHome("XDG_DATA_HOME", resolution.dataHome);
    const EnvironmentVariable home("HOME", resolution.home);

    const auto folder = engine::DataFolder::resolve(resolution.explicitFolder);

    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->root(), std::filesystem::path(resolution.expected));
  }
}

TEST(DataFolderResolution, without_any_of_them_there_is_no_folder_and_an_error) {
  const EnvironmentVariable dataHome("XDG_DATA_HOME", std::nullopt);
  const EnvironmentVariable home("HOME", std::nullopt);
  // The count is a running total, so only the difference from before belongs to this test.
  const auto errorsBefore = engine::Log::errorCount();

  EXPECT_FALSE(engine::DataFolder::resolve().has_value());
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
}

TEST(DataFolderResolution, resolving_creates_nothing) {
  TempFolder temp;
  // The data home is an empty folder, so anything that resolving created would show up in it.
  const EnvironmentVariable dataHome("XDG_DATA_HOME", temp.path().string());
  ASSERT_TRUE(engine::DataFolder::resolve().has_value());
  EXPECT_TRUE(temp.entryNames().empty());
}

// ---- Making the folder

TEST(DataFolderCreation, the_folder_and_its_missing_parents_are_created_on_demand) {
  TempFolder temp;
  // Neither level exists yet, so one call has to create both.
  const engine::DataFolder folder(temp / "share" / "tundrel");
  EXPECT_TRUE(folder.ensureExists());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "share" / "tundrel"));
  EXPECT_TRUE(folder.ensureExists()) << "a folder that is already there is fine";
}

// A regular file already has the folder's name, so the folder cannot be created.
TEST(DataFolderCreation, a_file_in_the_way_is_an_error) {
  TempFolder temp;
  platform_test::writeBytes(temp / "tundrel", "not a folder");
  const auto errorsBefore = engine::Log::errorCount();

  EXPECT_FALSE(engine::DataFolder(temp / "tundrel").ensureExists());
  EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
}

// ---- Files in the folder

TEST(DataFolderFiles, a_file_name_is_joined_to_the_folder) {
  const engine::DataFolder folder("/data/tundrel");
  EXPECT_EQ(folder.pathOf("prefs.json"), std::filesystem::path("/data/tundrel/prefs.json"));
  EXPECT_EQ(folder.pathOf("notifications.bin"), std::filesystem::path("/data/tundrel/notifications.bin"));
}

TEST(DataFolderFiles, a_name_that_would_lead_outside_is_refused_with_an_error) {
  const engine::DataFolder folder("/data/tundrel");
  // Even a name that leads into a subfolder is refused. A refusal gives an empty path, which
  // callers have to check for.
  for (const char* name : {"", "/etc/passwd", "../prefs.json", "..", "saves/prefs.json"}) {
    SCOPED_TRACE(name);
    const auto errorsBefore = engine::Log::errorCount();
    EXPECT_EQ(folder.pathOf(name), std::filesystem::path());
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1);
  }
}

}  // namespace
