/*
 * Checks how a label measures, wraps, shrinks and balances its text, and how a localized label
 * keeps that text in step with the language. Most tests put labels in boxes centred on the canvas,
 * set font size and options, then read the layout straight away; frames run only for the language
 * change. The layout is judged by its bounds and its runs, which are grouped into lines by their
 * baselines. Localization joins the engine as a service before a localized label is made, and is
 * withdrawn before it is destroyed.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "InterfaceTestSupport.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LocalizedLabel.h"

namespace {

using engine::Label;
using engine::Vector2;

class Labels : public interface_test::InterfaceTest {
 protected:
  // Both anchors sit on the canvas's middle, so the box gets its size from the offsets alone:
  // {800, 200} gives offsets of (-400, -100) and (400, 100).
  Label& label(std::string text, Vector2 size = {800, 200}) {
    engine::GameObject& object = element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, size * -0.5f, size * 0.5f);
    return object.addComponent<Label>(std::move(text));
  }
};

TEST_F(Labels, a_label_knows_its_size_without_being_drawn) {
  Label& text = label("Territory 3");
  const Vector2 size = text.preferredSize();
  EXPECT_GT(size.x, 100.0f);
  EXPECT_GT(size.y, 30.0f);
  text.setFontSize(72);
  // The tolerance is 5% of the first measurement. Doubling at 72 holds only while a new label
  // starts at a font size of about 36.
  EXPECT_NEAR(text.preferredSize().x, 2 * size.x, 0.05f * size.x);
  EXPECT_NEAR(text.preferredSize().y, 2 * size.y, 0.05f * size.y);
}

TEST_F(Labels, a_text_too_long_for_its_box_shrinks_to_fit_but_never_below_its_minimum) {
  struct Case {
    const char* name;
    Vector2 box;
    float minimum;
    bool bFits;
  };
  const Case cases[] = {{"room enough: the font size", {2400, 300}, 40, true},
                        {"wrapped past the box: smaller", {900, 150}, 28, true},
                        {"no room even at the minimum: the minimum", {200, 40}, 40, false},
                        {"no minimum: never smaller", {900, 150}, 0, false}};
  for (const Case& c : cases) {
    Label& text = label("Atteindras-tu le territoire 10 ?", c.box);
    text.setFontSize(110);
    // A minimum of 0 turns shrinking off: in the same 900 by 150 box the text fits with a minimum
    // of 28, but stays at 110 and overflows with 0.
    text.setMinimumFontSize(c.minimum);
    const engine::TextLayout& laidOut = text.layout();
    ASSERT_FALSE(laidOut.runs.empty()) << c.name;
    const float size = laidOut.runs[0].fontSize;
    const bool bFits = laidOut.bounds.width <= c.box.x + 0.5f && laidOut.bounds.height <= c.box.y + 0.5f;
    EXPECT_EQ(bFits, c.bFits) << c.name;
    EXPECT_GE(size, c.minimum) << c.name;
    // The two cases that keep 110 are picked by their data: the 2400-wide box has room, and the
    // last case has no minimum.
    if (c.box.x > 2000 || c.minimum == 0) EXPECT_EQ(size, 110) << c.name;
    else EXPECT_LT(size, 110) << c.name;
    text.gameObject().destroy();
  }
}

TEST_F(Labels, the_layout_follows_the_text_and_the_rectangle) {
  Label& text = label("one two three four five six", {2000, 200});
  const std::size_t oneLine = text.layout().runs.size();
  EXPECT_EQ(oneLine, 1u);
  // With both anchors on one point the size delta is the size itself, so the box narrows from 2000
  // to 150 and the next layout must wrap without a frame in between.
  text.gameObject().getComponent<engine::RectTransform>()->setSizeDelta({150, 400});
  EXPECT_GT(text.layout().runs.size(), 1u);
  text.setText("six");
  EXPECT_EQ(text.layout().runs.size(), 1u);
  EXPECT_EQ(text.layout().runs[0].text, "six");
}

TEST_F(Labels, balanced_lines_share_the_words_out_and_leave_no_word_alone) {
  struct Case {
    const char* name;
    const char* text;
    float boxWidth;
  };
  const Case cases[] = {{"a question that just spills over", "Can you reach territory 10?", 1300},
                        {"a caption of three lines", "Hold down: the wolf dives. Let go up: the wolf flies off the crest.", 900}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Label& greedy = label(c.text, {c.boxWidth, 600});
    greedy.setFontSize(110);
    Label& balanced = label(c.text, {c.boxWidth, 600});
    balanced.setFontSize(110);
    balanced.setBalancedLines(true);
    const auto lines = [](const engine::TextLayout& laidOut) {
      std::vector<float> widths;  // by baseline, top first
      // No baseline comes near this value, so the first run opens a line and widths.back() has an
      // element to add to.
      float baseline = 1e9f;
      for (const engine::PlacedTextRun& run : laidOut.runs) {
        if (std::fabs(run.baselineStart.y - baseline) > 0.5f) widths.push_back(0);
        // Each run is compared with the one before it, so this needs the runs of a line to follow
        // one another in the layout.
        baseline = run.baselineStart.y;
        widths.back() += run.width;
      }
      return widths;
    };
    const std::vector<float> before = lines(greedy.layout());
    const std::vector<float> after = lines(balanced.layout());
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(after.size(), before.size()) << "no line more";
    const auto spread = [](const std::vector<float>& widths) {
      return *std::max_element(widths.begin(), widths.end()) - *std::min_element(widths.begin(), widths.end());
    };
    EXPECT_LE(spread(after), spread(before));
    EXPECT_LE(*std::max_element(after.begin(), after.end()), *std::max_element(before.begin(), before.end()));
    EXPECT_GT(after.back(), 0.5f * *std::max_element(after.begin(), after.end())) << "the last line is no lone word";
    EXPECT_LE(balanced.layout().bounds.width, c.boxWidth + 0.5f);
    greedy.gameObject().destroy();
    balanced.gameObject().destroy();
  }
}

TEST_F(Labels, balanced_lines_share_each_paragraphs_words_out_on_its_own) {
  // The box is just too narrow for the first paragraph, and the second is
  // nearly as wide: balanced together, the first would leave "ten" alone.
  Label& probe = label("one two three four five six seven eight nine", {5000, 600});
  probe.setFontSize(50);
  // Ten units of slack let the nine words fit on one line at size 50, but leave too little for a
  // tenth word.
  const float width = probe.layout().bounds.width + 10;
  Label& balanced = label("one two three four five six seven eight nine ten\nthe second one is nearly as wide", {width, 600});
  balanced.setFontSize(50);
  balanced.setBalancedLines(true);
  std::vector<float> widths;  // by baseline, top first
  float baseline = 1e9f;
  for (const engine::PlacedTextRun& run : balanced.layout().runs) {
    if (std::fabs(run.baselineStart.y - baseline) > 0.5f) widths.push_back(0);
    baseline = run.baselineStart.y;
    widths.back() += run.width;
  }
  ASSERT_EQ(widths.size(), 3u) << "the first paragraph on two lines, the second on one";
  EXPECT_GT(widths[1], 0.6f * widths[0]) << "the first paragraph's words shared out between its lines";
  EXPECT_LE(balanced.layout().bounds.width, width + 0.5f);
}

TEST_F(Labels, wider_text_measures_wider) {
  EXPECT_GT(label("WWWW").preferredSize().x, label("iiii").preferredSize().x);
}

TEST_F(Labels, the_font_draws_text_into_white_glyphs) {
  const engine::RasterizedText drawn = engine::FontLibrary::shared().rasterize("Go!", 40);
  ASSERT_TRUE(drawn.texture);
  EXPECT_GT(drawn.texture->width(), 20);
  EXPECT_GT(drawn.ascentPixels, 20);
  bool anyInk = false;
  for (const engine::Rgba8& pixel : drawn.texture->pixels()) {
    if (pixel.a > 200) {
      anyInk = true;
      EXPECT_EQ(pixel.r, 255);
    }
  }
  EXPECT_TRUE(anyInk);
  EXPECT_FALSE(engine::FontLibrary::shared().rasterize("   ", 40).texture);
}

class LocalizedLabels : public Labels {
 protected:
  // Set up here and not in a constructor, since ASSERT_TRUE returns from the function on failure,
  // which a constructor does not allow.
  void SetUp() override {
    ASSERT_TRUE(localization.loadTable(R"({"languages": ["en", "fr"], "terms": {
        "Run/Territory": {"en": "Territory", "fr": "Territoire"}}})"));
    engine.services().provide(localization);
  }
  // Runs before the fixture's members are destroyed, so the engine, which outlives localization as
  // a base-class member, is not left holding a dead service.
  void TearDown() override { engine.services().withdraw(localization); }
  engine::Localization localization;
};

TEST_F(LocalizedLabels, a_localized_label_shows_its_term_and_follows_the_language) {
  Label& text = label("");
  auto& localized = text.gameObject().addComponent<engine::LocalizedLabel>("Run/Territory");
  EXPECT_EQ(text.text(), "Territory");
  localization.setLanguage("fr");
  engine.runFrame(1.0 / 60);  // starts the component
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(text.text(), "Territoire");
  // The hook edits the translated string and takes effect at once: "Territoire" becomes
  // "Territoire 4" with no further frame.
  localized.setHook([](std::string_view, std::string& shown) { shown += " 4"; });
  EXPECT_EQ(text.text(), "Territoire 4");
}

}  // namespace
