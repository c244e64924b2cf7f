/*
 * Keeps a list of enabled cameras in each world, picks the main one from it, and converts points
 * between world units, viewport fractions and screen pixels. onEnable() and onDisable() maintain
 * the list that main() searches. The conversions rest on viewRect() and worldToPixels(), which
 * both derive from the object's position and the clamped half height, so a change to one must be
 * matched in the other.
 */
#include "engine/render/Camera.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Lower limit for the half height: a size of zero or less would otherwise make the divisions by
// it, or by the view's width and height, fail.
constexpr float kSmallestSize = 1e-4f;

// The enabled cameras of one world, kept by the world.
struct EnabledCameras {
  std::vector<Ref<Camera>> cameras;
};

// The list is made on first use, so callers get an empty one rather than null.
std::vector<Ref<Camera>>& enabledCameras(const World& world) {
  if (EnabledCameras* enabled = world.service<EnabledCameras>()) return enabled->cameras;
  return world.services().keep(std::make_unique<EnabledCameras>()).cameras;
}

std::uint64_t nextCreationNumber() {
  static std::uint64_t counter = 0;
  return ++counter;
}

}  // namespace

Camera::Camera() : m_CreationNumber(nextCreationNumber()) {}

void Camera::onEnable() { enabledCameras(world()).push_back(this); }

void Camera::onDisable() {
  // References that have become null are swept out along with this camera.
  std::erase_if(enabledCameras(world()), [this](const Ref<Camera>& camera) { return !camera || camera.get() == this; });
}

Camera* Camera::main(const World& world) {
  Camera* firstTagged = nullptr;
  Camera* firstEnabled = nullptr;
  // The list is in enabling order, and a camera enabled again goes to its end. Comparing creation
  // numbers keeps the choice stable: with the list at 2, 1, camera 1 still wins.
  auto earlier = [](const Camera* candidate, const Camera* best) {
    return !best || candidate->m_CreationNumber < best->m_CreationNumber;
  };
  for (const Ref<Camera>& reference : enabledCameras(world)) {
    Camera* camera = reference.get();
    if (!camera || !camera->isActiveAndEnabled()) continue;
    if (camera->gameObject().compareTag("MainCamera") && earlier(camera, firstTagged)) firstTagged = camera;
    if (earlier(camera, firstEnabled)) firstEnabled = camera;
  }
  return firstTagged ? firstTagged : firstEnabled;
}

Vector2 Camera::screenSize() const {
  const Screen& screen = engine().screen();
  // At least one pixel each way, so that aspect() and screenToViewportPoint() never divide by
  // zero.
  return {static_cast<float>(std::max(1, screen.width)), static_cast<float>(std::max(1, screen.height))};
}

float Camera::aspect() const {
  const Vector2 size = screenSize();
  return size.x / size.y;
}

Rect Camera::viewRect() const {
  const float halfHeight = std::max(m_OrthographicSize, kSmallestSize);
  const float halfWidth = halfHeight * aspect();
  const Vector3 centre = transform().position();
  return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Affine2 Camera::worldToPixels(int frameWidth, int frameHeight) const {
  // With size 5 and a 1920x1080 frame this is 108; a centre at x = 2 gives an offset of 960 - 216
  // = 744, which puts the centre at pixel 960.
  const float pixelsPerUnit = static_cast<float>(frameHeight) / (2 * std::max(m_OrthographicSize, kSmallestSize));
  const Vector3 centre = transform().position();
  // y flips: the world's y grows upwards, the frame's rows downwards.
  return {pixelsPerUnit,
          0,
          0,
          -pixelsPerUnit,
          static_cast<float>(frameWidth) / 2 - centre.x * pixelsPerUnit,
          static_cast<float>(frameHeight) / 2 + centre.y * pixelsPerUnit};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  const Vector2 size = screenSize();
  const Vector2 screen = worldToPixels(static_cast<int>(size.x), static_cast<int>(size.y)).apply(world.xy());
  return {screen, world.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  const Rect view = viewRect();
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  const Rect view = viewRect();
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
  const Vector2 size = screenSize();
  // The flip puts the top row at 1: on 1080 rows, y = 270 gives 0.75.
  return {screen.x / size.x, 1 - screen.y / size.y, screen.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
  const Vector2 size = screenSize();
  return {viewport.x * size.x, (1 - viewport.y) * size.y, viewport.z};
}

}  // namespace engine
