/*
 * Checks the text service from loading a JSON table to the string shown on screen. A lookup finds
 * the term in the current language, fills its placeholders and lets an optional hook change the
 * result; a term without a text reads as its key. Tables are checked as they load: a broken
 * structure is refused and the old table stays, while single bad entries are left out and reported
 * together in one line. A revision number tells users of the texts when to read them again. Other
 * tests cover the choice of language from the command line and the environment, the lookup through
 * an engine's world, and the table shipped with the game.
 */
#include "engine/services/Localization.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using engine::Localization;

// "Run/Points" has no French text on purpose: it is the gap that the missing-term test looks up.
constexpr const char* kSmallTable = R"({
  "languages": ["en", "fr"],
  "terms": {
    "Run/Territory": {"en": "Territory", "fr": "Territoire"},
    "Run/Points": {"en": "points"}
  }
})";

// Collects the lines the service logs, for the length of a test.
class LogLines {
 public:
  // Takes lines of every level, so a test that counts them must first clear what its own setup
  // logged.
  LogLines() {
    engine::Log::setListener([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // The listener captures this object and would outlive it if it stayed in place.
  ~LogLines() { engine::Log::setListener(nullptr); }
  std::vector<std::string> lines;
};

class LocalizationTerms : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so no test runs against an empty table. Each
  // test gets its own service and starts in English.
  void SetUp() override { ASSERT_TRUE(localization.loadTable(kSmallTable)); }
  Localization localization;
};

TEST_F(LocalizationTerms, a_term_reads_in_the_current_language) {
  EXPECT_EQ(localization.language(), "en");
  EXPECT_EQ(localization.translate("Run/Territory"), "Territory");
  EXPECT_TRUE(localization.setLanguage("fr"));
  EXPECT_EQ(localization.translate("Run/Territory"), "Territoire");
}

TEST_F(LocalizationTerms, a_missing_term_shows_its_key_and_is_logged_once_per_language) {
  LogLines log;
  localization.setLanguage("fr");
  // Drops whatever the change of language logged, so that the count covers the lookups alone.
  log.lines.clear();
  EXPECT_EQ(localization.translate("Run/Points"), "Run/Points");
  EXPECT_EQ(localization.translate("Run/Points"), "Run/Points");
  EXPECT_EQ(localization.translate("Menu/Nowhere"), "Menu/Nowhere");
  // Three lookups but two lines: the second request for "Run/Points" in French is silent.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("Run/Points"), std::string::npos);
  EXPECT_NE(log.lines[1].find("Menu/Nowhere"), std::string::npos);
}

TEST_F(LocalizationTerms, an_unknown_language_falls_back_to_english) {
  // The return value reports that the language is not in the table, yet the service stays usable
  // in English.
  EXPECT_FALSE(localization.setLanguage("de"));
  EXPECT_EQ(localization.language(), "en");
  EXPECT_EQ(localization.translate("Run/Territory"), "Territory");
}

TEST_F(LocalizationTerms, a_locale_selects_its_language) {
  // A full locale is accepted too: region and encoding are dropped, and "fr" is then looked for in
  // the table.
  EXPECT_TRUE(localization.setLanguage("fr_CA.UTF-8"));
  EXPECT_EQ(localization.language(), "fr");
}

TEST(LocalizationPlaceholders, a_placeholder_shows_its_term_in_the_language_and_follows_each_change) {
  Localization localization;
  ASSERT_TRUE(localization.loadTable(R"({"languages": ["en", "fr"], "terms": {
    "Hint": {"en": "Hold {Hold}, then {Hold} again", "fr": "Maintiens {Hold}"},
    "Hold_Keys": {"en": "Space", "fr": "Espace"},
    "Hold_Pad": {"en": "<sprite name=PadA>", "fr": "<sprite name=PadA>"},
    "Loop": {"en": "{Hold}", "fr": "{Hold}"}}})"));
  // A placeholder that nobody has set stays in the text with its braces.
  EXPECT_EQ(localization.translate("Hint"), "Hold {Hold}, then {Hold} again");
  const unsigned before = localization.revision();
  localization.setPlaceholder("Hold", "Hold_Keys");
  EXPECT_GT(localization.revision(), before);
  EXPECT_EQ(localization.translate("Hint"), "Hold Space, then Space again");
  // The placeholder holds the key of a term, not a text. That is why the same setting gives
  // another word in another language and can be pointed at a new term when the input device
  // changes.
  localization.setPlaceholder("Hold", "Hold_Pad");
  EXPECT_EQ(localization.translate("Hint"), "Hold <sprite name=PadA>, then <sprite name=PadA> again");
  localization.setLanguage("fr");
  EXPECT_EQ(localization.translate("Hint"), "Maintiens <sprite name=PadA>");
  // A placeholder that names itself is filled once, never without end.
  localization.setPlaceholder("Hold", "Loop");
  // The French text of "Loop" is "{Hold}" itself. It is put in once and not searched again, so the
  // braces remain visible.
  EXPECT_EQ(localization.translate("Hint"), "Maintiens {Hold}");
  const unsigned settled = localization.revision();
  localization.setPlaceholder("Hold", "Loop");
  // Setting the same value again is no change, so users of the revision have nothing to redo.
  EXPECT_EQ(localization.revision(), settled);
}

TEST_F(LocalizationTerms, the_hook_has_the_last_word_on_the_text_shown) {
  std::string seenKey;
  // The hook receives the text by reference after the lookup, so " 3" is added to "Territory" and
  // not to the key.
  const auto hook = [&](std::string_view key, std::string& text) {
    seenKey = key;
    text += " 3";
  };
  EXPECT_EQ(localization.translate("Run/Territory", hook), "Territory 3");
  EXPECT_EQ(seenKey, "Run/Territory");
  // A null hook is allowed and leaves the text as it is.
  EXPECT_EQ(localization.translate("Run/Territory", nullptr), "Territory");
}

TEST_F(LocalizationTerms, every_change_of_language_or_table_moves_the_revision_on) {
  const unsigned before = localization.revision();
  localization.setLanguage("fr");
  EXPECT_EQ(localization.revision(), before + 1);
  // Loading counts as a change even when the table is the same, unlike a placeholder set to its
  // old value.
  localization.loadTable(kSmallTable);
  EXPECT_EQ(localization.revision(), before + 2);
}

TEST_F(LocalizationTerms, a_broken_table_is_refused_and_the_old_one_kept) {
  // In turn: no JSON at all, a list at the top, languages missing, languages empty, terms missing,
  // a language that is not text, a bad byte inside a language name, and a bad byte outside any
  // string.
  const char* broken[] = {
      "not json",
      "[1, 2]",
      R"({"terms": {}})",
      R"({"languages": [], "terms": {}})",
      R"({"languages": ["en"]})",
      R"({"languages": [1], "terms": {}})",
      "{\"languages\": [\"e\xffn\"], \"terms\": {}}",
      "{\"languages\": [\"en\"], \xff\"terms\": {}}",
  };
  for (const char* text : broken) {
    // Measured afresh for each text, so every refusal must log exactly one error of its own.
    const std::size_t errorsBefore = engine::Log::errorCount();
    EXPECT_FALSE(localization.loadTable(text)) << text;
    EXPECT_EQ(engine::Log::errorCount(), errorsBefore + 1) << text;
    // The fixture's table still answers, which shows that a failed load changes nothing.
    EXPECT_EQ(localization.translate("Run/Territory"), "Territory") << text;
  }
}

TEST_F(LocalizationTerms, a_term_that_is_not_text_is_left_out_and_the_rest_is_kept) {
  ASSERT_TRUE(localization.loadTable(R"({"languages": ["en"], "terms": {
      "A": {"en": 3}, "B": "plain", "C": {"en": "Sea"}}})"));
  EXPECT_FALSE(localization.hasTerm("A", "en"));
  // "A" is still listed although its only text was dropped, because its entry is an object. "B" is
  // no object and disappears entirely.
  EXPECT_EQ(localization.termKeys(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(localization.translate("C"), "Sea");
}

TEST_F(LocalizationTerms, a_text_with_a_byte_that_is_not_utf8_is_left_out_with_an_error_and_the_rest_is_kept) {
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  engine::Log::setListener([&](engine::LogLevel level, std::string_view line) { logged.emplace_back(level, line); });
  // Holds two faults: a lone \xf4 byte in a French text and an \xff byte in a key. The star and
  // the accented letter are valid UTF-8 of several bytes and must get through.
  const bool bLoaded = localization.loadTable(
      "{\"languages\": [\"en\", \"fr\"], \"terms\": {"
      "\"Run/Territory\": {\"en\": \"Territory\", \"fr\": \"Territ\xf4ire\"},"
      "\"Run/Po\xffnts\": {\"en\": \"points\"},"
      "\"Run/Stars\": {\"en\": \"stars \xe2\x98\x85\", \"fr\": \"\xc3\xa9toiles\"}}}");
  // Removed before the checks, so that the lookups below add nothing to the list.
  engine::Log::setListener(nullptr);

  ASSERT_TRUE(bLoaded);
  EXPECT_EQ(localization.translate("Run/Territory"), "Territory");
  EXPECT_FALSE(localization.hasTerm("Run/Territory", "fr"));
  // The keys come back sorted: "Run/Stars" stands first although the table names it last. The term
  // with the bad key is missing with all its texts.
  EXPECT_EQ(localization.termKeys(), (std::vector<std::string>{"Run/Stars", "Run/Territory"}));
  localization.setLanguage("fr");
  EXPECT_EQ(localization.translate("Run/Stars"), "\xc3\xa9toiles");
  ASSERT_EQ(logged.size(), 1u) << "one line for every bad entry";
  EXPECT_EQ(logged[0].first, engine::LogLevel::Error);
  // A bad key counts as one entry, so the total is two. Its bad byte is shown as "?", which keeps
  // the log line itself valid UTF-8.
  EXPECT_EQ(logged[0].second,
            "[Localization] 2 of the table's entries are left out, the rest is read: the term \"Run/Po?nts\" holds "
            "bytes that are not UTF-8 in its key; the \"fr\" text of \"Run/Territory\" holds bytes that are not UTF-8");
}

// A table whose every text is a number says so in one line, counted, not once a text.
TEST_F(LocalizationTerms, many_bad_entries_are_one_line_naming_the_first_and_counting_all) {
  std::string table = R"({"languages": ["en", "fr"], "terms": {)";
  // Makes the keys "T100" to "T196", each with two numbers where texts belong: 97 times 2 is 194
  // bad entries.
  for (int term = 0; term < 97; ++term) {
    table += (term == 0 ? "" : ",") + std::string("\"T") + std::to_string(100 + term) + "\": {\"en\": 1, \"fr\": 2}";
  }
  table += R"(, "Keep": {"en": "kept"}}})";
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
    (level == engine::LogLevel::Error ? errors : warnings).emplace_back(line);
  });
  const bool bLoaded = localization.loadTable(table);
  // A term left out reads as its key, without a second word: the line above said it.
  const std::string leftOut = localization.translate("T150");
  // This key was never in the table, unlike "T150" above, so it is the lookup that earns a
  // warning.
  const std::string unknown = localization.translate("Nowhere");
  engine::Log::setListener(nullptr);
  ASSERT_TRUE(bLoaded);
  EXPECT_EQ(localization.translate("Keep"), "kept");
  EXPECT_EQ(leftOut, "T150");
  EXPECT_EQ(unknown, "Nowhere");
  // The listener puts every line that is not an error in this list, so a size of one also rules
  // out stray information lines.
  EXPECT_EQ(warnings.size(), 1u) << "only the term the table never had";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("[Localization] 194 of the table's entries are left out, the rest is read: "
                                    "the \"en\" text of \"T100\" is not a string; "))
      << errors[0];
  // The message spells out three entries and counts the others: 194 less 3 is 191.
  EXPECT_TRUE(errors[0].ends_with("; and 191 more")) << errors[0];
}

TEST(LocalizationLanguage, the_language_of_a_locale_is_its_first_part_in_lower_case) {
  // The language ends at the first underscore, dash, dot or at sign. "C" and "POSIX" name no
  // language and give an empty string, with or without an encoding behind them.
  const std::map<std::string, std::string> cases = {
      {"fr_FR.UTF-8", "fr"}, {"FR-fr", "fr"}, {"en", "en"}, {"de_DE@euro", "de"},
      {"C", ""},             {"POSIX", ""},   {"", ""},     {"C.UTF-8", ""},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(Localization::languageOfLocale(locale), language) << locale;
}

TEST(LocalizationLanguage, the_command_line_wins_then_the_locale_then_english) {
  struct Case {
    const char* name;
    const char* requested;
    std::map<std::string, std::string> environment;
    const char* expected;
  };
  // Each case gives a lower-ranked source another language, or leaves it unset, so a wrong order
  // of precedence shows in the result.
  const Case cases[] = {
      {"the command line wins", "fr", {{"LANG", "de_DE.UTF-8"}}, "fr"},
      {"LC_ALL comes first", "", {{"LC_ALL", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
      {"LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "fr_BE"}, {"LANG", "de_DE"}}, "fr"},
      {"LANG on its own", "", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {"an empty variable is not set", "", {{"LC_ALL", ""}, {"LANG", "fr_FR"}}, "fr"},
      {"the C locale speaks English", "", {{"LANG", "C.UTF-8"}}, "en"},
      {"nothing set speaks English", "", {}, "en"},
  };
  for (const Case& c : cases) {
    // Behaves like getenv: null for a variable that is not set, and an empty string for one set to
    // nothing. The chooser has to treat both as unset.
    const auto environment = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(Localization::chooseLanguage(c.requested, environment), c.expected) << c.name;
  }
}

TEST(LocalizationOfAWorld, without_texts_a_term_reads_as_its_key_and_with_them_in_their_language) {
  engine::Engine game;
  // No text service has been provided yet, so the key itself comes back and the caller needs no
  // check of its own.
  EXPECT_EQ(engine::translate(game.world(), "Run/Territory"), "Run/Territory");
  Localization localization;
  ASSERT_TRUE(localization.loadTable(kSmallTable));
  game.services().provide(localization);
  EXPECT_EQ(engine::translate(game.world(), "Run/Territory"), "Territory");
  engine::Engine other;
  // Services belong to one engine: what was provided to the first does not reach the second.
  EXPECT_EQ(engine::translate(other.world(), "Run/Territory"), "Run/Territory");
}

TEST(LocalizationShippedTable, the_game_table_loads_and_speaks_every_language_for_every_term) {
  Localization localization;
  ASSERT_TRUE(localization.loadTableFile(Localization::defaultTableFile()));
  EXPECT_EQ(localization.languages(), (std::vector<std::string>{"en", "fr"}));
  // Keeps the loops below from passing on an empty or nearly empty table, where they would have
  // little or nothing to check.
  EXPECT_GT(localization.termKeys().size(), 40u);
  for (const std::string& key : localization.termKeys()) {
    for (const std::string& language : localization.languages()) {
      // Names the term and the language, so one run lists every gap in the shipped table.
      EXPECT_TRUE(localization.hasTerm(key, language)) << key << " in " << language;
    }
  }
}

}  // namespace
