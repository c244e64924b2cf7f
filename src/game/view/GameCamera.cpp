/*
 * Offers the game camera as a world service and measures what it shows. The routine started in
 * onCreate wakes at the end of each frame, takes the movement since m_LastPosition and turns the
 * viewport's corners into world bounds. Reset and an origin shift measure at once, so the bounds
 * are not stale until then.
 */
#include "game/view/GameCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/view/CameraFade.h"

namespace game {

void GameCamera::onCreate() {
  world().services().provide(*this);
  m_Camera = gameObject().getComponentInChildren<engine::Camera>();
  MoveTo(kStartPosition);
  startRoutine(MeasureAtEndOfEveryFrame());
}

void GameCamera::onStart() {
  if (CameraFade* fade = CameraFade::Singleton(world())) fade->StartFade(engine::Color::black(), 0);
}

void GameCamera::onDestroy() {
  world().services().withdraw(*this);
}

engine::Camera* GameCamera::Camera() const { return m_Camera.get(); }

void GameCamera::MoveTo(engine::Vector3 position) {
  transform().setPosition(position);
  // Moved along with the camera, so that a jump from x 500 back to 0 is not measured as a movement
  // of -500.
  m_LastPosition = position;
  m_DeltaPosition = {};
}

void GameCamera::Reset() {
  if (engine::Camera* camera = Camera()) camera->setOrthographicSize(kStartOrthographicSize);
  MoveTo(kStartPosition);
  ComputeBoundScreen();
}

void GameCamera::onOriginShift(engine::Vector2 shift) {
  // With a shift of 1000 along x, a last position of 1003 becomes 3, in the same coordinates as
  // the shifted camera.
  m_LastPosition += engine::Vector3{-shift.x, -shift.y, 0};
  ComputeBoundScreen();
}

void GameCamera::ChangeBackground(bool bImmediate) {
  for (OnChangeBackgroundReceiver* background : world().findComponents<OnChangeBackgroundReceiver>()) {
    background->OnChangeBackground(bImmediate);
  }
}

engine::Routine GameCamera::MeasureAtEndOfEveryFrame() {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    const engine::Vector3 position = transform().position();
    m_DeltaPosition = position - m_LastPosition;
    m_LastPosition = position;
    ComputeBoundScreen();
  }
}

void GameCamera::ComputeBoundScreen() {
  const engine::Camera* camera = Camera();
  if (!camera) return;
  const engine::Vector3 lowerLeft = camera->viewportToWorldPoint({0, 0, 0});
  const engine::Vector3 upperRight = camera->viewportToWorldPoint({1, 1, 0});
  m_BoundScreenX = {lowerLeft.x, upperRight.x};
  m_BoundScreenY = {lowerLeft.y, upperRight.y};
}

engine::GameObject& GameCamera::Rig() const {
  // Call this only while the drawing camera exists; Reset and ComputeBoundScreen can do without
  // one.
  engine::GameObject& cameraObject = Camera()->gameObject();
  return cameraObject.parent() ? *cameraObject.parent() : cameraObject;
}

}  // namespace game
