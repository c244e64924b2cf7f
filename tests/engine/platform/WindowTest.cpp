/*
 * Drives an SDL window through the event queue and checks what arrives at the engine, the
 * callbacks and the listeners. The tests push events or resize the window, then call pumpEvents(),
 * the step that hands the queued events on, and look at the effects after it. Each test opens its
 * own window of 320 by 200, and the last one draws frames into it through a render back end.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/WindowRenderBackend.h"

namespace {

using namespace engine;

// The tests run on SDL's "dummy" video driver: windows exist without a display.
class DesktopWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = Window::open(engine, {.title = "Tundrel test", .width = 320, .height = 200});
    // A fatal failure in SetUp keeps the test body from running, so the tests use window without
    // checking it for null.
    ASSERT_TRUE(window);
  }
  static void push(Uint8 windowEvent, SDL_Window* sdlWindow) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    // The id ties the event to one window; SDL events carry no window pointer.
    event.window.windowID = SDL_GetWindowID(sdlWindow);
    // SDL copies the event into its queue, so the local one may go out of scope before the events
    // are pumped.
    SDL_PushEvent(&event);
  }

  // Declared before window and so destroyed after it, because the window was opened on this
  // engine.
  Engine engine;
  std::unique_ptr<Window> window;
};

TEST_F(DesktopWindow, an_open_window_gives_the_engine_its_screen_size) {
  EXPECT_EQ(engine.screen().width, 320);
  EXPECT_EQ(engine.screen().height, 200);
  EXPECT_FLOAT_EQ(engine.screen().pixelScale, 1.0f);
  EXPECT_NE(window->sdlWindow(), nullptr);
}

TEST_F(DesktopWindow, a_resized_window_updates_the_screen) {
  // SDL reports the new size as a window event, and the engine's screen follows when that event is
  // pumped.
  SDL_SetWindowSize(window->sdlWindow(), 400, 300);
  window->pumpEvents();
  EXPECT_EQ(engine.screen().width, 400);
  EXPECT_EQ(engine.screen().height, 300);
}

TEST_F(DesktopWindow, the_close_button_asks_the_engine_to_quit) {
  EXPECT_FALSE(engine.isQuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->pumpEvents();
  EXPECT_TRUE(engine.isQuitRequested());
}

TEST_F(DesktopWindow, focus_and_minimising_reach_their_callbacks_once_each_way) {
  std::vector<bool> focus, pause;
  window->setFocusCallback([&](bool focused) { focus.push_back(focused); });
  window->setPauseCallback([&](bool paused) { pause.push_back(paused); });
  // Six events make two calls to each callback. The second MINIMIZED finds the window already
  // paused and the last RESTORED finds it already running, so neither is passed on.
  for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                      SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
    push(event, window->sdlWindow());
  }
  window->pumpEvents();
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(pause, (std::vector<bool>{true, false}));
}

TEST_F(DesktopWindow, every_event_reaches_the_listeners_until_they_leave) {
  int heard = 0;
  const Window::ListenerId id = window->addEventListener([&](const SDL_Event& event) {
    // Adds 1 for a key press and 0 for other events, which come through the same listener.
    heard += event.type == SDL_KEYDOWN;
  });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  SDL_PushEvent(&key);
  window->pumpEvents();
  window->removeEventListener(id);
  // The same event once more after the listener has left; heard would become 2 if it were still
  // called.
  SDL_PushEvent(&key);
  window->pumpEvents();
  EXPECT_EQ(heard, 1);
}

TEST_F(DesktopWindow, the_window_back_end_draws_frames_of_the_window_size) {
  auto backend = WindowRenderBackend::create(*window);
  ASSERT_TRUE(backend);
  const RenderVertex corners[] = {{{0, 0}, Color::white(), {}}, {{320, 0}, Color::white(), {}},
                                  {{0, 200}, Color::white(), {}}};
  const int triangle[] = {0, 1, 2};
  // Two rounds, so that the count also shows that a frame can begin again after endFrame() on the
  // same back end.
  for (int frame = 0; frame < 2; ++frame) {
    backend->beginFrame(engine.screen().width, engine.screen().height, Color::black());
    backend->drawTriangles({corners, triangle, nullptr, BlendMode::Alpha});
    backend->endFrame();
  }
  EXPECT_EQ(backend->frameCount(), 2);
}

}  // namespace
