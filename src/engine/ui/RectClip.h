#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Keeps what is drawn below its object inside the object's rectangle (as the
// canvas shows it, squared to the screen): a strip of cards sliding behind a
// window shows only through the window, never over what lies beside it.
class RectClip : public Component {
 public:
  // The nearest enabled clip at or above the object, up to its canvas; none
  // when nothing clips it.
  static const RectClip* of(const GameObject& object);
};

}  // namespace engine
