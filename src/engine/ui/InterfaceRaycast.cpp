#include "engine/ui/InterfaceRaycast.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Inside a convex quad, whichever way round its corners turn (a negative
// scale flips them); a quad squashed flat contains nothing.
bool quadContains(const std::array<Vector2, 4>& corners, Vector2 point) {
  bool anyPositive = false, anyNegative = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const float side = Vector2::cross(edge, point - corners[i]);
    anyPositive |= side > 0;
    anyNegative |= side < 0;
  }
  const float area = Vector2::cross(corners[2] - corners[0], corners[3] - corners[1]);
  return area != 0 && !(anyPositive && anyNegative);
}

// Topmost first: the highest sorting order, and among equals the canvas made
// last, since canvases draw lowest order first and then in creation order.
std::vector<Canvas*> canvasesTopmostFirst(const World& world) {
  std::vector<Canvas*> canvases = world.findComponents<Canvas>();
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isActiveAndEnabled(); });
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  return canvases;
}

}  // namespace

std::vector<InterfaceHit> raycastInterface(const World& world, Vector2 screenPoint) {
  std::vector<InterfaceHit> hits;
  for (Canvas* canvas : canvasesTopmostFirst(world)) {
    const Vector2 point = canvas->screenToCanvas(screenPoint);
    std::vector<Graphic*> graphics = canvas->graphicsInDrawOrder();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
      if (!(*graphic)->raycastTarget() || !OpacityGroup::raycastsAllowed((*graphic)->gameObject())) continue;
      if (quadContains(interfaceCornersOf((*graphic)->gameObject()), point)) hits.push_back({*graphic, canvas, point});
    }
  }
  return hits;
}

}  // namespace engine
