/*
 * Exercises FolderLock::take, which gives either a lock that lasts as long as its object or an
 * empty optional with the reason in its second argument. One test asks again from the same process
 * while the first lock is held; the other puts something at the lock file's place beforehand and
 * checks whether the folder can still be taken.
 */
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/PlatformTestSupport.h"

namespace {

using platform_test::TempFolder;

TEST(FolderLock, a_second_game_is_refused_while_the_first_holds_the_folder_and_named_by_its_process) {
  TempFolder folder;
  std::string why;
  std::optional<engine::FolderLock> first = engine::FolderLock::take(folder.path(), why);
  ASSERT_TRUE(first.has_value()) << why;

  EXPECT_FALSE(engine::FolderLock::take(folder.path(), why).has_value());
  EXPECT_EQ(why, "another game (process " + std::to_string(::getpid()) + ") is using " + folder.path().string());

  first.reset();
  EXPECT_TRUE(engine::FolderLock::take(folder.path(), why).has_value()) << "the folder is free once the first ends";
}

TEST(FolderLock, what_a_stopped_game_left_is_no_lock_and_what_is_no_lock_file_is_refused) {
  const struct {
    const char* name;
    void (*prepare)(const TempFolder&);
    bool bTaken;
    const char* why;
  } cases[] = {
      {"the file of a game that stopped", [](const TempFolder& f) { platform_test::writeBytes(f / "tundrel.lock", "99999\n"); },
       true, ""},
      {"a link in the lock's place",
       [](const TempFolder& f) { std::filesystem::create_symlink(f / "elsewhere", f / "tundrel.lock"); }, false,
       "cannot open"},
      {"a folder in the lock's place", [](const TempFolder& f) { std::filesystem::create_directory(f / "tundrel.lock"); },
       false, "cannot open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.prepare(folder);
    std::string why;
    EXPECT_EQ(engine::FolderLock::take(folder.path(), why).has_value(), c.bTaken);
    // The reason has to begin with the expected text. An empty expectation is found at position 0
    // of whatever string is there, so the case that succeeds puts no demand on it.
    EXPECT_EQ(why.find(c.why), 0u) << why;
  }
}

}  // namespace
