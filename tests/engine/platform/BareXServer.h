#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

struct SDL_Window;

namespace platform_test {

// Where the X server really has a window, in root coordinates.
struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& geometry);

// A virtual X server of its own (Xvfb) with no window manager: nobody but
// the game places and sizes its window there. Stopped with the test.
class BareXServer {
 public:
  static constexpr int kWidth = 1920, kHeight = 1080;

  BareXServer();
  ~BareXServer();
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  // ":N" once the server is ready to take clients; none if it did not start.
  const std::optional<std::string>& display() const { return m_Display; }

  // What the server says of an SDL window shown on it (opened on display()).
  Geometry geometryOf(SDL_Window* window);
  // Resizes the window as a player's tools would, behind SDL's back.
  void resize(SDL_Window* window, int width, int height);

 private:
  struct Connection;

  pid_t m_Pid = -1;
  std::optional<std::string> m_Display;
  std::unique_ptr<Connection> m_Connection;
};

}  // namespace platform_test
