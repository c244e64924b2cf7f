/*
 * Drives a CameraFade component inside a whole game fixture and reads back the colour of its
 * overlay. Fader builds the two together; a test asks for a colour and a time with StartFade, runs
 * frames and checks what shown() returns. The last test draws frames in software and compares
 * pixels, which covers the drawing order as well.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "game/support/GameFixture.h"
#include "game/view/CameraFade.h"

namespace game {
namespace {

using game_test::GameFixture;

// The member order matters: the initialiser of fade uses game's world, so game must be declared,
// and thus built, first.
struct Fader {
  GameFixture game;
  CameraFade& fade = game.world().createObject("CameraFade").addComponent<CameraFade>();

  engine::Color shown() const { return fade.Overlay().color; }
};

TEST(CameraFade, starts_transparent_in_front_of_everything) {
  Fader fader;
  EXPECT_EQ(CameraFade::Singleton(fader.game.world()), &fader.fade);
  EXPECT_EQ(fader.shown(), engine::Color::clear());
  EXPECT_FALSE(fader.fade.Overlay().isVisible());
  EXPECT_EQ(fader.fade.Overlay().depth, -1000);
}

TEST(CameraFade, a_fade_of_no_time_shows_its_colour_at_once) {
  Fader fader;
  fader.fade.StartFade(engine::Color::black(), 0);
  EXPECT_EQ(fader.shown(), engine::Color::black());
  fader.game.runFrames(10);
  EXPECT_EQ(fader.shown(), engine::Color::black());
}

TEST(CameraFade, half_a_second_to_black_takes_thirty_frames_of_real_time_whatever_the_clock_speed) {
  for (float timeScale : {1.0f, 0.0f, 0.25f}) {
    SCOPED_TRACE(timeScale);
    Fader fader;
    fader.game.engine().time().setTimeScale(timeScale);
    // At 60 frames a second this fade takes 30 frames: 15 bring alpha to 0.5, 29 leave it below 1
    // and 31 are past the end. The spare frame absorbs rounding. With a time scale of 0, a fade
    // that counted scaled time would never move.
    fader.fade.StartFade(engine::Color::black(), 0.5f);
    fader.game.runFrames(15);
    EXPECT_NEAR(fader.shown().a, 0.5f, 1e-4f);
    fader.game.runFrames(14);
    EXPECT_LT(fader.shown().a, 1);
    fader.game.runFrames(2);
    EXPECT_EQ(fader.shown(), engine::Color::black());
  }
}

TEST(CameraFade, fading_in_from_black_ends_transparent) {
  Fader fader;
  fader.fade.StartFade(engine::Color::black(), 0);
  fader.fade.StartFade(engine::Color::clear(), 2);
  fader.game.runSeconds(1);
  EXPECT_NEAR(fader.shown().a, 0.5f, 1e-4f);
  fader.game.runSeconds(1.1);
  EXPECT_EQ(fader.shown(), engine::Color::clear());
}

TEST(CameraFade, a_colour_set_at_once_during_a_fade_is_where_the_fade_goes_on_from) {
  Fader fader;
  fader.fade.StartFade(engine::Color::black(), 0.5f);
  fader.game.runFrames(6);
  // Six of 30 frames reach alpha 0.2 before this jump to 0.5. Six more add another 0.2, giving
  // 0.7, so the fade keeps its speed; ten more cover the 0.3 left.
  fader.fade.StartFade({0, 0, 0, 0.5f}, 0);
  EXPECT_EQ(fader.shown().a, 0.5f);
  fader.game.runFrames(6);
  EXPECT_NEAR(fader.shown().a, 0.7f, 1e-4f);
  fader.game.runFrames(10);
  EXPECT_EQ(fader.shown(), engine::Color::black());
}

// An overlay that paints the whole screen white, as a stand-in for any other
// full-screen effect the fader must cover.
class WhiteOverlay : public engine::Component, public engine::ScreenOverlayDrawer {
 public:
  void drawOverlay(engine::ScreenPainter& painter) override { painter.fillScreen(engine::Color::white()); }
};

TEST(CameraFade, the_overlay_is_drawn_over_the_whole_screen_after_every_other_overlay) {
  Fader fader;
  fader.game.engine().screen() = {64, 36, 1.0f};
  fader.game.world().createObject("Camera").addComponent<engine::Camera>().setBackgroundColor(
      {0, 0, 1, 1});
  // Made after the fader, so only the depth can put the fader in front.
  fader.game.world().createObject("Flash").addComponent<WhiteOverlay>();
  engine::RenderSystem drawing(fader.game.engine(), nullptr);
  engine::SoftwareRenderBackend frame;

  fader.fade.StartFade({1, 0, 0, 0.5f}, 0);
  drawing.drawFrame(frame);
  for (auto [x, y] : {std::pair{0, 0}, {63, 35}, {32, 18}}) {
    // Half red over white keeps red at 255 and takes green and blue to 255 * 0.5 = 127.5, stored
    // as 128. With the white overlay drawn last, the pixel would be plain white.
    EXPECT_EQ(frame.pixel(x, y), (engine::Rgba8{255, 128, 128, 255})) << x << ", " << y;
  }

  fader.fade.StartFade(engine::Color::clear(), 0);
  drawing.drawFrame(frame);
  EXPECT_EQ(frame.pixel(32, 18), (engine::Rgba8{255, 255, 255, 255})) << "a clear fader draws nothing";
}

}  // namespace
}  // namespace game
