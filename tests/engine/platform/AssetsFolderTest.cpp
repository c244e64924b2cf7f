/*
 * Checks the order in which folders are searched for the game's assets: the environment's choice,
 * then a folder beside the program, then the source tree. A table of cases drives one
 * parameterized test, which builds the candidate paths under a temporary root, creates some of
 * them on disk, and compares the folder found and the errors logged. Two further tests cover a
 * file standing in a folder's place and the real lookup from the running test program.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "support/CaseNames.h"

namespace {

using engine::AssetsFolderCandidates;
using engine::findAssetsFolder;
using engine::Log;
using platform_test::TempFolder;

enum class Place { Environment, BesideProgram, SourceTree, Nowhere };

struct SearchCase {
  const char* name;
  bool bEnvironmentSet;  // whether TUNDREL_ASSETS_DIR names a folder at all
  std::vector<Place> existing;
  Place found;
  // A wrong environment choice and a search that finds nothing each log one error, so both
  // together give 2.
  std::size_t errors;
};

class AssetsFolderSearch : public ::testing::TestWithParam<SearchCase> {
 protected:
  // root must stay declared before candidates: members are initialized in declaration order, and
  // the three paths are built from it.
  TempFolder root;
  AssetsFolderCandidates candidates{root / "chosen", root / "share" / "tundrel", root / "source" / "assets"};

  std::filesystem::path pathOf(Place place) const {
    switch (place) {
      case Place::Environment: return candidates.fromEnvironment;
      case Place::BesideProgram: return candidates.besideProgram;
      case Place::SourceTree: return candidates.sourceTree;
      case Place::Nowhere: break;
    }
    return {};
  }
};

TEST_P(AssetsFolderSearch, tries_the_environment_then_beside_the_program_then_the_source_tree) {
  const SearchCase& c = GetParam();
  // An empty path stands for an unset variable and costs no error, unlike a path that names no
  // existing folder.
  if (!c.bEnvironmentSet) candidates.fromEnvironment.clear();
  for (Place place : c.existing) std::filesystem::create_directories(pathOf(place));
  EXPECT_EQ(findAssetsFolder(candidates), pathOf(c.found));
  EXPECT_EQ(Log::errorCount(), c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AssetsFolderSearch,
    ::testing::Values(
        SearchCase{"the_environments_choice_comes_first", true,
                   {Place::Environment, Place::BesideProgram, Place::SourceTree}, Place::Environment, 0},
        SearchCase{"an_installed_program_uses_the_assets_beside_its_prefix", false,
                   {Place::BesideProgram, Place::SourceTree}, Place::BesideProgram, 0},
        SearchCase{"a_developers_build_uses_its_source_tree", false, {Place::SourceTree}, Place::SourceTree, 0},
        SearchCase{"an_environment_naming_no_folder_is_an_error_and_the_others_are_tried", true,
                   {Place::SourceTree}, Place::SourceTree, 1},
        SearchCase{"nowhere_is_an_empty_path_and_an_error", false, {}, Place::Nowhere, 1},
        SearchCase{"nowhere_after_a_wrong_environment_is_two_errors", true, {}, Place::Nowhere, 2}),
    test_support::ByCaseName{});

TEST(AssetsFolder, a_file_where_the_folder_should_be_does_not_count) {
  TempFolder root;
  const AssetsFolderCandidates candidates{{}, root / "tundrel", root / "assets"};
  platform_test::writeBytes(candidates.besideProgram, "not a folder");
  std::filesystem::create_directories(candidates.sourceTree);
  EXPECT_EQ(findAssetsFolder(candidates), candidates.sourceTree);
}

TEST(AssetsFolder, a_program_in_the_build_tree_uses_the_source_trees_assets) {
  // The variable would win over the build's own folders, so the result would depend on the machine
  // running the test.
  if (std::getenv("TUNDREL_ASSETS_DIR") != nullptr) GTEST_SKIP() << "TUNDREL_ASSETS_DIR chooses the folder";
  EXPECT_TRUE(std::filesystem::is_regular_file(engine::assetsFolder() / "localization.json"));
  EXPECT_EQ(engine::assetsFolderCandidates().besideProgram.filename(), "tundrel");
}

}  // namespace
