/*
 * Feeds JSON texts to engine::readJson and checks both of its results: the value, which is absent
 * when the grammar is broken, and the damage lines that name what was dropped or altered. A table
 * of readable texts runs through one parameterized test that compares with nlohmann's own parser;
 * separate tests cover the range of doubles, broken grammar and key order. The helpers at the top
 * build nesting deep enough to pass the limit.
 */
#include "engine/platform/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/CaseNames.h"

namespace {

// Opens count objects, each the value of "a", around the innermost value.
std::string nestedObjects(int count, const std::string& innermost = "1") {
  std::string text;
  for (int level = 0; level < count; ++level) text += "{\"a\":";
  text += innermost;
  text.append(static_cast<std::size_t>(count), '}');
  return text;
}

// Each list is the only element of the one around it and the innermost is empty, so 3 gives
// [[[]]].
std::string nestedLists(int count) {
  const auto levels = static_cast<std::size_t>(count);
  return std::string(levels, '[') + std::string(levels, ']');
}

// The nesting the reader keeps, spelt out so that a change to it shows here.
constexpr int kKeptDepth = 64;
// Expected texts below are built from kKeptDepth and one damage line spells out 64, so a changed
// limit stops the build here first.
static_assert(engine::kMaxJsonDepth == kKeptDepth);

struct ReadCase {
  const char* name;
  std::string text;
  // What is read, as JSON text; empty for the text itself.
  std::string read;
  // A part of each line of damage, in order.
  std::vector<std::string> damage;
};

// The outer object counts as one level, so a list under one of its keys keeps 64 - 1 = 63 levels.
// Nested objects keep 62 levels and an innermost {} whose only value was dropped: 1 + 62 + 1 = 64.
const ReadCase kReadCases[] = {
    {"a_plain_object", R"({"a":[1,-2,3.5,"x",true,false,null,{}],"b":{"c":[]}})",
     R"({"a":[1,-2,3.5,"x",true,false,null,{}],"b":{"c":[]}})", {}},
    {"whitespace_and_a_byte_order_mark", "\xEF\xBB\xBF \t\r\n{ \"a\" : [ 1 , 2 ] }\n", R"({"a":[1,2]})", {}},
    {"escapes_and_a_pair_past_the_basic_plane", R"({"e":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"})",
     "{\"e\":\"\\\"\\\\/\\b\\f\\n\\r\\t\xC3\xA9\xF0\x9F\x98\x80\"}", {}},
    {"nesting_at_the_limit_is_kept", R"({"k":)" + nestedLists(kKeptDepth - 1) + "}", "", {}},
    {"a_list_nested_past_the_limit_is_left_out", R"({"keep":1,"deep":)" + nestedLists(60000) + R"(,"after":2})",
     R"({"keep":1,"deep":)" + nestedLists(kKeptDepth - 1) + R"(,"after":2})",
     {"\"deep[0][0][0]"}},
    {"objects_nested_past_the_limit_are_left_out", R"({"Version":4,"Shiny":)" + nestedObjects(60000) + "}",
     R"({"Version":4,"Shiny":)" + nestedObjects(kKeptDepth - 2, "{}") + "}",
     {"\"Shiny.a.a.a.a.a.a.a...\" is nested deeper than 64 levels: it is left out"}},
    {"a_repeated_key_keeps_its_first_value", R"({"Score":{"Best":12345,"Best":1},"x":"good","x":"junk"})",
     R"({"Score":{"Best":12345},"x":"good"})",
     {"\"Score.Best\" is given more than once: its first value is read", "\"x\" is given more than once"}},
    {"a_repeated_key_s_nested_values_are_not_looked_at", "{\"a\":1,\"a\":{\"b\":1,\"b\":2,\"c\":\"\xff\"}}", R"({"a":1})",
     {"\"a\" is given more than once"}},
    {"a_byte_that_is_not_utf8_becomes_a_replacement", "{\"Language\":\"fr\xff\",\"k\xfe\":1}",
     "{\"Language\":\"fr\xEF\xBF\xBD\",\"k\xEF\xBF\xBD\":1}",
     {"\"Language\" holds bytes that are not UTF-8 in it", "\"k\xEF\xBF\xBD\" holds bytes that are not UTF-8 in its key"}},
    {"half_a_surrogate_pair_becomes_a_replacement", R"({"s":"\ud83d!","t":"\ude00"})",
     "{\"s\":\"\xEF\xBF\xBD!\",\"t\":\"\xEF\xBF\xBD\"}", {"\"s\" holds bytes", "\"t\" holds bytes"}},
    {"numbers_past_64_bits_are_doubles", R"({"n":18446744073709551617,"m":-9223372036854775809})",
     R"({"m":-9.223372036854776e+18,"n":1.8446744073709552e+19})", {}},
};

class JsonReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReading, reads_what_it_can_and_names_what_it_left_out_or_changed) {
  const ReadCase& c = GetParam();
  std::vector<std::string> damage;
  const std::optional<nlohmann::json> read = engine::readJson<nlohmann::json>(c.text, damage);
  ASSERT_TRUE(read.has_value());
  // An empty c.read means the text should come through unchanged. Parsed values are compared, and
  // nlohmann::json sorts its keys, so spacing and key order make no difference here.
  EXPECT_EQ(*read, nlohmann::json::parse(c.read.empty() ? c.text : c.read));
  // The counts have to agree before the loop uses one index for both lists.
  ASSERT_EQ(damage.size(), c.damage.size());
  for (std::size_t line = 0; line < damage.size(); ++line) {
    EXPECT_NE(damage[line].find(c.damage[line]), std::string::npos) << damage[line];
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonReading, ::testing::ValuesIn(kReadCases), test_support::ByCaseName{});

// The whole value decides, not the exponent alone: 0.00001e310 is 1e305 and fits a double, while
// 1e400 does not. -0.0000001e-320 is -1e-327, nearer to zero than the smallest double, and becomes
// -0.0.
TEST(JsonReadingNumbers, a_number_past_any_double_is_an_infinity_of_its_sign_and_a_tiny_one_zero) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1e400", HUGE_VAL},   {"-1e400", -HUGE_VAL},        {"1E+999999999999999999999", HUGE_VAL},
      {"1e-400", 0.0},       {"-0.0000001e-320", -0.0},    {"100000000000000000000e-10", 1e10},
      {"0.00001e310", 1e305}, {"12345.0", 12345.0},        {"1.2345e4", 12345.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> damage;
    const std::optional<nlohmann::json> read = engine::readJson<nlohmann::json>(c.text, damage);
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(read->is_number_float());
    EXPECT_EQ(read->get<double>(), c.value);
    // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(read->get<double>()), std::signbit(c.value));
    EXPECT_TRUE(damage.empty());
  }
}

TEST(JsonReadingGrammar, text_that_breaks_json_s_grammar_is_not_read) {
  const std::string texts[] = {"",       "{",          "{\"a\":1",  "{\"a\":1,}", "[1,]",       "[,1]",    "[1 2]",
                         "{\"a\"}", "{a:1}",     "01",        "1.",         ".5",         "-",       "1e",
                         "+1",     "tru",        "nul",       "\"\x01\"",   "\"\\x\"",    "\"\\u12\"", "\"open",
                         "{} {}",  "{\"a\":1]}", "[" + std::string(100, '[') + "]"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::vector<std::string> damage;
    EXPECT_FALSE(engine::readJson<nlohmann::ordered_json>(text, damage).has_value());
  }
  // substr(1) drops one opening bracket, which leaves 99 to open and 100 to close. The last ] then
  // arrives where the object needs a comma or }, so brackets have to be matched past the limit
  // too.
  std::vector<std::string> damage;
  EXPECT_FALSE(engine::readJson<nlohmann::json>("{\"deep\":" + nestedLists(100).substr(1) + "}", damage))
      << "a value too deep to keep still has to close";
}

TEST(JsonReadingOrder, an_ordered_object_keeps_the_order_of_its_keys) {
  std::vector<std::string> damage;
  const auto read = engine::readJson<nlohmann::ordered_json>(R"({"z":1,"a":2,"m":{"y":1,"b":2}})", damage);
  ASSERT_TRUE(read.has_value());
  // nlohmann::json would sort these keys to a, m, z; the dumped text shows that z, a, m survived.
  EXPECT_EQ(read->dump(), R"({"z":1,"a":2,"m":{"y":1,"b":2}})");
}

}  // namespace
