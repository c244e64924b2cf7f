/*
 * Places and scales an object from the main camera's view rectangle, leaving it untouched while
 * there is no main camera.
 */
#include "game/scenery/ViewAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void ViewAnchor::Anchor() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const engine::Rect view = camera->viewRect();
  engine::Vector3 position = transform().position();
  // Without ViewportX the x read above is written back unchanged, while y is anchored in every
  // case.
  if (m_Definition.ViewportX) position.x = view.x + *m_Definition.ViewportX * view.width;
  position.y = view.y + m_Definition.ViewportY * view.height;
  transform().setPosition(position);
  const float z = transform().localScale().z;
  switch (m_Definition.Scale) {
    case eScale::None:
      break;
    case eScale::WithViewHeight: {
      // A half-height of 15 against a reference of 10 gives a scale of 1.5.
      const float scale = camera->orthographicSize() / m_Definition.ReferenceHalfHeight;
      transform().setLocalScale({scale, scale, z});
      break;
    }
    case eScale::ToView:
      transform().setLocalScale({view.width, view.height, z});
      break;
  }
}

}  // namespace game
