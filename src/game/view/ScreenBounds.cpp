/*
 * Answers from the first source that can: the game camera's measured bounds, the main camera's
 * view, then a default Vector2 when there is neither.
 */
#include "game/view/ScreenBounds.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/view/GameCamera.h"

namespace game {

engine::Vector2 CurrentScreenBoundsX(const engine::World& world) {
  const GameCamera* gameCamera = GameCamera::Singleton(world);
  // Equal or reversed edges count as not measured yet.
  if (gameCamera && gameCamera->BoundScreenMaxX() > gameCamera->BoundScreenMinX()) {
    return {gameCamera->BoundScreenMinX(), gameCamera->BoundScreenMaxX()};
  }
  if (const engine::Camera* camera = engine::Camera::main(world)) {
    const engine::Rect view = camera->viewRect();
    return {view.x, view.xMax()};
  }
  return {};
}

}  // namespace game
