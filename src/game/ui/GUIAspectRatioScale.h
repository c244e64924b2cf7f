#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Scales and shifts its object once, when it starts, by the screen's
// proportions: the local scale becomes (sx, ratio × sy, 1) and the local
// position (x, y, z) has (x × sx, y × sy, z) added to it. A later change of screen size
// has no effect.
class GUIAspectRatioScale : public engine::Component {
 public:
  explicit GUIAspectRatioScale(engine::Vector2 scaleAtRatioOne = {0.1f, 0.1f}) : scaleOnRatio1(scaleAtRatioOne) {}

  void SetScale();
  float WidthHeightRatio() const { return widthHeightRatio; }

 protected:
  void onStart() override { SetScale(); }

 private:
  engine::Vector2 scaleOnRatio1;
  float widthHeightRatio = 1;
};

}  // namespace game
