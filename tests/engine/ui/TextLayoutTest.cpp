/*
 * Parses markup and lays it out in a box, then checks where runs, sprites and strikes land. A
 * made-up font with round measures lets every expected number be worked out by hand: at size 10 a
 * character is 5 wide, 8 up and 2 down. Coordinates start at the box's lower-left corner with y
 * up, and a run's position is the start of its baseline. Sprite widths come from a lookup function
 * that the fixture supplies.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using engine::HorizontalAlignment;
using engine::Rect;
using engine::TextLayout;
using engine::TextLayoutSettings;
using engine::Vector2;
using engine::VerticalAlignment;

// Every character half as wide as the font is tall; 0.8 above the baseline,
// 0.2 below, 1.25 from one baseline to the next (so 0.25 of leading).
class EvenFont : public engine::FontMetrics {
 public:
  float width(std::string_view utf8) const override {
    float characters = 0;
    // Continuation bytes in UTF-8 have the form 10xxxxxx and are skipped, so a two-byte "é" counts
    // once.
    for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80;  // count code points, not bytes
    // The metrics are for a font of size 1, and the layout scales them by each run's size.
    return 0.5f * characters;
  }
  float ascent() const override { return 0.8f; }
  float descent() const override { return 0.2f; }
  float lineSpacing() const override { return 1.25f; }
};

class TextLayouts : public ::testing::Test {
 protected:
  TextLayout layOut(const char* richText, TextLayoutSettings settings) {
    return engine::layoutRichText(engine::parseRichText(richText), settings, font, spriteAspect);
  }
  static TextLayoutSettings box(float width, float height,
                                HorizontalAlignment horizontal = HorizontalAlignment::Center) {
    return {.fontSize = 10, .boxSize = {width, height}, .horizontal = horizontal};
  }

  EvenFont font;
  // The transparent comparator lets the lookup below search by string view without building a
  // string.
  std::map<std::string, float, std::less<>> aspects = {{"Star", 2.0f}};
  // An empty result marks a name as unknown; a found value is width divided by height.
  engine::SpriteAspect spriteAspect = [this](std::string_view name) -> std::optional<float> {
    const auto found = aspects.find(name);
    return found == aspects.end() ? std::nullopt : std::optional<float>(found->second);
  };
};

TEST_F(TextLayouts, one_line_sits_where_its_alignment_puts_it) {
  struct Case {
    const char* name;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    Vector2 baselineStart;
  };
  // "abcd" at size 10 is 20 wide and 10 tall (8 up, 2 down) in a 100 x 50 box.
  const Case cases[] = {
      {"centred", HorizontalAlignment::Center, VerticalAlignment::Middle, {40, 22}},
      {"top left", HorizontalAlignment::Left, VerticalAlignment::Top, {0, 42}},
      {"bottom right", HorizontalAlignment::Right, VerticalAlignment::Bottom, {80, 2}},
  };
  // Centred, the 10-tall line leaves 20 below it, and its descent of 2 puts the baseline at 22. At
  // the top the baseline is 50 - 8 = 42.
  for (const Case& c : cases) {
    TextLayoutSettings settings = box(100, 50);
    settings.horizontal = c.horizontal;
    settings.vertical = c.vertical;
    const TextLayout layout = layOut("abcd", settings);
    // This has to stop the test, because the next lines index the first run.
    ASSERT_EQ(layout.runs.size(), 1u) << c.name;
    EXPECT_EQ(layout.runs[0].baselineStart, c.baselineStart) << c.name;
    EXPECT_FLOAT_EQ(layout.runs[0].width, 20.0f) << c.name;
    EXPECT_EQ(layout.bounds, (Rect{c.baselineStart.x, c.baselineStart.y - 2, 20, 10})) << c.name;
  }
}

TEST_F(TextLayouts, lines_stack_by_their_size_or_by_the_line_height_in_force_at_the_break) {
  struct Case {
    const char* name;
    const char* text;
    float advance;
  };
  // Without a line height, the advance is the upper descent, the lower ascent and a quarter of the
  // larger size: 2 + 8 + 2.5 = 12.5. A set line height multiplies the base size's 12.5 instead, so
  // 200% gives 25 and 50% gives 6.25, whatever sizes the lines have.
  const Case cases[] = {
      {"natural spacing is the font's", "ab\ncd", 12.5f},
      {"a br breaks the same way", "ab<br>cd", 12.5f},
      {"a bigger line below stands further off", "ab\n<size=200%>cd", 2 + 16 + 5},
      {"a line height sets the distance", "<line-height=200%>ab\ncd", 25},
      {"the line height at the break counts", "ab<line-height=50%>\n<line-height=300%>cd", 6.25f},
      {"a line height ignores the sizes", "<line-height=100%>ab\n<size=200%>cd", 12.5f},
  };
  for (const Case& c : cases) {
    const TextLayout layout = layOut(c.text, box(100, 100));
    ASSERT_EQ(layout.runs.size(), 2u) << c.name;
    EXPECT_FLOAT_EQ(layout.runs[0].baselineStart.y - layout.runs[1].baselineStart.y, c.advance) << c.name;
  }
}

TEST_F(TextLayouts, the_block_height_is_the_first_ascent_the_advances_and_the_last_descent) {
  const TextLayout layout = layOut("<size=150%>Territory 3\n<size=100%>best", box(400, 100));
  // The larger size, here the upper line's 15, supplies the leading: 12 + 14.75 + 2 = 28.75.
  EXPECT_FLOAT_EQ(layout.bounds.height, 12 + (3 + 8 + 0.25f * 15) + 2);
  EXPECT_FLOAT_EQ(layout.bounds.width, 11 * 7.5f);
}

TEST_F(TextLayouts, words_wrap_at_spaces_when_a_line_would_outgrow_the_box) {
  TextLayoutSettings settings = box(30, 100, HorizontalAlignment::Left);
  // "aa bb" takes 25 of the 30 units, and " cc" would bring it to 40. The space at the wrap is
  // dropped and does not indent the next line.
  const TextLayout wrapped = layOut("aa bb cc", settings);
  ASSERT_EQ(wrapped.runs.size(), 2u);
  EXPECT_EQ(wrapped.runs[0].text, "aa bb");
  EXPECT_EQ(wrapped.runs[1].text, "cc");
  EXPECT_FLOAT_EQ(wrapped.runs[1].baselineStart.x, 0.0f);

  settings.bWordWrap = false;
  const TextLayout oneLine = layOut("aa bb cc", settings);
  ASSERT_EQ(oneLine.runs.size(), 1u);
  EXPECT_FLOAT_EQ(oneLine.bounds.width, 40.0f);
}

TEST_F(TextLayouts, a_word_longer_than_the_box_stays_whole_on_its_own_line) {
  // The long word is 40 wide in a box of 10. It is never cut, so the bounds may be wider than the
  // box.
  const TextLayout layout = layOut("a abcdefgh b", box(10, 100));
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.runs[1].text, "abcdefgh");
  EXPECT_FLOAT_EQ(layout.bounds.width, 40.0f);
}

TEST_F(TextLayouts, spaces_after_a_line_break_indent_and_trailing_spaces_take_no_room) {
  const TextLayout layout = layOut("goals   \n  - one", box(100, 100, HorizontalAlignment::Right));
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[0].text, "goals");
  // "goals" is 25 wide, so it starts at 75. Counting its three trailing spaces would have moved it
  // to 60.
  EXPECT_FLOAT_EQ(layout.runs[0].baselineStart.x, 75.0f);
  EXPECT_EQ(layout.runs[1].text, "  - one");
  EXPECT_FLOAT_EQ(layout.runs[1].width, 35.0f);
}

TEST_F(TextLayouts, words_in_one_style_make_one_run_and_a_new_style_starts_another) {
  const TextLayout layout = layOut("Reach territory <size=200%>2", box(400, 100));
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[0].text, "Reach territory ");
  EXPECT_FLOAT_EQ(layout.runs[0].fontSize, 10.0f);
  EXPECT_EQ(layout.runs[1].text, "2");
  EXPECT_FLOAT_EQ(layout.runs[1].fontSize, 20.0f);
  // The first run's last space is inside the line, not at its end, so it keeps its room: 16
  // characters of 5 make 80.
  EXPECT_FLOAT_EQ(layout.runs[1].baselineStart.x, layout.runs[0].baselineStart.x + 80);
}

TEST_F(TextLayouts, an_inline_picture_stands_on_the_baseline_as_tall_as_its_line) {
  const TextLayout layout = layOut("<sprite name=\"Star\"> 12", box(100, 100, HorizontalAlignment::Left));
  ASSERT_EQ(layout.sprites.size(), 1u);
  ASSERT_EQ(layout.runs.size(), 1u);
  const float baseline = layout.runs[0].baselineStart.y;
  // An aspect of 2 at a height of 10 gives a width of 20. The picture spans the line from descent
  // to ascent, so it reaches 2 below the baseline.
  EXPECT_EQ(layout.sprites[0].box, (Rect{0, baseline - 2, 20, 10}));
  EXPECT_FLOAT_EQ(layout.runs[0].baselineStart.x, 20.0f);
  EXPECT_EQ(layout.runs[0].text, " 12");
}

TEST_F(TextLayouts, an_unknown_picture_takes_no_room_and_is_reported) {
  const TextLayout layout = layOut("a<sprite name=\"Nowhere\">b", box(100, 100));
  EXPECT_TRUE(layout.sprites.empty());
  EXPECT_EQ(layout.unknownSprites, (std::vector<std::string>{"Nowhere"}));
  // The two letters of 5 each touch, with no gap where the picture would have been.
  EXPECT_FLOAT_EQ(layout.bounds.width, 10.0f);
}

TEST_F(TextLayouts, a_strike_through_crosses_exactly_the_struck_words) {
  const TextLayout layout = layOut("<s> - done </s>next", box(100, 100, HorizontalAlignment::Left));
  // The struck words share one unbroken bar, not one bar per word.
  ASSERT_EQ(layout.strikes.size(), 1u);
  const float baseline = layout.runs[0].baselineStart.y;
  const engine::Rect bar = layout.strikes[0].bar;
  EXPECT_FLOAT_EQ(bar.x, 0.0f);
  EXPECT_FLOAT_EQ(bar.width, 8 * 5.0f);  // " - done ", its spaces included
  EXPECT_FLOAT_EQ(bar.y + bar.height / 2, baseline + engine::kStrikeHeight * 10);
}

TEST_F(TextLayouts, empty_text_covers_nothing) {
  const TextLayout layout = layOut("", box(100, 100));
  EXPECT_TRUE(layout.runs.empty());
  EXPECT_FLOAT_EQ(layout.bounds.width, 0.0f);
  // Not even one line's height is counted when there are no pieces.
  EXPECT_FLOAT_EQ(layout.bounds.height, 0.0f);
}

TEST_F(TextLayouts, an_empty_line_keeps_its_height) {
  const TextLayout oneBreak = layOut("a\n\nb", box(100, 100));
  ASSERT_EQ(oneBreak.runs.size(), 2u);
  // Two advances of 12.5, one for each break.
  EXPECT_FLOAT_EQ(oneBreak.runs[0].baselineStart.y - oneBreak.runs[1].baselineStart.y, 25.0f);
}

}  // namespace
