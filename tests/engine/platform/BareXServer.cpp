/*
 * Starts an Xvfb process and looks at its windows over an X connection separate from SDL's. The
 * constructor forks, waits for the display number on a pipe and connects. If any of that fails
 * there is no display, and measuring or resizing does nothing.
 */
#include "engine/platform/BareXServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform_test {
namespace {

// Xvfb writes its display's number when it is ready: at most ten seconds.
std::optional<std::string> readDisplayNumber(int fd) {
  // Reads up to the newline. If the pipe closes before any digit came, there is no display.
  std::string number;
  pollfd ready{fd, POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
  if (number.empty()) return std::nullopt;
  return ":" + number;
}

::Window xWindowOf(SDL_Window* window) {
  // SDL compares this version with its own before it fills in the rest, so it must be set first.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Geometry& geometry) {
  return out << geometry.width << "x" << geometry.height << "+" << geometry.x << "+" << geometry.y;
}

struct BareXServer::Connection {
  Display* display = nullptr;
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
};

BareXServer::BareXServer() : m_Connection(std::make_unique<Connection>()) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  m_Pid = fork();
  if (m_Pid == 0) {
    close(pipeEnds[0]);
    const std::string displayFd = std::to_string(pipeEnds[1]);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Leaves the child without running exit handlers inherited from the test process.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies ends the read at once.
  close(pipeEnds[1]);
  if (m_Pid > 0) m_Display = readDisplayNumber(pipeEnds[0]);
  close(pipeEnds[0]);
  if (m_Display) m_Connection->display = XOpenDisplay(m_Display->c_str());
  if (!m_Connection->display) m_Display.reset();
}

BareXServer::~BareXServer() {
  // The connection goes before the server, because Xlib ends the whole process when a connection
  // breaks.
  m_Connection.reset();
  if (m_Pid <= 0) return;
  kill(m_Pid, SIGTERM);
  waitpid(m_Pid, nullptr, 0);
}

Geometry BareXServer::geometryOf(SDL_Window* window) {
  Display* display = m_Connection->display;
  const ::Window xWindow = xWindowOf(window);
  if (!display || !xWindow) return {};
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, xWindow, &attributes);
  ::Window child = 0;
  int x = 0, y = 0;
  // The attributes place a window relative to its parent, so its corner is translated to the root.
  XTranslateCoordinates(display, xWindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

void BareXServer::resize(SDL_Window* window, int width, int height) {
  Display* display = m_Connection->display;
  const ::Window xWindow = xWindowOf(window);
  if (!display || !xWindow) return;
  XResizeWindow(display, xWindow, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // No reply is awaited, so the request would otherwise stay in Xlib's buffer.
  XFlush(display);
}

}  // namespace platform_test
