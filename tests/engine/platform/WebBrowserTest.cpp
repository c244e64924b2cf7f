/*
 * Checks which addresses a WebBrowser passes on and how text is escaped for a query. A recording
 * opener takes the place of the real one, so the answer of open can be compared with what got
 * through. The LogOnly browser is given no opener, yet still judges the address.
 */
#include "engine/platform/WebBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AddressCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  const char* address;
  bool bOpenable;
};

class WebAddresses : public ::testing::TestWithParam<AddressCase> {};

// Nothing is ever opened: the opener only writes down what it was given.
TEST_P(WebAddresses, only_http_and_https_addresses_reach_the_opener) {
  engine::Engine engine;
  std::vector<std::string> opened;
  engine::WebBrowser browser(engine, [&opened](const std::string& address) {
    opened.push_back(address);
    // Zero counts as success: the accepted cases expect open to return true with it.
    return 0;
  });
  const AddressCase& c = GetParam();
  EXPECT_EQ(browser.open(c.address), c.bOpenable);
  EXPECT_EQ(opened.size(), c.bOpenable ? 1u : 0u);
}

// Several refused addresses begin like good ones, so looking at the scheme alone would not be
// enough.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddresses,
    ::testing::Values(AddressCase{"https_page", "https://tundrel.example/games", true},
                      AddressCase{"http_page", "http://tundrel.example/?a=1&b=2", true},
                      AddressCase{"upper_case_scheme", "HTTPS://tundrel.example", true},
                      AddressCase{"a_file", "file:///etc/passwd", false},
                      AddressCase{"a_command_line_option", "--help", false},
                      AddressCase{"javascript", "javascript:alert(1)", false},
                      AddressCase{"no_host", "https://", false},
                      AddressCase{"a_space_and_more", "https://tundrel.example/ ; rm -rf ~", false},
                      AddressCase{"a_quote", "https://tundrel.example/\"x", false},
                      AddressCase{"a_new_line", "https://tundrel.example/\nx", false},
                      AddressCase{"empty", "", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(WebBrowser, a_run_without_a_window_opens_nothing) {
  engine::Engine engine;
  engine::WebBrowser browser(engine, engine::WebBrowser::Mode::LogOnly);
  EXPECT_TRUE(browser.open("https://tundrel.example/newsletter"));
  // Even with nothing to open, an unsupported scheme is refused.
  EXPECT_FALSE(browser.open("ftp://tundrel.example"));
  EXPECT_EQ(engine.world().service<engine::WebBrowser>(), &browser);
}

TEST(WebBrowser, a_query_value_keeps_letters_digits_and_four_marks_and_escapes_every_other_byte) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Escaping goes byte by byte with upper-case hex digits: a space gives %20 rather than a plus,
  // and a two-byte UTF-8 letter gives two escapes. The percent sign is escaped too, so text
  // already escaped would be escaped twice.
  const Case cases[] = {{"Tundrel-1.0_a~", "Tundrel-1.0_a~"},
                        {"I reached territory 3 with 1234 points. #tundrel",
                         "I%20reached%20territory%203%20with%201234%20points.%20%23tundrel"},
                        {"a&b=c?d/e+f", "a%26b%3Dc%3Fd%2Fe%2Bf"},
                        {"\"'<>%", "%22%27%3C%3E%25"},
                        {"\n\t", "%0A%09"},
                        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(engine::WebBrowser::escapeQueryValue(c.text), c.escaped) << c.text;
}

}  // namespace
