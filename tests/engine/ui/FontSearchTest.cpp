/*
 * Checks the order in which a font search tries its choices and when it calls the result a
 * fallback. The table test replaces the disk and the font configuration with in-memory lookups, so
 * its outcome does not depend on the machine. The other two use the real searches for the regular
 * and bold weights: one needs the fonts installed, the other only compares the two lists.
 */
#include "engine/ui/FontSearch.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using engine::FontSearch;
using Path = std::filesystem::path;

// A search over a pretend disk and a pretend font configuration.
FontSearch searchOver(std::set<std::string> files, std::map<std::string, std::string> fontConfig) {
  // The lookups capture their sets by value, because the returned search outlives this function's
  // parameters.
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

// An empty expected value means no font is found. The flag in a found font tells whether it is a
// fallback.
struct FontSearchCase {
  const char* name;
  std::set<std::string> files;
  std::map<std::string, std::string> fontConfig;
  std::optional<engine::FoundFont> expected;
};

// Known files of every choice are tried before the font configuration is asked at all, so
// second.ttf on disk beats a configured guess for the first choice. A configured answer is no
// fallback when its file name is one the first choice knows, even in another directory:
// /usr/x/first-a.ttf passes, /usr/x/other.ttf does not.
TEST(FontSearch, finds_the_first_choice_installed_and_tells_a_fallback) {
  const FontSearchCase cases[] = {
      {"the first choice at any of its known places",
       {"/fonts/first-b.ttf", "/fonts/second.ttf"}, {}, engine::FoundFont{"/fonts/first-b.ttf", false}},
      {"a missing first choice falls back to the next installed one, before fc-match's guess",
       {"/fonts/second.ttf"}, {{"First:bold", "/other/guess.ttf"}}, engine::FoundFont{"/fonts/second.ttf", true}},
      {"without any known file, the font configuration is asked in order",
       {"/usr/x/first-a.ttf", "/usr/x/second.ttf"},
       {{"First:bold", "/usr/x/first-a.ttf"}, {"Second:bold", "/usr/x/second.ttf"}},
       engine::FoundFont{"/usr/x/first-a.ttf", false}},
      {"fc-match's nearest font for the first choice is a fallback",
       {"/usr/x/other.ttf"}, {{"First:bold", "/usr/x/other.ttf"}}, engine::FoundFont{"/usr/x/other.ttf", true}},
      {"an answer of the font configuration must exist",
       {"/usr/x/second.ttf"}, {{"First:bold", "/gone.ttf"}, {"Second:bold", "/usr/x/second.ttf"}},
       engine::FoundFont{"/usr/x/second.ttf", true}},
      {"nothing installed finds nothing", {}, {{"First:bold", "/gone.ttf"}}, std::nullopt},
  };
  for (const FontSearchCase& each : cases) {
    EXPECT_EQ(engine::findFont(searchOver(each.files, each.fontConfig)), each.expected) << each.name;
  }
}

TEST(FontSearch, the_game_writes_in_both_weights_of_one_rounded_family_on_this_system) {
  // The project installs fonts-comfortaa.
  const auto regular = engine::findFont(FontSearch::regular());
  const auto bold = engine::findFont(FontSearch::bold());
  // Both must be present before they are dereferenced below, so a missing font ends the test here.
  ASSERT_TRUE(regular.has_value());
  ASSERT_TRUE(bold.has_value());
  EXPECT_EQ(regular->file.filename(), "Comfortaa-Regular.ttf");
  EXPECT_EQ(bold->file.filename(), "Comfortaa-Bold.ttf");
  EXPECT_FALSE(regular->bFallback || bold->bFallback);
}

TEST(FontSearch, each_fallback_family_offers_both_weights_in_the_same_order) {
  const FontSearch regular = FontSearch::regular(), bold = FontSearch::bold();
  // Checked first because the loop uses one index for both lists.
  ASSERT_EQ(regular.choices.size(), bold.choices.size());
  for (std::size_t i = 0; i < regular.choices.size(); ++i) {
    const std::string& family = regular.choices[i].fontConfigPattern;
    // Only the part before the colon is compared, as the weight follows it: First:bold gives
    // First. Matching positions keep both weights in one family when they fall back to the same
    // place.
    EXPECT_EQ(family.substr(0, family.find(':')),
              bold.choices[i].fontConfigPattern.substr(0, bold.choices[i].fontConfigPattern.find(':')));
  }
}

}  // namespace
