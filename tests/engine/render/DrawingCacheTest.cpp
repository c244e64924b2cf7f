/*
 * Checks that rasterised SVG drawings are kept on disk and read back by a later launch instead of
 * being drawn again. A launch is imitated by emptying the texture cache's memory and loading the
 * same file, so what comes back must stem from the kept folder or from a fresh drawing. The
 * texture cache and the log are shared by the whole process, so the fixture points them at its own
 * folder and listener and puts them back afterwards. The tests then tamper with the drawing or its
 * entry between two launches and look at pixels, entry count and warnings.
 */
#include "engine/render/internal/DrawingCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/TextureCache.h"

namespace {

using namespace engine;

// The square covers the left half of a 4 x 2 picture, so pixels with x of 0 or 1 have the colour
// and those with x of 2 or 3 are clear. The tests rely on both halves.
std::string drawingOfColour(const char* fill) {
  return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'><rect x='0' y='0' width='2' "
                     "height='2' fill='") +
         fill + "'/></svg>";
}

// The texture cache keeping its drawings in a folder of the test's own, with
// the warnings logged counted.
class KeptDrawings : public ::testing::Test {
 protected:
  // The body runs once the members below are built, so the folder and the warnings list exist
  // before the cache and the log are pointed at them.
  KeptDrawings() {
    TextureCache::clear();
    TextureCache::keepDrawingsIn(kept.folder());
    Log::setListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  // The listener holds a pointer to this fixture, so it has to go before the members do.
  // Background drawing is switched off here because a test may have turned it on, and the setting
  // would outlive that test.
  ~KeptDrawings() override {
    Log::setListener(nullptr);
    TextureCache::rasteriseInBackground(false);
    TextureCache::clear();
    TextureCache::keepDrawingsIn(DrawingCache::defaultFolder());
  }

  std::string write(const std::string& content) {
    std::ofstream(drawing, std::ios::trunc) << content;
    return content;
  }
  // Loads the drawing as a new launch would: nothing held in memory.
  std::shared_ptr<Texture> launchAndLoad() {
    // Without this the texture held in memory could answer the load, and neither the kept entry
    // nor the drawing would be tried.
    TextureCache::clear();
    return TextureCache::load(drawing.string(), 1.0f);
  }
  std::size_t entryCount() const {
    std::size_t count = 0;
    // The bool adds 1 for a regular file and 0 for anything else, such as a folder.
    for (const auto& entry : std::filesystem::directory_iterator(kept.folder())) count += entry.is_regular_file();
    return count;
  }

  // The order of declaration matters: the two members that follow are built from this folder.
  platform_test::TempFolder folder;
  DrawingCache kept{folder / "kept"};
  std::filesystem::path drawing = folder / "drawing.svg";
  std::vector<std::string> warnings;
};

TEST_F(KeptDrawings, an_entry_is_named_by_the_drawings_content_and_scale) {
  const std::string red = drawingOfColour("#ff0000");
  const std::filesystem::path entry = kept.entryPath(red, 1.0f);
  EXPECT_EQ(entry.parent_path(), kept.folder());
  EXPECT_EQ(kept.entryPath(red, 1.0f), entry) << "the same drawing at the same scale";
  EXPECT_NE(kept.entryPath(red, 2.0f), entry) << "another scale";
  EXPECT_NE(kept.entryPath(drawingOfColour("#0000ff"), 1.0f), entry) << "another drawing";
  EXPECT_NE(kept.entryPath(red + " ", 1.0f), entry) << "one byte more";
}

TEST_F(KeptDrawings, a_launch_reads_the_pixels_an_earlier_one_kept_and_draws_a_changed_drawing_again) {
  const std::string red = write(drawingOfColour("#ff0000"));
  const std::shared_ptr<Texture> drawn = launchAndLoad();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->pixel(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(entryCount(), 1u);

  // What the next launch shows is what is kept: green kept for the red drawing.
  std::vector<Rgba8> green(8, {0, 255, 0, 255});
  std::string failure;
  // The same drawing and scale give the same entry, so this replaces the red pixels and adds no
  // second file.
  ASSERT_TRUE(kept.keep(red, 1.0f, 4, 2, 1.0f, green, failure)) << failure;
  const std::shared_ptr<Texture> read = launchAndLoad();
  ASSERT_TRUE(read);
  // Pixel (3, 1) is clear in the drawing itself, so green there can only have come from the entry.
  EXPECT_EQ(read->pixel(3, 1), (Rgba8{0, 255, 0, 255}));
  EXPECT_TRUE(read->transparentPixelsBled());

  write(drawingOfColour("#0000ff"));
  const std::shared_ptr<Texture> changed = launchAndLoad();
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->pixel(0, 0), (Rgba8{0, 0, 255, 255})) << "a changed asset is drawn again";
  // The path is the same but the content is new, so the blue drawing gets its own entry and the
  // red one stays.
  EXPECT_EQ(entryCount(), 2u);
  EXPECT_TRUE(warnings.empty());
}

struct Damage {
  const char* name;
  void (*apply)(const std::filesystem::path& entry);
};

class DamagedEntry : public KeptDrawings, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedEntry, is_ignored_with_a_warning_and_kept_again_whole) {
  write(drawingOfColour("#ff0000"));
  ASSERT_TRUE(launchAndLoad());
  const std::filesystem::path entry = kept.entryPath(drawingOfColour("#ff0000"), 1.0f);
  ASSERT_TRUE(std::filesystem::exists(entry));
  GetParam().apply(entry);

  const std::shared_ptr<Texture> texture = launchAndLoad();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->pixel(1, 1), (Rgba8{255, 0, 0, 255})) << "drawn again from the drawing";
  // The first launch found nothing kept and gave no warning, so the single one here belongs to the
  // damaged entry.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("drawing.svg"), std::string::npos) << warnings[0];

  EXPECT_TRUE(launchAndLoad());
  EXPECT_EQ(warnings.size(), 1u) << "the entry was written again whole";
}

void truncate(const std::filesystem::path& entry) {
  // The entry must be at least five bytes long, since the size is unsigned and the subtraction
  // would wrap round.
  std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 5);
}
void flipAPixel(const std::filesystem::path& entry) {
  // Opening for both reading and writing keeps the content. One byte is overwritten in place and
  // the length stays the same, so a look at the file size alone would not find this damage.
  std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(-3, std::ios::end);
  file.put('\x5a');
}
void overwriteWithText(const std::filesystem::path& entry) { std::ofstream(entry, std::ios::trunc) << "not a picture at all, but long enough to hold a header"; }
void empty(const std::filesystem::path& entry) { std::ofstream(entry, std::ios::trunc); }

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(KeptDrawings, DamagedEntry,
                         ::testing::Values(Damage{"cut_short", truncate}, Damage{"a_pixel_changed", flipAPixel},
                                           Damage{"not_a_kept_picture", overwriteWithText}, Damage{"empty", empty}),
                         [](const auto& damage) { return std::string(damage.param.name); });

TEST_F(KeptDrawings, drawn_in_the_background_a_drawing_comes_clear_at_its_size_then_whole) {
  TextureCache::rasteriseInBackground(true);
  write(drawingOfColour("#ff0000"));
  const std::shared_ptr<Texture> texture = launchAndLoad();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 2);
  TextureCache::deliverDrawings(true);
  // This is the texture handed out before the drawing was done: it is filled in place, so whoever
  // holds it need not load it again.
  EXPECT_EQ(texture->pixel(0, 0), (Rgba8{255, 0, 0, 255}));
  // The clear pixel takes its neighbour's red while its alpha stays 0, so smoothing across the
  // edge mixes in no foreign colour.
  EXPECT_EQ(texture->pixel(2, 0), (Rgba8{255, 0, 0, 0})) << "bled, as a drawing drawn at once";
  EXPECT_TRUE(texture->transparentPixelsBled());
  EXPECT_EQ(entryCount(), 1u) << "and kept for the next launch";
}

}  // namespace
