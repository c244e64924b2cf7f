#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class World;

struct InterfaceHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vector2 canvasPoint;  // the screen point in that canvas's units
};

// The interface elements under a screen point (pixels, origin top-left, y
// downwards), topmost first: the raycast targets of every canvas on an active
// object whose shown rectangle (scaled and turned) contains the point, except
// below an opacity group that lets the pointer through. Input dispatches to
// the first; any hit means the pointer is over the interface, not the game.
std::vector<InterfaceHit> raycastInterface(const World& world, Vector2 screenPoint);

}  // namespace engine
