/*
 * Wraps one SDL window and keeps the engine in step with it. open() starts SDL's video part and
 * creates the window, and the destructor undoes both in reverse order. pumpEvents() drains SDL's
 * queue, acting on quit requests and this window's own events before passing each event to the
 * listeners. Whatever may change the size ends in updateScreen(), which copies the pixel size and
 * scale into engine.screen().
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

bool showMessageBox(const std::string& title, const std::string& text, const Window* over) {
  // SDL returns 0 for success; a null window gives a box without a parent.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                               over ? over->sdlWindow() : nullptr) == 0) {
    return true;
  }
  Log::warning(format("Cannot show a message box: {0}", SDL_GetError()));
  return false;
}

std::unique_ptr<Window> Window::open(Engine& engine, const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error(format("Cannot open a window: {0}", SDL_GetError()));
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
  if (!window) {
    Log::error(format("Cannot open a {0}x{1} window: {2}", settings.width, settings.height, SDL_GetError()));
    // SDL counts the starts of a subsystem, so the successful one above needs its matching quit on
    // this path too.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(engine, window));
}

Window::Window(Engine& engine, SDL_Window* window) : m_Engine(engine), m_Window(window) {
  // Gives m_WindowedPlace a real place from the start, before any switch to full screen.
  m_WindowedPlace = currentPlace();
  updateScreen();
  m_Engine.services().provide(*this);
}

Window::~Window() {
  m_Engine.services().withdraw(*this);
  SDL_DestroyWindow(m_Window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(m_Window, &width, &height);
  return width;
}

int Window::pixelHeight() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(m_Window, &width, &height);
  return height;
}

bool Window::setFullscreen(bool fullscreen) {
  // The first frame drawn at the new size takes several times a frame's
  // length: the sound queued now has to last through it.
  m_Engine.expectLongFrame();
  const bool bWasFullscreen = isFullscreen();
  if (fullscreen && !bWasFullscreen) {
    // Saved only on the way in: a second call with true would otherwise record the full-screen
    // place, and the windowed one would be lost.
    m_WindowedPlace = currentPlace();
    moveTo(displayBounds());
  }
  if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warning(format("Cannot {0} full screen: {1}", fullscreen ? "go" : "leave", SDL_GetError()));
    // The window was already stretched to the display, so a refused switch has to put it back.
    if (fullscreen && !bWasFullscreen) moveTo(m_WindowedPlace);
    updateScreen();
    return false;
  }
  // Moved only after SDL has left full screen, so that the place applies to the ordinary window.
  if (!fullscreen && bWasFullscreen) moveTo(m_WindowedPlace);
  // Called directly, so the engine has the new size at once and need not wait for the resize event
  // in a later pumpEvents().
  updateScreen();
  return true;
}

Window::Place Window::currentPlace() const {
  Place place;
  SDL_GetWindowPosition(m_Window, &place.x, &place.y);
  SDL_GetWindowSize(m_Window, &place.width, &place.height);
  // SDL tells where the inside is but places the frame: put back where it
  // was read, a window would creep down by its title bar at every return.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(m_Window, &top, &left, nullptr, nullptr) == 0) {
    // With the inside at (100, 130), a left border of 5 and a title bar of 30, the frame's corner
    // is (95, 100).
    place.x -= left;
    place.y -= top;
  }
  return place;
}

void Window::moveTo(const Place& place) {
  SDL_SetWindowSize(m_Window, place.width, place.height);
  SDL_SetWindowPosition(m_Window, place.x, place.y);
}

Window::Place Window::displayBounds() const {
  SDL_Rect bounds{};
  // The display index is negative on error, and the first display is then used. If its bounds
  // cannot be read either, the current place is returned, so the window keeps its size and place.
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_Window)), &bounds) != 0) return currentPlace();
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

bool Window::isFullscreen() const {
  // This flag is made of several bits, one of them shared with SDL_WINDOW_FULLSCREEN, so all of
  // them must be compared.
  return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::updateScreen() {
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(m_Window, &pointsWide, &pointsHigh);
  Screen& screen = m_Engine.screen();
  // At least 1, so that code dividing by the screen's size never meets a zero.
  screen.width = std::max(1, pixelWidth());
  screen.height = std::max(1, pixelHeight());
  // 2560 pixels across 1280 points give a scale of 2.
  screen.pixelScale = pointsWide > 0 ? static_cast<float>(screen.width) / static_cast<float>(pointsWide) : 1.0f;
}

Window::ListenerId Window::addEventListener(EventListener listener) {
  const ListenerId id = m_NextListenerId++;
  m_Listeners.emplace_back(id, std::move(listener));
  return id;
}

void Window::removeEventListener(ListenerId id) {
  std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
}

void Window::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) m_Engine.requestQuit();
    // Other windows' events are kept from this window's state but still reach the listeners below.
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(m_Window)) handleWindowEvent(event);
    // A listener may remove itself (or another) while it is called.
    const auto listeners = m_Listeners;
    // As the loop runs over a copy, a listener removed during an event may still get that one, and
    // one added first hears the next.
    for (const auto& [id, listener] : listeners) listener(event);
  }
}

void Window::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      m_Engine.requestQuit();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (m_OnFocus) m_OnFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (m_OnFocus) m_OnFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // m_bMinimised pairs the calls: a repeated minimise does not pause twice, and maximising a
      // window that was not minimised does not resume.
      if (!m_bMinimised && m_OnPause) m_OnPause(true);
      m_bMinimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (m_bMinimised && m_OnPause) m_OnPause(false);
      m_bMinimised = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      updateScreen();
      break;
    default:
      break;
  }
}

}  // namespace engine
