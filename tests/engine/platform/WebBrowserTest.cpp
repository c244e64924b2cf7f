/*
 * Checks which addresses a browser object hands on to the function that opens them. The
 * parameterised suite replaces that function with a lambda that records its argument, then
 * compares both the result of open() and the number of recordings with one flag per address. The
 * last test takes the log-only mode, where no opener is given, and checks that addresses are still
 * filtered and that the object can be found through instance().
 */
#include "engine/platform/WebBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AddressCase {
  const char* name;
  const char* address;
  // Covers two things at once: open() returns true and the opener is called once. For a refused
  // address neither may happen.
  bool bOpenable;
};

class WebAddresses : public ::testing::TestWithParam<AddressCase> {};

// Nothing is ever opened: the opener only writes down what it was given.
TEST_P(WebAddresses, only_http_and_https_addresses_reach_the_opener) {
  engine::Engine engine;
  std::vector<std::string> opened;
  engine::WebBrowser browser(engine, [&opened](const std::string& address) {
    opened.push_back(address);
    // With zero as the opener's result, open() is expected to report success.
    return 0;
  });
  const AddressCase& c = GetParam();
  EXPECT_EQ(browser.open(c.address), c.bOpenable);
  EXPECT_EQ(opened.size(), c.bOpenable ? 1u : 0u);
}

// An https scheme alone is not enough: a missing host, a space, a quote or a line break also gets
// an address refused. The closing lambda names the tests after their cases, so those names have to
// be unique and free of spaces.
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
  // True although no page opens: in this mode the result tells whether the address was acceptable.
  EXPECT_TRUE(browser.open("https://tundrel.example/newsletter"));
  EXPECT_FALSE(browser.open("ftp://tundrel.example"));
  EXPECT_EQ(engine::WebBrowser::instance(), &browser);
}

}  // namespace
