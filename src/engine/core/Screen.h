#pragma once

namespace engine {

// The surface the game is shown on: the window's drawable size in pixels, or
// the size a headless run pretends to have (its screenshots are this big), and
// how many pixels make one point of the interface on this display.
struct Screen {
  int width = 1280;
  int height = 720;
  float pixelScale = 1.0f;

  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
