#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"

namespace game {

// Tells of a swipe: once per press, after the pointer has moved the same way
// (faster than half a pixel a frame) for enough frames in a row.
class UISwipeDetection : public engine::Component {
 public:
  enum class ESwipeDirection : std::int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

  struct Definition {
    int NbFramesToSendEvent = 15;
  };

  UISwipeDetection() = default;
  explicit UISwipeDetection(Definition definition) : m_Definition(definition) {}

  engine::Listeners<ESwipeDirection>& Callback() { return m_Callback; }
  engine::Listeners<>& CallbackSwipeLeft() { return m_CallbackSwipeLeft; }
  engine::Listeners<>& CallbackSwipeRight() { return m_CallbackSwipeRight; }
  engine::Listeners<>& CallbackSwipeUp() { return m_CallbackSwipeUp; }
  engine::Listeners<>& CallbackSwipeDown() { return m_CallbackSwipeDown; }

  // One frame: whether the pointer is pressed, and where, with y upwards.
  void Step(bool bPressed, engine::Vector2 position);

 protected:
  void onUpdate() override;

 private:
  void Count(ESwipeDirection direction);
  void Send(ESwipeDirection direction);

  engine::Listeners<ESwipeDirection> m_Callback;
  engine::Listeners<> m_CallbackSwipeLeft;
  engine::Listeners<> m_CallbackSwipeRight;
  engine::Listeners<> m_CallbackSwipeUp;
  engine::Listeners<> m_CallbackSwipeDown;
  Definition m_Definition;
  bool m_bEventSent = false;
  bool m_bWasPressed = false;
  engine::Vector2 m_LastPosition;
  ESwipeDirection m_LastFrameSwipe = ESwipeDirection::Up;
  int m_NbFrameSwiping = 0;
};

}  // namespace game
