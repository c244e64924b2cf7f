#include "engine/ui/InterfaceRaycast.h"

#include <algorithm>
#include <array>

#include "engine/render/Affine2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragSurface.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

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
std::vector<Canvas*> canvasesTopmostFirst(const std::vector<Canvas*>& all) {
  std::vector<Canvas*> canvases;
  std::copy_if(all.rbegin(), all.rend(), std::back_inserter(canvases),
               [](const Canvas* canvas) { return !canvas->isPendingDestroy() && canvas->isActiveAndEnabled(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  return canvases;
}

template <class T>
T* enabledOn(T* component) {
  return component && component->isActiveAndEnabled() ? component : nullptr;
}

// What a walk down a branch knows of each object as it stands now.
struct Placed {
  Rect rect;     // in the canvas, before scales and rotations
  Affine2 map;   // to where the canvas shows it
  bool bActive = true;
  bool bRaycastsAllowed = true;
};

}  // namespace

const InterfaceHitTest::Branch& InterfaceHitTest::branchOf(const Canvas& canvas) {
  auto [entry, bNew] = m_Branches.try_emplace(&canvas);
  if (!bNew) return entry->second;
  // Found once, with the casts it takes; every hit test after reads it.
  Branch& branch = entry->second;
  const auto add = [&](const auto& self, const GameObject& object, int parent) -> void {
    // A canvas further down is a branch of its own.
    if (parent >= 0 && object.getComponent<Canvas>()) return;
    Node node{&object, parent, object.getComponent<RectTransform>(), object.getComponent<OpacityGroup>(),
              object.getComponent<Selectable>(), object.getComponent<DragSurface>(), {}};
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (auto* graphic = dynamic_cast<Graphic*>(&object.componentAt(i))) node.graphics.push_back(graphic);
    }
    branch.push_back(std::move(node));
    const int index = static_cast<int>(branch.size()) - 1;
    for (const GameObject* child : object.children()) self(self, *child, index);
  };
  add(add, canvas.gameObject(), -1);
  return branch;
}

void InterfaceHitTest::hitsIn(Canvas& canvas, Vector2 screenPoint, std::vector<InterfaceHit>& hits) {
  const Branch& branch = branchOf(canvas);
  const Vector2 point = canvas.screenToCanvas(screenPoint);
  std::vector<Placed> placed(branch.size());
  std::vector<std::size_t> under;  // nodes with a picture under the point, in drawing order
  for (std::size_t i = 0; i < branch.size(); ++i) {
    const Node& node = branch[i];
    Placed& here = placed[i];
    const OpacityGroup* group = enabledOn(node.group);
    const bool bLetsThrough = group && !group->blocksRaycasts();
    if (node.parent < 0) {
      here = {canvas.rect(), {}, node.object->activeInHierarchy(),
              !bLetsThrough && (!node.object->parent() || OpacityGroup::raycastsAllowed(*node.object->parent()))};
    } else {
      const Placed& above = placed[static_cast<std::size_t>(node.parent)];
      here.bActive = above.bActive && node.object->activeSelf();
      if (!here.bActive) continue;
      here.rect = node.rect ? node.rect->rectIn(above.rect) : above.rect;
      here.map = node.rect ? above.map * node.rect->turnAndScaleIn(here.rect) : above.map;
      here.bRaycastsAllowed = above.bRaycastsAllowed && !bLetsThrough;
    }
    if (!here.bActive || !here.bRaycastsAllowed) continue;
    const bool bAnyTarget = std::any_of(node.graphics.begin(), node.graphics.end(), [](const Graphic* graphic) {
      return graphic->raycastTarget() && graphic->enabled() && !graphic->isPendingDestroy();
    });
    if (!bAnyTarget) continue;
    const Rect& r = here.rect;
    const std::array<Vector2, 4> corners{here.map.apply({r.x, r.y}), here.map.apply({r.xMax(), r.y}),
                                         here.map.apply({r.xMax(), r.yMax()}), here.map.apply({r.x, r.yMax()})};
    if (quadContains(corners, point)) under.push_back(i);
  }
  for (auto at = under.rbegin(); at != under.rend(); ++at) {
    const Node& node = branch[*at];
    // The element and the surface a picture belongs to, up to the canvas.
    Selectable* element = nullptr;
    DragSurface* surface = nullptr;
    for (int up = static_cast<int>(*at); up >= 0 && !(element && surface); up = branch[static_cast<std::size_t>(up)].parent) {
      if (!element) element = enabledOn(branch[static_cast<std::size_t>(up)].element);
      if (!surface) surface = enabledOn(branch[static_cast<std::size_t>(up)].surface);
    }
    for (auto graphic = node.graphics.rbegin(); graphic != node.graphics.rend(); ++graphic) {
      if ((*graphic)->raycastTarget() && (*graphic)->enabled() && !(*graphic)->isPendingDestroy()) {
        hits.push_back({*graphic, &canvas, point, element, surface});
      }
    }
  }
}

std::vector<InterfaceHit> InterfaceHitTest::at(const World& world, Vector2 screenPoint) {
  if (m_BranchesAtComponents != world.componentSetVersion() || m_BranchesAtHierarchy != world.hierarchyVersion()) {
    m_Branches.clear();
    m_BranchesAtComponents = world.componentSetVersion();
    m_BranchesAtHierarchy = world.hierarchyVersion();
  }
  std::vector<InterfaceHit> hits;
  for (Canvas* canvas : canvasesTopmostFirst(m_Canvases.in(world))) hitsIn(*canvas, screenPoint, hits);
  return hits;
}

std::vector<InterfaceHit> raycastInterface(const World& world, Vector2 screenPoint) {
  return InterfaceHitTest().at(world, screenPoint);
}

}  // namespace engine
