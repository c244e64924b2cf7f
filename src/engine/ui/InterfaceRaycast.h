#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;
class DragSurface;
class Graphic;
class OpacityGroup;
class RectTransform;
class Selectable;

struct InterfaceHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vector2 canvasPoint;  // the screen point in that canvas's units
  // What the picture belongs to: the nearest active and enabled element and
  // drag surface at or above it in its canvas, if any.
  Selectable* element = nullptr;
  DragSurface* surface = nullptr;
};

// The interface elements under a screen point (pixels, origin top-left, y
// downwards), topmost first: the raycast targets of every canvas on an active
// object whose shown rectangle (scaled and turned) contains the point, except
// below an opacity group that lets the pointer through. Input dispatches to
// the first; any hit means the pointer is over the interface, not the game.
//
// Kept from frame to frame, it knows each canvas's branch (its objects, with
// their rectangles, pictures, groups, elements and drag surfaces) and finds
// it again only when the world's components or its hierarchy change; a hit
// test then walks each branch once from the top, reading what changes from
// frame to frame (activity, rectangles, scales) as it stands.
class InterfaceHitTest {
 public:
  std::vector<InterfaceHit> at(const World& world, Vector2 screenPoint);

 private:
  // An object of a canvas's branch, in drawing order (parents first).
  struct Node {
    const GameObject* object = nullptr;
    int parent = -1;  // in the branch; -1 for the canvas's own object
    const RectTransform* rect = nullptr;
    const OpacityGroup* group = nullptr;
    Selectable* element = nullptr;
    DragSurface* surface = nullptr;
    std::vector<Graphic*> graphics;  // in component order
  };
  using Branch = std::vector<Node>;

  const Branch& branchOf(const Canvas& canvas);
  void hitsIn(Canvas& canvas, Vector2 screenPoint, std::vector<InterfaceHit>& hits);

  ComponentsOfKind<Canvas> m_Canvases;
  std::unordered_map<const Canvas*, Branch> m_Branches;
  std::uint64_t m_BranchesAtComponents = 0;
  std::uint64_t m_BranchesAtHierarchy = 0;
};

// One hit test with nothing kept (tools, tests).
std::vector<InterfaceHit> raycastInterface(const World& world, Vector2 screenPoint);

}  // namespace engine
