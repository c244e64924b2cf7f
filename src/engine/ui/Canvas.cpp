/*
 * Scales a canvas to the screen and draws its graphics. The scale is worked out afresh from the
 * engine's current screen on every call, and the canvas size and both point conversions derive
 * from it, so a resized window needs no notification. Drawing likewise walks the object tree anew
 * each time, gathers the graphics in order and changes the clip only between graphics whose clips
 * differ.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceDrawing.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Adds an object's own graphics before its children's, so children cover their parent. An inactive
// object cuts off its whole branch; isRoot lets the walk start on the object that holds the canvas
// itself.
void collectGraphics(const GameObject& object, bool isRoot, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy()) return;
  // A canvas further down draws its own branch.
  if (!isRoot && object.getComponent<Canvas>()) return;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(&object.componentAt(i));
    if (graphic && graphic->enabled() && !graphic->isPendingDestroy()) out.push_back(graphic);
  }
  for (const GameObject* child : object.children()) collectGraphics(*child, false, out);
}

}  // namespace

Vector2 Canvas::screenSize() const {
  const Screen& screen = engine().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::scaleFactorFor(Vector2 screenPixels, Vector2 referenceResolution, float matchWidthOrHeight) {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) {
    return 1;
  }
  // Blending the ratios' logarithms treats "twice as wide" and "half as
  // tall" alike, which a straight average of the ratios would not.
  const float widthLog = std::log2(screenPixels.x / referenceResolution.x);
  const float heightLog = std::log2(screenPixels.y / referenceResolution.y);
  // With a 3840x1080 screen, a 1920x1080 reference and a match of 0.5, the logs are 1 and 0, the
  // blend is 0.5 and the scale about 1.41.
  return std::exp2(engine::lerp(widthLog, heightLog, matchWidthOrHeight));
}

float Canvas::fittingScale(Vector2 screenPixels, Vector2 referenceResolution) {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) {
    // Zero means no fit, so an unset portrait reference can never win the comparison in
    // isPortrait().
    return 0;
  }
  return std::min(screenPixels.x / referenceResolution.x, screenPixels.y / referenceResolution.y);
}

bool Canvas::isPortrait() const {
  if (!m_bExpand) return false;
  const Vector2 screen = screenSize();
  return fittingScale(screen, m_PortraitReference) > fittingScale(screen, m_ReferenceResolution);
}

float Canvas::scaleFactor() const {
  if (m_bExpand) {
    // The side that would be short matches the reference it fits.
    const float fit = fittingScale(screenSize(), isPortrait() ? m_PortraitReference : m_ReferenceResolution);
    // Falling back to 1 keeps size() and screenToCanvas() from dividing by a zero fit.
    return (fit > 0 ? fit : 1) * m_InterfaceScale;
  }
  return scaleFactorFor(screenSize(), m_ReferenceResolution, m_MatchWidthOrHeight) * m_InterfaceScale;
}

Vector2 Canvas::size() const { return screenSize() / scaleFactor(); }

Vector2 Canvas::screenToCanvas(Vector2 screenPixel) const {
  const float scale = scaleFactor();
  // The flip happens in pixels, before scaling: on a 1080 pixel high screen at scale 2, pixel y
  // 280 becomes canvas y 400.
  return {screenPixel.x / scale, (screenSize().y - screenPixel.y) / scale};
}

Vector2 Canvas::canvasToScreen(Vector2 canvasPoint) const {
  const float scale = scaleFactor();
  return {canvasPoint.x * scale, screenSize().y - canvasPoint.y * scale};
}

Canvas* Canvas::of(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (auto* canvas = at->getComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder() const {
  std::vector<Graphic*> graphics;
  collectGraphics(gameObject(), true, graphics);
  return graphics;
}

void Canvas::drawInterface(ScreenPainter& painter) {
  InterfaceDrawing drawing(painter, *this);
  const RectClip* clipping = nullptr;
  for (const Graphic* graphic : graphicsInDrawOrder()) {
    const RectClip* clip = RectClip::of(graphic->gameObject());
    if (clip != clipping) {
      const std::array<Vector2, 4> corners = clip ? interfaceCornersOf(clip->gameObject()) : std::array<Vector2, 4>{};
      drawing.clipTo(clip ? &corners : nullptr, clip ? clip->sideFade() : 0);
      clipping = clip;
    }
    graphic->draw(drawing);
  }
  // The loop changes the clip only when another graphic follows, so the last one is lifted here.
  if (clipping) drawing.clipTo(nullptr);
}

}  // namespace engine
