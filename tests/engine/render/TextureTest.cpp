/*
 * Covers textures from their pixels to their files: creation and replacement, bleeding colour into
 * transparent pixels, reading SVG drawings and PNG pictures, and the cache in front of the
 * loaders. Tests on files write small ones into a temporary folder and load them back. Failures
 * are expected as a null texture together with a count of logged errors. The cache and that count
 * are shared state, so tests that need a fresh start reset them first.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/render/internal/TextureFiles.h"

namespace {

using namespace engine;

// A 4 x 2 drawing: its left half opaque red, its right half transparent.
constexpr const char* kHalfRedSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
    "<rect x='0' y='0' width='2' height='2' fill='#ff0000'/></svg>";

class TextureFiles : public ::testing::Test {
 protected:
  std::string write(const char* name, const char* text) {
    const std::string path = (folder / name).string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path) << text;
    return path;
  }
  platform_test::TempFolder folder;
};

TEST(Textures, a_texture_holds_the_generated_pixels_it_was_given) {
  std::vector<Rgba8> pixels(6);
  // Index 5 is column 2 of row 1 in a picture three wide (1 * 3 + 2), so the check below would
  // notice swapped coordinates.
  pixels[5] = {1, 2, 3, 4};
  auto texture = Texture::create(3, 2, pixels);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->pixel(2, 1), (Rgba8{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(texture->pixelScale(), 1.0f);
}

TEST(Textures, a_pixel_count_that_does_not_fit_the_size_makes_no_texture) {
  // A 3 x 2 texture needs six pixels and gets five.
  EXPECT_EQ(Texture::create(3, 2, std::vector<Rgba8>(5)), nullptr);
  EXPECT_EQ(Log::errorCount(), 1u);
}

TEST(Textures, new_pixels_of_the_same_count_bump_the_version_so_back_ends_upload_again) {
  auto texture = Texture::filled(2, 2, {0, 0, 0, 255});
  const auto before = texture->version();
  EXPECT_TRUE(texture->setPixels(std::vector<Rgba8>(4, {9, 9, 9, 255})));
  EXPECT_GT(texture->version(), before);
  // A wrong count is refused as a whole, and the pixels set before stay in place.
  EXPECT_FALSE(texture->setPixels(std::vector<Rgba8>(3)));
  EXPECT_EQ(texture->pixel(1, 1), (Rgba8{9, 9, 9, 255}));
}

TEST(Textures, transparent_pixels_take_the_colour_of_their_opaque_neighbours) {
  std::vector<Rgba8> pixels = {{200, 100, 50, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  bleedColourIntoTransparentPixels(pixels, 3, 1);
  // Only the colour is taken over. Alpha stays at zero, so the pixel remains invisible and matters
  // only to filtering.
  EXPECT_EQ(pixels[1], (Rgba8{200, 100, 50, 0}));
  EXPECT_EQ(pixels[2], (Rgba8{200, 100, 50, 0}));
}

TEST(Textures, transparent_pixels_are_coloured_ring_by_ring_from_the_rings_before_theirs) {
  constexpr Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};
  std::vector<Rgba8> pixels = {red, clear, blue, clear, clear, clear, clear, clear, clear};
  bleedColourIntoTransparentPixels(pixels, 3, 3);
  // A pixel takes the average of its coloured neighbours, diagonals included, rounded down. Below
  // red and blue that is 255 / 2 = 127. The lower left corner sees {255, 0, 0} and {127, 0, 127}
  // in the ring before it and becomes {191, 0, 63}.
  const std::vector<Rgba8> expected = {
      red,           {127, 0, 127, 0}, blue,  // the first ring sees only the opaque row
      {255, 0, 0, 0}, {127, 0, 127, 0}, {0, 0, 255, 0},
      {191, 0, 63, 0}, {127, 0, 127, 0}, {63, 0, 191, 0},  // the second sees the first ring
  };
  EXPECT_EQ(pixels, expected);

  std::vector<Rgba8> row = {red, clear, clear, clear, clear};
  bleedColourIntoTransparentPixels(row, 5, 1);
  EXPECT_EQ(row, (std::vector<Rgba8>{red, {255, 0, 0, 0}, {255, 0, 0, 0}, clear, clear}))
      << "two rings are all that filtering reads: the margin beyond keeps its black";

  std::vector<Rgba8> empty(4, clear);
  bleedColourIntoTransparentPixels(empty, 2, 2);
  EXPECT_EQ(empty, std::vector<Rgba8>(4, clear)) << "a fully transparent picture keeps its black";
}

TEST(Textures, bleeding_pixels_already_bled_changes_nothing) {
  constexpr Rgba8 red{255, 0, 0, 255}, halfBlue{0, 0, 255, 128}, clear{0, 0, 0, 0};
  // The half-transparent blue at column 1, row 1 also serves as a source. Column 3 is reached only
  // by the second ring, so the second call starts with both rings already coloured and must not
  // take them as new sources.
  std::vector<Rgba8> pixels = {red, clear, clear, clear, clear, halfBlue, clear, clear, clear, clear, clear, clear};
  bleedColourIntoTransparentPixels(pixels, 4, 3);
  const std::vector<Rgba8> once = pixels;
  bleedColourIntoTransparentPixels(pixels, 4, 3);
  EXPECT_EQ(pixels, once);
}

TEST_F(TextureFiles, an_svg_is_rasterised_at_the_pixel_scale_asked_for) {
  const std::string path = write("half-red.svg", kHalfRedSvg);
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    auto texture = loadSvgTexture(path, scale);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), static_cast<int>(4 * scale));
    EXPECT_EQ(texture->height(), static_cast<int>(2 * scale));
    EXPECT_FLOAT_EQ(texture->pixelScale(), scale);
    EXPECT_EQ(texture->pixel(0, 0), (Rgba8{255, 0, 0, 255}));
    // The transparent half keeps the red of its neighbour where filtering
    // reads it, not black.
    EXPECT_EQ(texture->pixel(texture->width() / 2, 0), (Rgba8{255, 0, 0, 0}));
    // The second column past the drawn half is the last that two rings reach, so both scales are
    // checked up to that limit.
    EXPECT_EQ(texture->pixel(texture->width() / 2 + 1, 0), (Rgba8{255, 0, 0, 0}));
  }
}

TEST_F(TextureFiles, half_covered_svg_pixels_keep_their_full_colour_with_half_alpha) {
  const std::string path = write("half-pixel.svg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='1'>"
                                 "<rect x='0' y='0' width='1.5' height='1' fill='#3366ff'/></svg>");
  auto texture = loadSvgTexture(path, 1.0f);
  ASSERT_TRUE(texture);
  // The rectangle ends half way through pixel 1, so alpha is about 128. Colour still multiplied by
  // alpha would show up as halved channels, 0x33 in green instead of 0x66.
  const Rgba8 edge = texture->pixel(1, 0);
  EXPECT_NEAR(edge.a, 128, 2);
  EXPECT_NEAR(edge.r, 0x33, 2);
  EXPECT_NEAR(edge.g, 0x66, 2);
  EXPECT_NEAR(edge.b, 0xff, 2);
}

TEST_F(TextureFiles, a_drawing_with_only_a_view_box_takes_the_view_box_size) {
  // The drawing gives no width or height, so its size can only come from the last two view box
  // numbers.
  auto texture = loadSvgTexture(write("box.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 3'/>"), 1.0f);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 8);
  EXPECT_EQ(texture->height(), 3);
}

TEST_F(TextureFiles, a_picture_written_as_png_reads_back_the_same) {
  // Both pixels are opaque, so the bleeding done on loading has nothing to change and the
  // comparison can be exact.
  std::vector<Rgba8> pixels = {{10, 20, 30, 255}, {200, 150, 100, 255}};
  auto texture = Texture::create(2, 1, pixels);
  const std::string path = (folder / "two.png").string();
  ASSERT_TRUE(saveTexturePng(*texture, path));
  auto loaded = loadPictureTexture(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels(), pixels);
}

TEST_F(TextureFiles, pictures_from_files_come_bled_and_new_pixels_must_be_bled_again) {
  auto drawing = loadSvgTexture(write("bled.svg", kHalfRedSvg), 1.0f);
  ASSERT_TRUE(drawing);
  EXPECT_TRUE(drawing->transparentPixelsBled());
  auto picture = Texture::create(2, 1, {{10, 20, 30, 255}, {0, 0, 0, 0}});
  const std::string path = (folder / "edge.png").string();
  ASSERT_TRUE(saveTexturePng(*picture, path));
  EXPECT_FALSE(picture->transparentPixelsBled()) << "a generated picture is as it was made";
  auto loaded = loadPictureTexture(path);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->transparentPixelsBled());
  // The transparent pixel was made black and comes back with its neighbour's colour, so the flag
  // matches what was done to the pixels.
  EXPECT_EQ(loaded->pixel(1, 0), (Rgba8{10, 20, 30, 0}));
  // New pixels clear the flag, since nothing has bled them yet.
  loaded->setPixels({{1, 2, 3, 255}, {0, 0, 0, 0}});
  EXPECT_FALSE(loaded->transparentPixelsBled());
}

TEST(Textures, a_surface_of_any_format_reads_as_rgba_bytes_row_by_row) {
  // ARGB8888 packs its channels in another order than Rgba8, so a plain copy of the bytes would
  // mix them up.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
  // Only the last pixel differs, so a mistake in the row order or the row length would move it.
  const SDL_Rect lowerRight{1, 1, 1, 1};
  SDL_FillRect(surface, &lowerRight, SDL_MapRGBA(surface->format, 200, 150, 100, 50));
  const std::vector<Rgba8> pixels = pixelsOfSurface(*surface);
  SDL_FreeSurface(surface);
  const Rgba8 fill{10, 20, 30, 255};
  EXPECT_EQ(pixels, (std::vector<Rgba8>{fill, fill, fill, {200, 150, 100, 50}}));
}

TEST_F(TextureFiles, missing_or_broken_files_make_no_texture_and_log_an_error) {
  EXPECT_EQ(loadSvgTexture((folder / "missing.svg").string(), 1.0f), nullptr);
  EXPECT_EQ(loadSvgTexture(write("broken.svg", "<svg"), 1.0f), nullptr);
  EXPECT_EQ(loadPictureTexture((folder / "missing.png").string()), nullptr);
  // One error for each of the three loads, the broken drawing included.
  EXPECT_EQ(Log::errorCount(), 3u);
}

// Pictures and drawings are read through the one reader of regular files.
TEST_F(TextureFiles, what_stands_in_a_pictures_place_and_is_no_regular_file_is_one_error_at_once) {
  // Opening a named pipe for reading waits until something writes to it. A loader that opened it
  // like a regular file would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder / "pipe.svg").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.png");
  for (const char* name : {"pipe.png", "pipe.svg", "folder.png"}) {
    SCOPED_TRACE(name);
    // The count and the cache are cleared for each name, so every case has to log its own single
    // error.
    Log::resetErrorCount();
    TextureCache::clear();
    EXPECT_EQ(TextureCache::load((folder / name).string(), 1.0f), nullptr);
    EXPECT_EQ(Log::errorCount(), 1u);
  }
}

// A drawing draws its own parts (href="#..."); an image it names by file
// (here a named pipe, which would hold the game) is never opened.
TEST_F(TextureFiles, a_drawing_loads_nothing_from_outside_itself) {
  ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0600), 0);
  // The drawing lies in the same folder as the pipe, so its relative image name would lead there
  // if it were followed.
  const std::string path = write("outside.svg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                 "width='4' height='2'><defs><rect id='half' width='2' height='2' fill='#ff0000'/>"
                                 "</defs><use xlink:href='#half'/><image xlink:href='pipe.png' width='4' height='2'/>"
                                 "</svg>");
  const std::shared_ptr<Texture> texture = loadSvgTexture(path, 1.0f);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->pixel(0, 0), (Rgba8{255, 0, 0, 255}));
  // The image would have covered this pixel. Its zero alpha shows that only the red half was
  // drawn.
  EXPECT_EQ(texture->pixel(3, 0).a, 0);
}

TEST_F(TextureFiles, the_cache_loads_a_path_once_and_remembers_what_it_could_not_read) {
  TextureCache::clear();
  const std::string path = write("cached.svg", kHalfRedSvg);
  auto first = TextureCache::load(path);
  ASSERT_TRUE(first);
  // Compares the pointers: the second load has to return the very same texture, not an equal one.
  EXPECT_EQ(TextureCache::load(path), first);
  const std::string missing = (folder / "none.svg").string();
  EXPECT_EQ(TextureCache::load(missing), nullptr);
  // The second attempt is answered from memory, which is why the count below stays at one.
  EXPECT_EQ(TextureCache::load(missing), nullptr);
  EXPECT_EQ(Log::errorCount(), 1u);
  // A relative path is looked up under the assets folder, whether or not it names a file there.
  EXPECT_EQ(TextureCache::resolvePath("sprites/wolf.svg"), (engine::assetsFolder() / "sprites/wolf.svg").string());
  // Leaves nothing of the temporary folder's files in the shared cache for later tests.
  TextureCache::clear();
}

}  // namespace
