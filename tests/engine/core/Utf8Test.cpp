#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, only_well_formed_sequences_are_valid) {
  const struct {
    std::string bytes;
    bool bValid;
  } cases[] = {
      {"", true},
      {"Territoire", true},
      {"\xc3\xa9t\xc3\xa9", true},                 // é
      {"\xe2\x82\xac", true},                      // €
      {"\xf0\x9f\x90\xba", true},                  // a wolf's face, four bytes
      {"\xef\xbf\xbd", true},                      // U+FFFD
      {"\xff", false},                             // never in UTF-8
      {"\x80", false},                             // a continuation with no lead
      {"\xc3", false},                             // cut short
      {"\xe2\x82", false},                         // cut short
      {"\xc0\xaf", false},                         // an overlong "/"
      {"\xe0\x80\xaf", false},                     // an overlong "/" in three bytes
      {"\xed\xa0\x80", false},                     // a surrogate
      {"\xf4\x90\x80\x80", false},                 // past U+10FFFF
      {"\xf5\x80\x80\x80", false},                 // a lead no sequence has
      {std::string("a\0b", 3), true},              // a nul is a character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(engine::isValidUtf8(c.bytes), c.bValid);
  }
}

TEST(Utf8, each_byte_that_begins_no_sequence_is_replaced_and_counted) {
  std::size_t replaced = 0;
  EXPECT_EQ(engine::replaceInvalidUtf8("a\xff" "b\xc3\xa9\xe2\x82" "c", "?", replaced), "a?b\xc3\xa9??c");
  EXPECT_EQ(replaced, 3u);
  EXPECT_EQ(engine::replaceInvalidUtf8("clean", "?", replaced), "clean");
  EXPECT_EQ(replaced, 0u);
}

}  // namespace
