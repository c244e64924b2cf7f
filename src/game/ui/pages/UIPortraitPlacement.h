#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// Told to the components of an object whose place in view was just set anew
// (its canvas turned between wide and tall): whatever moves the box from its
// place takes the new one as its own.
class OnPlacedReceiver {
 public:
  virtual ~OnPlacedReceiver() = default;
  virtual void OnPlaced() = 0;
};

// Another place for its object's box while its canvas is portrait: the box
// is pinned at a point of its parent (anchor, size, position from it, as
// RectTransform::pinTo takes them) and scaled in a tall window, and stands
// where and as it was made in a wide one. It follows the canvas as the
// window changes shape.
class UIPortraitPlacement : public engine::Component {
 public:
  struct Pin {
    engine::Vector2 Anchor;
    engine::Vector2 Size;
    engine::Vector2 Position;
    float Scale = 1;
  };

  // The wide window's place is the box as it stands now, as built (a
  // transition may move it before this wakes).
  UIPortraitPlacement(const engine::RectTransform& asBuilt, Pin portrait);
  static UIPortraitPlacement& AddTo(engine::GameObject& object, Pin portrait);

 protected:
  void onEnable() override { Follow(); }
  void onUpdate() override { Follow(); }

 private:
  // The box as made, for a wide window.
  struct Box {
    engine::Vector2 AnchorMin, AnchorMax, Pivot, OffsetMin, OffsetMax;
    engine::Vector3 Scale;
  };

  void Follow();

  Pin m_Portrait;
  Box m_Landscape{};
  bool m_bPortrait = false;
};

}  // namespace game
