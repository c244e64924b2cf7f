#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/ui/pages/UIPageElement.h"

namespace game {

class UIMenu;

// Drags the menu's carousel by hand: past a dead zone, a press becomes a
// swipe (letting go of the button under it, the other elements deaf
// meanwhile), and while it is held the card stays under the finger, one to
// one from where it was pressed; on release the carousel coasts at the
// speed it had, slowing down, and snaps to a tab once it passes half a tab
// or stops. On the same object as the UIMenu.
class UIMenuSwipeDetection : public engine::Component {
 public:
  enum class EMovementType : std::int32_t { Idle = 0, Manual = 1 };

  struct Definition {
    engine::Ref<UIPageElement> PageBlocker;  // optional: presses count only while its state is "Home"
    float DeadZone = 10;                     // pixels
    float Deceleration = 10;                 // tabs per second per second
    float SpeedMax = 25;                     // tabs per second
  };

  UIMenuSwipeDetection() = default;
  explicit UIMenuSwipeDetection(Definition definition) : m_Definition(std::move(definition)) {}

  // One frame of the gesture: whether the pointer is pressed and where
  // (screen pixels), the frame's step and a tab's width on screen in pixels.
  void Step(bool bPointerPressed, engine::Vector2 pointer, float deltaTime, float tabWidth);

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
  // While held: the carousel where the finger has taken it since the press.
  void FollowPointer(engine::Vector2 pointer, float tabWidth);
  void EndSwipe();
  void Coast(bool bPressed, float deltaTime);

  Definition m_Definition;
  engine::Ref<UIMenu> m_Menu;
  bool m_bSwiping = false;
  bool m_bDispatcherHeld = false;
  float m_Speed = 0;
  bool m_bWasPressed = false;
  engine::Vector2 m_StartPos;
  float m_PositionAtStart = 0;  // the carousel's, in tabs, when the swipe began
  engine::Vector2 m_LastPos;
  EMovementType m_MovementType = EMovementType::Idle;
};

}  // namespace game
