/*
 * Checks the list of asset files the game needs and the search for those a folder lacks. The first
 * test holds the built-in list against the real assets folder; the second passes a short list of
 * its own and compares the result for several folders.
 */
#include "launcher/AssetsCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/AssetsFolder.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

TEST(GameAssets, the_list_holds_every_kind_of_asset_the_game_reads_and_the_source_tree_is_whole) {
  const std::vector<std::string_view>& files = launcher::gameAssetFiles();
  for (const char* file : {"localization.json", "addresses.json", "audio/music/first_snow.ogg", "audio/fx/crash.wav",
                           "wolf/Wolf.svg"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
  }
  EXPECT_EQ(std::find(files.begin(), files.end(), "audio/effects.txt"), files.end()) << "the effects' designs are not read";
  EXPECT_EQ(launcher::missingAssetFiles(engine::assetsFolder()), std::vector<std::string>{});
}

TEST(GameAssets, what_a_folder_lacks_or_holds_as_no_regular_file_is_listed_in_order) {
  const platform_test::TempFolder folder;
  const std::vector<std::string_view> files = {"a.svg", "music/b.ogg", "c.json", "d.wav"};
  std::filesystem::create_directories(folder / "music");
  platform_test::writeBytes(folder / "a.svg", "<svg/>");
  // A named pipe exists under the expected path but is no regular file, so a check for mere
  // existence would accept it. The folder called c.json below sets the same trap.
  ASSERT_EQ(::mkfifo((folder / "music/b.ogg").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "c.json");
  const platform_test::TempFolder empty;
  const struct {
    const char* name;
    std::filesystem::path folder;
    std::vector<std::string> missing;
  } cases[] = {
      {"a partial folder", folder.path(), {"music/b.ogg", "c.json", "d.wav"}},
      {"an empty folder", empty.path(), {"a.svg", "music/b.ogg", "c.json", "d.wav"}},
      {"no folder at all", folder / "nowhere", {"a.svg", "music/b.ogg", "c.json", "d.wav"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The result keeps the order of the list passed in, and a folder that does not exist gives the
    // whole list, not a failure.
    EXPECT_EQ(launcher::missingAssetFiles(c.folder, files), c.missing);
  }
}

}  // namespace
