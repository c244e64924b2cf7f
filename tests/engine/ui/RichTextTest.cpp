/*
 * Feeds markup strings to the rich-text parser and compares the whole list of pieces it returns:
 * text, sprites and line breaks, each carrying the style in force where it stands. Most tests are
 * tables of a name, a source and the expected pieces, run through one helper. Since whole lists
 * are compared, text wrongly split in two fails just as wrong content does. Small builders make
 * the expected pieces, leaving style fields that are not named at their defaults.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Failures print pieces as a reader would write them.
void PrintTo(const RichTextPiece& piece, std::ostream* out) {
  // Indexed by the value of the piece's kind, so the names must stay in the order of the
  // enumerators. A line height printed as 0 means that none was set.
  const char* kinds[] = {"text", "sprite", "break"};
  *out << kinds[static_cast<int>(piece.kind)] << " \"" << piece.content << "\" size " << piece.style.sizeScale
       << " line " << piece.style.lineHeightScale.value_or(0) << (piece.style.bStrikethrough ? " struck" : "")
       << (piece.style.color ? " coloured" : "");
}

}  // namespace engine

namespace {

using engine::Color;
using engine::RichTextPiece;
using engine::RichTextPieceKind;
using engine::RichTextStyle;

RichTextPiece text(std::string content, RichTextStyle style = {}) {
  return {RichTextPieceKind::Text, std::move(content), style};
}
RichTextPiece sprite(std::string name, RichTextStyle style = {}) {
  return {RichTextPieceKind::Sprite, std::move(name), style};
}
RichTextPiece lineBreak(RichTextStyle style = {}) { return {RichTextPieceKind::LineBreak, {}, style}; }

// An unset line height differs from one of 100%: the first leaves the spacing to the font, the
// second fixes it.
RichTextStyle sized(float scale) { return {.sizeScale = scale}; }
RichTextStyle struck() { return {.bStrikethrough = true}; }
RichTextStyle lineHeight(float scale) { return {.lineHeightScale = scale}; }
RichTextStyle coloured(Color color) { return {.color = color}; }

struct ParseCase {
  const char* name;
  const char* source;
  std::vector<RichTextPiece> expected;
};

void expectParses(const std::vector<ParseCase>& cases) {
  for (const ParseCase& c : cases) {
    // A failed case does not stop the loop, so one run reports each broken row with its name and
    // source.
    EXPECT_EQ(engine::parseRichText(c.source), c.expected) << c.name << ": " << c.source;
  }
}

TEST(RichText, plain_text_is_one_run) {
  expectParses({
      {"empty text has no pieces", "", {}},
      {"words stay together", "Reach territory 2", {text("Reach territory 2")}},
      {"spaces are kept", "  - goal  ", {text("  - goal  ")}},
      {"UTF-8 passes through", "Progression effacée", {text("Progression effacée")}},
  });
}

TEST(RichText, each_tag_sets_its_part_of_the_style) {
  // Percentages become factors, so 62.5% is 0.625. The optional last two hex digits of a colour
  // are its alpha: 80 is 128, giving 128 / 255, and without them alpha is 1.
  expectParses({
      {"size", "<size=150%>big", {text("big", sized(1.5f))}},
      {"fractional size", "<size=62.5%>x", {text("x", sized(0.625f))}},
      {"line height", "<line-height=125%>a", {text("a", lineHeight(1.25f))}},
      {"strike-through", "<s>done</s> next", {text("done", struck()), text(" next")}},
      {"colour", "<color=#FF000080>red</color>", {text("red", coloured(Color(1, 0, 0, 128.0f / 255.0f)))}},
      {"opaque colour", "<color=#00ff00>g", {text("g", coloured(Color(0, 1, 0, 1)))}},
      {"tag names in any case", "<SIZE=50%>a</Size>", {text("a", sized(0.5f))}},
  });
}

TEST(RichText, breaks_come_from_newlines_and_br_tags_and_carry_the_line_height) {
  // A break takes the style from before it. In the last case the 125% is still in force at the
  // newline, so the break carries 1.25, although the text after it has 1.0.
  expectParses({
      {"newline", "a\nb", {text("a"), lineBreak(), text("b")}},
      {"br", "a<br>b", {text("a"), lineBreak(), text("b")}},
      {"self-closing br", "a<br/>b", {text("a"), lineBreak(), text("b")}},
      {"two breaks make an empty line", "a\n\nb", {text("a"), lineBreak(), lineBreak(), text("b")}},
      {"a break carries the line height in force",
       "<line-height=125%>a\n<line-height=100%>b",
       {text("a", lineHeight(1.25f)), lineBreak(lineHeight(1.25f)), text("b", lineHeight(1.0f))}},
  });
}

TEST(RichText, tags_nest_and_closing_restores_what_was_before) {
  // An inner size replaces the outer one and does not multiply it: 50% inside 150% is 0.5, not
  // 0.75. Its closing tag brings back 1.5, and the next one the default. The inner strike changes
  // nothing visible, so its text joins its neighbours into the single piece "abc".
  expectParses({
      {"sizes nest",
       "<size=150%>a<size=50%>b</size>c</size>d",
       {text("a", sized(1.5f)), text("b", sized(0.5f)), text("c", sized(1.5f)), text("d")}},
      {"a new size replaces without closing",
       "<size=150%>a<size=100%>b",
       {text("a", sized(1.5f)), text("b", sized(1.0f))}},
      {"strike inside a size",
       "<size=50%>x<s>y</s></size>",
       {text("x", sized(0.5f)), text("y", {.sizeScale = 0.5f, .bStrikethrough = true})}},
      {"nested strikes end with the outer one",
       "<s>a<s>b</s>c</s>d",
       {text("abc", struck()), text("d")}},
      {"colours nest",
       "<color=#FF0000>r<color=#0000FF>b</color>r</color>",
       {text("r", coloured(Color(1, 0, 0))), text("b", coloured(Color(0, 0, 1))), text("r", coloured(Color(1, 0, 0)))}},
      {"a closing tag with nothing open does nothing", "a</size></s></color></line-height>b", {text("ab")}},
  });
}

TEST(RichText, sprites_are_pieces_of_their_own_with_the_style_around_them) {
  // A sprite ends the text run before it and takes the current size, so it can scale along with
  // the words around it.
  expectParses({
      {"double quotes", "<sprite name=\"UI_Star\"> 120", {sprite("UI_Star"), text(" 120")}},
      {"single quotes", "<sprite name='Up'>", {sprite("Up")}},
      {"bare name", "<sprite name=Boost>", {sprite("Boost")}},
      {"in a size", "<size=60%><sprite name=\"Up\">", {sprite("Up", sized(0.6f))}},
      {"a points prompt",
       "<sprite name=\"SpriteUp\">\n<size=60%>240",
       {sprite("SpriteUp"), lineBreak(), text("240", sized(0.6f))}},
  });
}

TEST(RichText, unknown_and_malformed_tags_are_kept_as_text) {
  // A rejected tag stays in the text letter for letter and leaves the style alone. It also causes
  // no split: the tag and the words after it come out as one piece.
  expectParses({
      {"unknown tag", "<b>bold</b>", {text("<b>bold</b>")}},
      {"size without percent", "<size=20>a", {text("<size=20>a")}},
      {"size not a number", "<size=big%>a", {text("<size=big%>a")}},
      {"negative size", "<size=-5%>a", {text("<size=-5%>a")}},
      {"size not finite", "<size=inf%>a", {text("<size=inf%>a")}},
      {"empty size", "<size=>a", {text("<size=>a")}},
      {"space before the value", "<size =50%>a", {text("<size =50%>a")}},
      {"short colour", "<color=#FFF>a", {text("<color=#FFF>a")}},
      {"named colour", "<color=red>a", {text("<color=red>a")}},
      {"colour with a bad digit", "<color=#GG0000>a", {text("<color=#GG0000>a")}},
      {"sprite without a name", "<sprite>", {text("<sprite>")}},
      {"sprite with an empty name", "<sprite name=\"\">", {text("<sprite name=\"\">")}},
      {"sprite with an open quote", "<sprite name=\"Up>", {text("<sprite name=\"Up>")}},
      {"sprite given another way", "<sprite=3>", {text("<sprite=3>")}},
      {"a tag never closed", "a <size=50%", {text("a <size=50%")}},
      {"empty brackets", "<>", {text("<>")}},
  });
}

TEST(RichText, a_lone_angle_bracket_is_text_and_a_tag_right_after_still_works) {
  // When a bracket starts no valid tag, reading goes on right behind it. In "a <<size=50%>b" the
  // first bracket is therefore kept as text, while the second still opens the size.
  expectParses({
      {"comparison", "1 < 2 > 0", {text("1 < 2 > 0")}},
      {"bracket before a tag", "a <<size=50%>b", {text("a <"), text("b", sized(0.5f))}},
      {"broken tag before a tag", "<b <s>x</s>", {text("<b "), text("x", struck())}},
  });
}

TEST(RichText, the_goals_text_of_the_game_parses_into_its_lines) {
  // Sizes and line heights are opened here without ever being closed, so each new tag has to
  // replace the value before it.
  const auto pieces = engine::parseRichText(
      "<line-height=125%><s> Reach territory 2 </s>\n<line-height=125%>Do 7 <sprite name=\"SpriteUp\">"
      "\n<line-height=100%>\n<size=100%><sprite name=\"UI_Star\"><size=50%> <size=130%><sprite name=\"UI_StarEmpty\">");
  int breaks = 0, sprites = 0;
  for (const RichTextPiece& piece : pieces) {
    // The comparison adds 1 when it is true and 0 otherwise.
    breaks += piece.kind == RichTextPieceKind::LineBreak;
    sprites += piece.kind == RichTextPieceKind::Sprite;
  }
  EXPECT_EQ(breaks, 3);
  EXPECT_EQ(sprites, 3);
  EXPECT_EQ(pieces.front(), text(" Reach territory 2 ", {.lineHeightScale = 1.25f, .bStrikethrough = true}));
  // The last size, 130%, stands alone instead of multiplying the 50% before it, and the line
  // height of 100% set two lines earlier still holds.
  EXPECT_EQ(pieces.back(), sprite("UI_StarEmpty", {.sizeScale = 1.3f, .lineHeightScale = 1.0f}));
}

}  // namespace
