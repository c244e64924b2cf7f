#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/ui/pages/UIPageElement.h"

namespace game {

class UIMenu;

// Drags the menu's carousel by hand: past a dead zone, a press becomes a
// swipe that moves the carousel with the finger (and lets go of the button
// under it, the other elements deaf meanwhile); on release the carousel
// coasts, slowing down, and snaps to a tab once it passes half a tab or
// stops. On the same object as the UIMenu.
class UIMenuSwipeDetection : public engine::Component {
 public:
  enum class EMovementType : std::int32_t { Idle = 0, Manual = 1 };

  struct Definition {
    engine::Ref<UIPageElement> PageBlocker;  // optional: presses count only while its state is "Home"
    float DeadZone = 10;                     // pixels
    float Deceleration = 10;                 // screen widths per second per second
    float SpeedMax = 25;                     // screen widths per second
  };

  UIMenuSwipeDetection() = default;
  explicit UIMenuSwipeDetection(Definition definition) : m_Definition(std::move(definition)) {}

  // One frame of the gesture: whether the pointer is pressed and where
  // (screen pixels), the frame's step and the screen's width in pixels.
  void Step(bool bPointerPressed, engine::Vector2 pointer, float deltaTime, float screenWidth);

  bool bSwiping() const { return m_bSwiping; }
  float Speed() const { return m_Speed; }
  EMovementType MovementType() const { return m_MovementType; }

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  bool IsBlocked() const;
  void BeginSwipe();
  void EndSwipe();
  void Coast(bool bPressed, float deltaTime);

  Definition m_Definition;
  engine::Ref<UIMenu> m_Menu;
  bool m_bSwiping = false;
  bool m_bDispatcherHeld = false;
  float m_Speed = 0;
  bool m_bWasPressed = false;
  engine::Vector2 m_StartPos;
  engine::Vector2 m_LastPos;
  EMovementType m_MovementType = EMovementType::Idle;
};

}  // namespace game
