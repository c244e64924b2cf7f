#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::AssetsFolderCandidates;
using engine::findAssetsFolder;
using engine::Log;
using platform_test::TempFolder;

// Three folders where assets may be; each test creates those that exist.
class AssetsFolderSearch : public ::testing::Test {
 protected:
  TempFolder root;
  AssetsFolderCandidates candidates{root / "chosen", root / "share" / "tundrel", root / "source" / "assets"};

  void create(const std::filesystem::path& folder) { std::filesystem::create_directories(folder); }
};

TEST_F(AssetsFolderSearch, the_folder_the_environment_names_comes_first) {
  create(candidates.fromEnvironment);
  create(candidates.besideProgram);
  create(candidates.sourceTree);
  EXPECT_EQ(findAssetsFolder(candidates), candidates.fromEnvironment);
  EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(AssetsFolderSearch, an_installed_program_finds_them_beside_its_prefix_before_the_source_tree) {
  candidates.fromEnvironment.clear();
  create(candidates.besideProgram);
  create(candidates.sourceTree);
  EXPECT_EQ(findAssetsFolder(candidates), candidates.besideProgram);
  EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(AssetsFolderSearch, a_developers_build_finds_them_in_its_source_tree) {
  candidates.fromEnvironment.clear();
  create(candidates.sourceTree);
  EXPECT_EQ(findAssetsFolder(candidates), candidates.sourceTree);
  EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(AssetsFolderSearch, an_environment_naming_no_folder_is_an_error_and_the_others_are_tried) {
  create(candidates.sourceTree);
  EXPECT_EQ(findAssetsFolder(candidates), candidates.sourceTree);
  EXPECT_EQ(Log::errorCount(), 1u);
}

TEST_F(AssetsFolderSearch, a_file_where_a_folder_should_be_does_not_count) {
  candidates.fromEnvironment.clear();
  create(candidates.besideProgram.parent_path());
  platform_test::writeBytes(candidates.besideProgram, "not a folder");
  create(candidates.sourceTree);
  EXPECT_EQ(findAssetsFolder(candidates), candidates.sourceTree);
}

TEST_F(AssetsFolderSearch, nowhere_is_an_empty_path_and_an_error) {
  EXPECT_TRUE(findAssetsFolder(candidates).empty());
  EXPECT_EQ(Log::errorCount(), 2u);  // the environment's folder, then the search as a whole
}

TEST(AssetsFolder, a_program_in_the_build_tree_uses_the_source_trees_assets) {
  if (std::getenv("TUNDREL_ASSETS_DIR") != nullptr) GTEST_SKIP() << "TUNDREL_ASSETS_DIR chooses the folder";
  EXPECT_TRUE(std::filesystem::is_regular_file(engine::assetsFolder() / "localization.json"));
  EXPECT_EQ(engine::assetsFolderCandidates().besideProgram.filename(), "tundrel");
}

}  // namespace
