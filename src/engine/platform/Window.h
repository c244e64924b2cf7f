#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

class Engine;

struct WindowSettings {
  std::string title = "Tundrel";
  int width = 1280;   // in points; a high-density display gives more pixels
  int height = 720;
  bool resizable = true;
};

// The desktop window the game is shown in, and the source of the platform's
// events. pumpEvents() (once a frame, before the engine's frame) reads every
// pending event: the close button asks the engine to quit; focus and
// minimise reach the focus and pause callbacks; a resize updates
// engine.screen(); and every event is handed to the listeners (input).
class Window {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;
  using ListenerId = std::uint32_t;

  // Null, with an error logged, when no window can be opened (no display).
  static std::unique_ptr<Window> open(Engine& engine, const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void pumpEvents();

  // Borderless at the desktop's size, or back to the window's place and size
  // from before; false when the platform refused (the reason is logged).
  // The window is sized to the display first and put back afterwards by the
  // game itself: without a window manager nobody else does, and the frame
  // would stay at the other size, cropped or stranded in a corner.
  bool setFullscreen(bool fullscreen);
  bool isFullscreen() const;

  // Called with true when the window gains the keyboard focus, false when it
  // loses it (the launcher connects Engine::sendApplicationFocus).
  void setFocusCallback(std::function<void(bool focused)> callback) { m_OnFocus = std::move(callback); }
  // Called with true when the window is minimised, false when restored (the
  // launcher connects Engine::sendApplicationPause).
  void setPauseCallback(std::function<void(bool paused)> callback) { m_OnPause = std::move(callback); }

  ListenerId addEventListener(EventListener listener);
  void removeEventListener(ListenerId id);

  SDL_Window* sdlWindow() const { return m_Window; }
  // The drawable size in pixels (larger than the size in points on dense displays).
  int pixelWidth() const;
  int pixelHeight() const;

 private:
  // A window's place on the desktop, in points: where its frame's corner
  // stands (the window manager's title bar and borders included, as
  // SDL_SetWindowPosition takes it) and the size inside the frame.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };

  Window(Engine& engine, SDL_Window* window);
  void handleWindowEvent(const SDL_Event& event);
  void updateScreen();
  Place currentPlace() const;
  void moveTo(const Place& place);
  Place displayBounds() const;

  Engine& m_Engine;
  SDL_Window* m_Window;
  std::function<void(bool)> m_OnFocus;
  std::function<void(bool)> m_OnPause;
  std::vector<std::pair<ListenerId, EventListener>> m_Listeners;
  ListenerId m_NextListenerId = 1;
  bool m_bMinimised = false;
  // Where the window goes back to when it leaves full screen.
  Place m_WindowedPlace;
};

// Shows the player a message in a box of its own, over the window when one is
// given, and waits until it is closed: for what the player must know at
// once (their progress is not saved, the game cannot start). False when no
// box can be shown (no display); the message is then the log's alone.
bool showMessageBox(const std::string& title, const std::string& text, const Window* over = nullptr);

}  // namespace engine
