/*
 * Checks which addresses the game accepts from its address file. Each case hands a text to
 * FromText and compares two of the addresses it yields, where an empty one means not configured; a
 * last test reads the shipped file through Configured.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/GameAddresses.h"
#include "support/CaseNames.h"

namespace {

// The name becomes part of the test's name, for which GoogleTest takes only letters, digits and
// underscores, each name once.
struct AddressFileCase {
  const char* name;
  const char* text;
  std::string moreGames;
  std::string shareForm;
};

class GameAddressesFile : public ::testing::TestWithParam<AddressFileCase> {};

TEST_P(GameAddressesFile, configures_only_web_addresses) {
  const AddressFileCase& c = GetParam();
  const game::GameAddresses addresses = game::GameAddresses::FromText(c.text);
  EXPECT_EQ(addresses.MoreGames, c.moreGames);
  EXPECT_EQ(addresses.ShareForm, c.shareForm);
}

// Each address is judged alone: a missing, unknown or mistyped entry does not cost the other one
// its value, as with the number 12 beside a good ShareForm. Only text that does not parse loses
// both. An address with a space in it is left out just like one that is not a web page.
INSTANTIATE_TEST_SUITE_P(
    GameAddresses, GameAddressesFile,
    ::testing::Values(
        AddressFileCase{"web_pages_are_kept", R"({"MoreGames":"https://games.test/more","ShareForm":"https://post.test/new"})",
                        "https://games.test/more", "https://post.test/new"},
        AddressFileCase{"empty_is_not_configured", R"({"MoreGames":"","ShareForm":""})", "", ""},
        AddressFileCase{"a_file_or_a_command_is_left_out", R"({"MoreGames":"file:///etc/passwd","ShareForm":"https://post.test/a b"})",
                        "", ""},
        AddressFileCase{"an_unknown_key_leaves_the_rest", R"({"Shop":"https://shop.test","MoreGames":"https://games.test"})",
                        "https://games.test", ""},
        AddressFileCase{"a_damaged_file_configures_nothing", R"({"MoreGames":"https://games.test")", "", ""},
        AddressFileCase{"a_number_is_no_address", R"({"MoreGames":12,"ShareForm":"https://post.test"})", "",
                        "https://post.test"}),
    test_support::ByCaseName{});

TEST(GameAddresses, the_shipped_file_reads_whole) {
  // Every button that would lead to a page not configured stays hidden; the
  // file itself must read without a fault.
  const game::GameAddresses& shipped = game::GameAddresses::Configured();
  for (const std::string* address : {&shipped.RateGame, &shipped.MoreGames, &shipped.Newsletter, &shipped.ShareForm}) {
    // A match at position 0 means the address begins with http, which covers https too.
    EXPECT_TRUE(address->empty() || address->rfind("http", 0) == 0) << *address;
  }
}

}  // namespace
