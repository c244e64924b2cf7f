/*
 * Checks the pack's input rules, rate limiter, score bands and command line by calling them
 * directly, with no server or database. Display names and command lines come from tables, each row
 * becoming one gtest case through an empty fixture. The fault functions return something when the
 * input is bad, so acceptance shows as an absent fault. Time reaches the rate limiter as an
 * argument, which lets its test step through a second without sleeping.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "pack/PackOptions.h"
#include "pack/RateLimiter.h"
#include "pack/ScoreBands.h"
#include "pack/Validation.h"
#include "support/CaseNames.h"

namespace {

struct NameCase {
  const char* name;
  std::string displayName;
  bool accepted;
};

// Needed because std::string(n, c) repeats a single byte, while the accented letter used below
// takes two. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

class DisplayName : public ::testing::TestWithParam<NameCase> {};

// The limit counts characters, not bytes: 24 two-byte letters are 48 bytes and pass, while 25
// plain letters fail. No-break spaces alone are as blank as ASCII ones. The last three rows are
// invalid UTF-8: a lead byte with nothing after it, a slash spelled in two bytes and an encoded
// surrogate.
INSTANTIATE_TEST_SUITE_P(
    Pack, DisplayName,
    ::testing::Values(NameCase{"plain", "Grey Fang", true}, NameCase{"markup_kept_as_text", "<b>'\"&", true},
                      NameCase{"accented", "Loup Gris \xc3\xa9\xc3\xa8", true},
                      NameCase{"twenty_four_characters_of_two_bytes", repeated("\xc3\xa9", 24), true},
                      NameCase{"empty", "", false}, NameCase{"twenty_five_letters", std::string(25, 'w'), false},
                      NameCase{"only_spaces", "   ", false},
                      NameCase{"only_no_break_spaces", "\xc2\xa0\xc2\xa0", false},
                      NameCase{"tab", "Grey\tFang", false}, NameCase{"delete", "Grey\x7f", false},
                      NameCase{"c1_control", "Grey\xc2\x85", false}, NameCase{"broken_utf8", "Grey\xc3", false},
                      NameCase{"overlong_slash", "\xc0\xaf", false},
                      NameCase{"surrogate", "\xed\xa0\x80", false}),
    test_support::ByCaseName());

TEST_P(DisplayName, is_accepted_only_as_printable_text_of_one_to_24_characters) {
  const NameCase& testCase = GetParam();
  EXPECT_EQ(!pack::displayNameFault(testCase.displayName).has_value(), testCase.accepted);
}

TEST(PackInputs, key_names_and_base64_follow_the_contract) {
  EXPECT_TRUE(pack::isKeyName("wolf.runs-2_a"));
  EXPECT_FALSE(pack::isKeyName(""));
  EXPECT_FALSE(pack::isKeyName(std::string(65, 'a')));
  EXPECT_FALSE(pack::isKeyName("a/b"));
  EXPECT_FALSE(pack::isKeyName("a b"));
  EXPECT_FALSE(pack::base64Fault("", 10));
  EXPECT_FALSE(pack::base64Fault("aGk=", 10));
  // The second argument bounds the decoded bytes, not the characters: eight characters with one
  // padding sign decode to 8 / 4 * 3 - 1 = 5 bytes, so a bound of 5 passes and 4 is refused.
  EXPECT_FALSE(pack::base64Fault("aGVsbG8=", 5));
  EXPECT_TRUE(pack::base64Fault("aGVsbG8=", 4));
  EXPECT_TRUE(pack::base64Fault("aGk", 10));
  EXPECT_TRUE(pack::base64Fault("a=Gk", 10));
  EXPECT_TRUE(pack::base64Fault("a===", 10));
  EXPECT_TRUE(pack::base64Fault("aG k", 10));
  EXPECT_TRUE(pack::isLowerHex("0123456789abcdef", 16));
  EXPECT_FALSE(pack::isLowerHex("0123456789ABCDEF", 16));
  EXPECT_FALSE(pack::isLowerHex("0123", 16));
}

TEST(PackRateLimiter, a_bucket_holds_one_seconds_worth_and_refills_at_its_rate) {
  pack::RateLimiter limiter(3);
  auto start = pack::RateLimiter::Clock::time_point{};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.allow("address", start));
  EXPECT_FALSE(limiter.allow("address", start));
  EXPECT_TRUE(limiter.allow("another address", start));
  // At three a second, 300 ms gives back 0.9 of a request, too little, and 340 ms gives 1.02,
  // enough for one call but not two. The refused call must not use up what had gathered, or the
  // next would fail.
  EXPECT_FALSE(limiter.allow("address", start + std::chrono::milliseconds(300)));
  EXPECT_TRUE(limiter.allow("address", start + std::chrono::milliseconds(340)));
  EXPECT_FALSE(limiter.allow("address", start + std::chrono::milliseconds(340)));
}

TEST(PackScoreBands, the_bands_above_a_score_stop_at_the_edge_of_its_wider_band) {
  // The score lies in band 3 * 1024 + 7 = 3079 of width 1024 and in band 3 of width 1,048,576.
  // Level 0 therefore stops at the last score of band 3079, and level 1 at band 4095, the last one
  // inside wide band 3.
  std::int64_t score = 1'048'576 * 3 + 1024 * 7 + 5;
  EXPECT_EQ(pack::ScoreBands::above(0, score).after, score);
  EXPECT_EQ(pack::ScoreBands::above(0, score).last, 1'048'576 * 3 + 1024 * 8 - 1);
  EXPECT_EQ(pack::ScoreBands::above(1, score).after, 3 * 1024 + 7);
  EXPECT_EQ(pack::ScoreBands::above(1, score).last, 4 * 1024 - 1);
  EXPECT_EQ(pack::ScoreBands::above(2, score).after, 3);
  // From 5 to 6 both wider bands stay the same, so two moves at level 0 are enough. From 5 to
  // 2,000,000 the band changes on all three levels (0 to 1953 and 0 to 1 on the wider ones), which
  // makes six. With -1 as the old score three remain, one a level.
  EXPECT_EQ(pack::ScoreBands::moves(5, 6).size(), 2u);
  EXPECT_EQ(pack::ScoreBands::moves(-1, 6).size(), 3u);
  EXPECT_EQ(pack::ScoreBands::moves(5, 2'000'000).size(), 6u);
}

struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string fault;  // empty: accepted
};

class PackCommandLine : public ::testing::TestWithParam<OptionsCase> {};

INSTANTIATE_TEST_SUITE_P(
    Pack, PackCommandLine,
    ::testing::Values(
        OptionsCase{"defaults", {}, ""},
        OptionsCase{"all_flags",
                    {"--db", "postgresql:///pack", "--listen", "0.0.0.0:443", "--tls-cert", "c.pem", "--tls-key",
                     "k.pem", "--rate-per-address", "5", "--rate-per-player", "2", "--threads", "4"},
                    ""},
        OptionsCase{"unknown_flag", {"--verbose"}, "unknown option \"--verbose\" (see --help)"},
        OptionsCase{"flag_without_value", {"--db"}, "--db needs a value"},
        OptionsCase{"listen_without_port", {"--listen", "127.0.0.1"}, "--listen takes HOST:PORT, not \"127.0.0.1\""},
        OptionsCase{"port_out_of_range", {"--listen", "127.0.0.1:70000"},
                    "--listen needs a port from 0 to 65535, not \"70000\""},
        OptionsCase{"rate_not_a_number", {"--rate-per-player", "fast"},
                    "--rate-per-player takes a whole number of requests per second from 1 to 1000000"},
        OptionsCase{"rate_zero", {"--rate-per-address", "0"},
                    "--rate-per-address takes a whole number of requests per second from 1 to 1000000"},
        OptionsCase{"certificate_without_key", {"--tls-cert", "c.pem"}, "--tls-cert and --tls-key go together"},
        OptionsCase{"plain_http_off_loopback", {"--listen", "0.0.0.0:8787"},
                    "plain http is for loopback addresses only: give --tls-cert and --tls-key to listen on 0.0.0.0"}),
    test_support::ByCaseName());

TEST_P(PackCommandLine, is_read_or_refused_with_one_line) {
  auto parsed = pack::parseOptions(GetParam().arguments);
  if (GetParam().fault.empty()) {
    EXPECT_TRUE(std::holds_alternative<pack::PackOptions>(parsed));
  } else {
    // Stops the test if the arguments were accepted, since std::get throws on the wrong
    // alternative.
    ASSERT_TRUE(std::holds_alternative<pack::OptionsFault>(parsed));
    EXPECT_EQ(std::get<pack::OptionsFault>(parsed).message, GetParam().fault);
  }
}

}  // namespace
