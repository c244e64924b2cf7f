#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace game {

// Keeps its object where the view is, whatever the camera does (following,
// zooming, gliding, shaking): at a point of the view, in viewport
// coordinates ((0, 0) lower left, (1, 1) upper right), and, when asked,
// scaled with it. What hangs below it stays put on screen: the sky, the
// farthest peaks, the dust's and the moon's height.
class ViewAnchor : public engine::Component {
 public:
  enum class eScale {
    None,            // the object keeps its scale
    WithViewHeight,  // uniformly, 1 at ReferenceHalfHeight
    ToView,          // the view's width and height: a unit square covers the view
  };

  struct Definition {
    std::optional<float> ViewportX;  // none: the object keeps its x
    float ViewportY = 0.5f;
    eScale Scale = eScale::None;
    float ReferenceHalfHeight = 10;
  };

  explicit ViewAnchor(Definition definition) : m_Definition(definition) {}

  // Puts the object in place for the view as it is now.
  void Anchor();

 protected:
  void onStart() override { Anchor(); }
  // After every per-frame step, once the camera has moved for the frame.
  void onLateUpdate() override { Anchor(); }

 private:
  Definition m_Definition;
};

}  // namespace game
