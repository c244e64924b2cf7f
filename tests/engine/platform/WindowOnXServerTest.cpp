#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/BareXServer.h"
#include "engine/platform/Window.h"

namespace {

using platform_test::BareXServer;
using platform_test::Geometry;

// A variable of the environment set for a test, and put back after it, so
// that the tests after it in the same program still see their own.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : m_Name(name) {
    if (const char* before = std::getenv(name)) m_Before = before;
    setenv(name, value, 1);
  }
  ~EnvironmentValue() {
    if (m_Before) {
      setenv(m_Name, m_Before->c_str(), 1);
    } else {
      unsetenv(m_Name);
    }
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* m_Name;
  std::optional<std::string> m_Before;
};

class WindowWithoutWindowManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.display()) << "Xvfb did not start (scripts/install-deps.sh --tests installs it)";
    display.emplace("DISPLAY", server.display()->c_str());
    driver.emplace("SDL_VIDEODRIVER", "x11");
    // No session bus beside this X server: SDL's X11 driver would try to
    // start one, and the bus library keeps a buffer of that failed try.
    sessionBus.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // As the game shows its frames: through the X server's own surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = engine::Window::open(engine, {.title = "Tundrel on a bare X server", .width = 1280, .height = 720});
    ASSERT_TRUE(window);
    settle();
  }

  void TearDown() override {
    window.reset();
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }

  Geometry realGeometry() { return server.geometryOf(window->sdlWindow()); }
  // The game takes in the server's answers, as its frames do, until the
  // window has kept still for a few rounds (two seconds at the most).
  void settle() {
    Geometry last = realGeometry();
    for (int round = 0, still = 0; round < 100 && still < 5; ++round) {
      SDL_Delay(20);
      window->pumpEvents();
      const Geometry now = realGeometry();
      still = now == last ? still + 1 : 0;
      last = now;
    }
  }
  Geometry drawnGeometry() {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->sdlWindow(), &x, &y);
    return {x, y, engine.screen().width, engine.screen().height};
  }

  BareXServer server;
  std::optional<EnvironmentValue> display, driver, sessionBus;
  engine::Engine engine;
  std::unique_ptr<engine::Window> window;
};

TEST_F(WindowWithoutWindowManager, the_frame_follows_the_window_through_every_change) {
  const Geometry windowed{320, 180, 1280, 720}, smaller{320, 180, 900, 700};
  const Geometry fullScreen{0, 0, BareXServer::kWidth, BareXServer::kHeight};
  struct Step {
    const char* name;
    std::optional<bool> fullscreen;  // else the player resizes the window
    Geometry expected;
  };
  const Step steps[] = {
      {"into full screen", true, fullScreen},
      {"back to the window", false, windowed},
      {"into full screen again", true, fullScreen},
      {"back again", false, windowed},
      {"the player makes it smaller", std::nullopt, smaller},
      {"into full screen from the smaller window", true, fullScreen},
      {"back to the smaller window", false, smaller},
  };
  for (const Step& step : steps) {
    if (step.fullscreen) {
      ASSERT_TRUE(window->setFullscreen(*step.fullscreen)) << step.name;
    } else {
      server.resize(window->sdlWindow(), step.expected.width, step.expected.height);
    }
    settle();
    EXPECT_EQ(realGeometry(), step.expected) << step.name;
    EXPECT_EQ(drawnGeometry(), step.expected) << step.name << ": the frame is not drawn at the window's size";
    const SDL_Surface* surface = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_NE(surface, nullptr) << step.name;
    EXPECT_EQ(surface->w, step.expected.width) << step.name << ": the frame is shown cropped or stranded";
    EXPECT_EQ(surface->h, step.expected.height) << step.name;
    EXPECT_EQ(window->isFullscreen(), step.fullscreen.value_or(false)) << step.name;
  }
}

}  // namespace
