#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class GameObject;

// Fades a whole branch of the interface at once: everything drawn on this
// object and below it is drawn with this alpha, multiplied by the alpha of
// every enabled group above. It can also keep the branch from catching the
// pointer, which fading panels want while they are half gone.
class OpacityGroup : public Component {
 public:
  float alpha() const { return m_Alpha; }
  void setAlpha(float alpha);

  bool blocksRaycasts() const { return m_bBlocksRaycasts; }
  void setBlocksRaycasts(bool blocks) { m_bBlocksRaycasts = blocks; }

  // The alpha an element on this object is drawn with.
  static float effectiveAlpha(const GameObject& object);
  // Whether the pointer may hit elements on this object.
  static bool raycastsAllowed(const GameObject& object);

 private:
  float m_Alpha = 1;
  bool m_bBlocksRaycasts = true;
};

// Fades an opacity group from its current alpha to the given one.
TweenId fadeOpacity(TweenSystem& tweens, OpacityGroup& group, float to, TweenDef def);

}  // namespace engine
