/*
 * Checks the order in which engine::picturesFolder looks: an absolute XDG_PICTURES_DIR, then the
 * entry in user-dirs.dirs under XDG_CONFIG_HOME, then Pictures under HOME, and an empty path
 * without HOME.
 */
#include "engine/platform/PicturesFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/platform/PlatformTestSupport.h"

namespace {

TEST(PicturesFolder, is_the_desktops_own_else_the_one_its_user_folders_name_else_pictures_at_home) {
  platform_test::TempFolder config;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // cases read it.
  std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                           << "XDG_PICTURES_DIR=\"$HOME/Images\"\n";
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"named", {{"HOME", "/home/p"}, {"XDG_PICTURES_DIR", "/data/pics"}}, "/data/pics"},
      {"from_the_user_folders", {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", config.path().string()}}, "/home/p/Images"},
      {"a_relative_name_is_not_taken", {{"HOME", "/home/p"}, {"XDG_PICTURES_DIR", "pics"}, {"XDG_CONFIG_HOME", "/none"}},
       "/home/p/Pictures"},
      {"no_home", {}, ""},
  };
  for (const Case& c : cases) {
    // Stands in for getenv, with null for an unset name. The pointer stays valid because the case
    // outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(engine::picturesFolder(lookup), c.expected) << c.name;
  }
}

}  // namespace
