#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Keeps what is drawn below its object inside the object's rectangle (as the
// canvas shows it, squared to the screen): a strip of cards sliding behind a
// window shows only through the window, never over what lies beside it.
// With a side fade, what is drawn fades out towards the rectangle's left and
// right edges, over that width, instead of being cut off hard there.
class RectClip : public Component {
 public:
  RectClip() = default;
  // The width of the fade at each side, in canvas units.
  explicit RectClip(float sideFade) : m_SideFade(sideFade) {}

  float sideFade() const { return m_SideFade; }

  // The nearest enabled clip at or above the object, up to its canvas; none
  // when nothing clips it.
  static const RectClip* of(const GameObject& object);

 private:
  float m_SideFade = 0;
};

}  // namespace engine
