/*
 * Reads the camera's left edge into x and right edge into y, or returns a default vector without a
 * camera.
 */
#include "game/terrain/ScreenBounds.h"

#include "engine/core/World.h"
#include "game/scenery/GameCamera.h"

namespace game {

engine::Vector2 CurrentScreenBoundsX(const engine::World& /*world*/) {
  const GameCamera* camera = GameCamera::Singleton();
  if (!camera) return {};
  return {camera->BoundScreenMinX(), camera->BoundScreenMaxX()};
}

}  // namespace game
