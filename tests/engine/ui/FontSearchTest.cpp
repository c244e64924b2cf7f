/*
 * Checks the order in which a font is looked for, over a pretend disk and configuration, then once
 * on the real system. Known file places are tried through the list of choices; when none exists,
 * the font configuration is asked for each choice's pattern, and its answer counts only if that
 * file exists. If everything fails, the result is empty.
 */
#include "engine/ui/FontSearch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::FontSearch;
using Path = std::filesystem::path;

// A search over a pretend disk and a pretend font configuration.
FontSearch searchOver(std::set<std::string> files, std::map<std::string, std::string> fontConfig) {
  // Both lookups capture copies, because the returned search outlives this function's parameters.
  return {
      .choices = {{{"/fonts/first-a.ttf", "/fonts/first-b.ttf"}, "First:bold"},
                  {{"/fonts/second.ttf"}, "Second:bold"}},
      .exists = [files](const Path& path) { return files.contains(path.string()); },
      .fontConfigMatch = [fontConfig](const std::string& pattern) -> std::optional<Path> {
        const auto found = fontConfig.find(pattern);
        if (found == fontConfig.end()) return std::nullopt;
        return Path(found->second);
      },
  };
}

TEST(FontSearch, the_first_choice_wins_at_any_of_its_known_places) {
  // The first place is missing, yet the second place of the same choice still beats the next
  // choice.
  EXPECT_EQ(engine::findFont(searchOver({"/fonts/first-b.ttf", "/fonts/second.ttf"}, {})), Path("/fonts/first-b.ttf"));
}

TEST(FontSearch, a_missing_first_choice_falls_back_to_the_next_installed_one) {
  EXPECT_EQ(engine::findFont(searchOver({"/fonts/second.ttf"}, {{"First:bold", "/other/guess.ttf"}})),
            Path("/fonts/second.ttf"));
}

TEST(FontSearch, without_any_known_file_the_font_configuration_is_asked_in_order) {
  // Neither file is at a known place and both patterns have an answer, so only the order of the
  // choices decides.
  const auto found = engine::findFont(
      searchOver({"/usr/x/first.otf", "/usr/x/second.otf"},
                 {{"First:bold", "/usr/x/first.otf"}, {"Second:bold", "/usr/x/second.otf"}}));
  EXPECT_EQ(found, Path("/usr/x/first.otf"));
}

TEST(FontSearch, an_answer_of_the_font_configuration_must_exist) {
  EXPECT_EQ(engine::findFont(searchOver({"/usr/x/second.otf"},
                                        {{"First:bold", "/gone.ttf"}, {"Second:bold", "/usr/x/second.otf"}})),
            Path("/usr/x/second.otf"));
  // The only answer names a missing file, and no other choice is left.
  EXPECT_EQ(engine::findFont(searchOver({}, {{"First:bold", "/gone.ttf"}})), std::nullopt);
}

TEST(FontSearch, the_game_finds_an_interface_font_on_this_system) {
  // The project installs fonts-dejavu-core.
  const auto found = engine::findFont(FontSearch::system());
  // Stops the test here when nothing was found, since the next line reads the value.
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->filename(), "DejaVuSans-Bold.ttf");
}

}  // namespace
