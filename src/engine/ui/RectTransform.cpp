/*
 * Placement is stored only as anchors, pivot and offsets; the size and position setters write back
 * into the offsets. Rectangles and turns are resolved apart: interfaceRectOf recurses up to the
 * canvas and hands each child its parent's unturned rectangle, while interfaceToCanvasOf
 * multiplies the scales and rotations along the same path. The corners are the first put through
 * the second. Nothing is cached, so each call climbs the parents again.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

Vector2 pivotPointOf(const Rect& rect, Vector2 pivot) {
  return {rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
}

// The scale and rotation of an object's transform, about a point.
Affine2 turnAndScaleAbout(const Transform& transform, Vector2 point) {
  const float radians = transform.localRotation() * kDegToRad;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const Vector3 scale = transform.localScale();
  const Affine2 turn{cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, 0, 0};
  // Read from the right: the point moves to the origin, the turn happens there, and the point
  // moves back, so it stays where it was.
  return Affine2::translation(point) * turn * Affine2::translation(-point);
}

}  // namespace

void RectTransform::setAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  m_AnchorMin = anchorMin;
  m_AnchorMax = anchorMax;
}

void RectTransform::setOffsets(Vector2 offsetMin, Vector2 offsetMax) {
  m_OffsetMin = offsetMin;
  m_OffsetMax = offsetMax;
}

void RectTransform::setSizeDelta(Vector2 size) {
  // Read before the offsets change, since it is derived from them; the pivot then stays put while
  // the box grows around it. Position 0, size 200 and pivot 0.5 give offsets -100 and 100.
  const Vector2 position = anchoredPosition();
  m_OffsetMin = {position.x - size.x * m_Pivot.x, position.y - size.y * m_Pivot.y};
  m_OffsetMax = {m_OffsetMin.x + size.x, m_OffsetMin.y + size.y};
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector2 size = sizeDelta();
  return {m_OffsetMin.x + size.x * m_Pivot.x, m_OffsetMin.y + size.y * m_Pivot.y};
}

void RectTransform::setAnchoredPosition(Vector2 position) {
  // Both offsets move by the same shift, which keeps the size.
  const Vector2 shift = position - anchoredPosition();
  m_OffsetMin += shift;
  m_OffsetMax += shift;
}

void RectTransform::stretchOverParent() {
  m_AnchorMin = {0, 0};
  m_AnchorMax = {1, 1};
  m_Pivot = {0.5f, 0.5f};
  m_OffsetMin = {};
  m_OffsetMax = {};
}

void RectTransform::pinTo(Vector2 anchor, Vector2 size, Vector2 position) {
  m_AnchorMin = anchor;
  m_AnchorMax = anchor;
  m_Pivot = anchor;
  // With anchor (1, 1), size 100 by 40 and no position, the offsets become (-100, -40) and (0, 0):
  // the box hangs inwards from the parent's upper-right corner.
  m_OffsetMin = {position.x - size.x * anchor.x, position.y - size.y * anchor.y};
  m_OffsetMax = {m_OffsetMin.x + size.x, m_OffsetMin.y + size.y};
}

Rect RectTransform::rectIn(const Rect& parent) const {
  const Vector2 origin{parent.x, parent.y};
  const Vector2 size{parent.width, parent.height};
  // A parent 800 wide at x 0, with anchors 0 and 1 and offsets 10 and -10, gives edges 10 and 790,
  // so a width of 780.
  const Vector2 lower = origin + lerp({}, size, m_AnchorMin) + m_OffsetMin;
  const Vector2 upper = origin + lerp({}, size, m_AnchorMax) + m_OffsetMax;
  return {lower.x, lower.y, upper.x - lower.x, upper.y - lower.y};
}

Rect RectTransform::canvasRect() const { return interfaceRectOf(gameObject()); }

Affine2 RectTransform::turnAndScaleIn(const Rect& canvasRect) const {
  return turnAndScaleAbout(transform(), pivotPointOf(canvasRect, m_Pivot));
}

Affine2 RectTransform::toCanvas() const { return interfaceToCanvasOf(gameObject()); }

std::array<Vector2, 4> RectTransform::canvasCorners() const { return interfaceCornersOf(gameObject()); }

Canvas* RectTransform::canvas() const { return Canvas::of(gameObject()); }

Rect interfaceRectOf(const GameObject& object) {
  // A canvas ends the recursion even if its object also has a RectTransform.
  if (const Canvas* canvas = object.getComponent<Canvas>()) return canvas->rect();
  const GameObject* parent = object.parent();
  const Rect parentRect = parent ? interfaceRectOf(*parent) : Rect{};
  const auto* rectTransform = object.getComponent<RectTransform>();
  return rectTransform ? rectTransform->rectIn(parentRect) : parentRect;
}

Affine2 interfaceToCanvasOf(const GameObject& object) {
  // A canvas is where interface space begins: nothing above it applies.
  if (object.getComponent<Canvas>() || !object.parent()) return {};
  const Affine2 parentMap = interfaceToCanvasOf(*object.parent());
  const auto* rectTransform = object.getComponent<RectTransform>();
  if (!rectTransform) return parentMap;
  // The parent's map stands on the left, so the element's own turn applies first and its
  // ancestors' turns then carry the result.
  return parentMap * rectTransform->turnAndScaleIn(rectTransform->canvasRect());
}

std::array<Vector2, 4> interfaceCornersOf(const GameObject& object) {
  const Rect rect = interfaceRectOf(object);
  const Affine2 map = interfaceToCanvasOf(object);
  return {map.apply({rect.x, rect.y}), map.apply({rect.xMax(), rect.y}), map.apply({rect.xMax(), rect.yMax()}),
          map.apply({rect.x, rect.yMax()})};
}

}  // namespace engine
