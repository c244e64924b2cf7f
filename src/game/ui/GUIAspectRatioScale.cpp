/*
 * Stretches and shifts an object to suit the screen's proportions.
 */
#include "game/ui/GUIAspectRatioScale.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace game {

void GUIAspectRatioScale::SetScale() {
  const engine::Screen& screen = engine().screen();
  widthHeightRatio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  engine::Transform& myTrans = transform();
  myTrans.setLocalScale({scaleOnRatio1.x, widthHeightRatio * scaleOnRatio1.y, 1});
  const engine::Vector3 position = myTrans.localPosition();
  // The shift builds on the current position, so a second call moves the object again: with 0.1, x
  // goes from 100 to 110, then to 121.
  myTrans.setLocalPosition(
      {position.x + position.x * scaleOnRatio1.x, position.y + position.y * scaleOnRatio1.y, position.z + position.z});
}

}  // namespace game
