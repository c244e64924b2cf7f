/*
 * Recognises a swipe by counting successive pressed frames that move the same way. Step compares
 * each position with the last one, DirectionOf names the way, Count keeps the run's length and
 * Send raises the events once it is long enough. After that m_bEventSent holds everything back
 * until release, so one press gives one swipe.
 */
#include "game/ui/UISwipeDetection.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace game {
namespace {

using ESwipeDirection = UISwipeDetection::ESwipeDirection;

// The dominant way of a frame's move, if it is fast enough to count.
std::optional<ESwipeDirection> DirectionOf(engine::Vector2 move) {
  // Only the larger axis is kept: (3, -1) becomes (3, 0), a swipe to the right. An exact diagonal
  // or no movement has no direction.
  if (std::fabs(move.x) > std::fabs(move.y)) {
    move.y = 0;
  } else if (std::fabs(move.y) > std::fabs(move.x)) {
    move.x = 0;
  } else {
    return std::nullopt;
  }
  if (move.x * move.x + move.y * move.y <= std::numeric_limits<float>::denorm_min()) return std::nullopt;
  // The move must exceed half a pixel within the frame, so (0.4, 0.1) does not count.
  if (move.x > 0.5f) return ESwipeDirection::Right;
  if (move.x < -0.5f) return ESwipeDirection::Left;
  if (move.y > 0.5f) return ESwipeDirection::Up;
  if (move.y < -0.5f) return ESwipeDirection::Down;
  return std::nullopt;
}

}  // namespace

void UISwipeDetection::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input) return;
  // Screen pixels run downwards; a swipe up moves the finger up.
  const engine::Vector2 pointer = input->mousePosition();
  Step(input->isMouseButtonHeld(), {pointer.x, -pointer.y});
}

void UISwipeDetection::Step(bool bPressed, engine::Vector2 position) {
  if (!bPressed) {
    m_bEventSent = false;
    m_bWasPressed = false;
    m_NbFrameSwiping = 0;
    return;
  }
  // The first pressed frame has no earlier position of this press to compare with, so it only
  // records one.
  if (!m_bWasPressed || m_bEventSent) {
    m_NbFrameSwiping = 0;
  } else if (const std::optional<ESwipeDirection> direction = DirectionOf(position - m_LastPosition)) {
    Count(*direction);
  } else {
    // A frame without a clear direction breaks the run; the count starts over.
    m_NbFrameSwiping = 0;
  }
  m_LastPosition = position;
  m_bWasPressed = true;
}

void UISwipeDetection::Count(ESwipeDirection direction) {
  // Right, right, up counts 1, 2, 1: a change of direction begins a new run with this frame as its
  // first.
  if (direction == m_LastFrameSwipe || m_NbFrameSwiping == 0) {
    m_LastFrameSwipe = direction;
    ++m_NbFrameSwiping;
  } else {
    m_LastFrameSwipe = direction;
    m_NbFrameSwiping = 1;
  }
  if (m_NbFrameSwiping >= m_Definition.NbFramesToSendEvent) Send(direction);
}

void UISwipeDetection::Send(ESwipeDirection direction) {
  switch (direction) {
    case ESwipeDirection::Left: m_CallbackSwipeLeft.raise(); break;
    case ESwipeDirection::Right: m_CallbackSwipeRight.raise(); break;
    case ESwipeDirection::Up: m_CallbackSwipeUp.raise(); break;
    case ESwipeDirection::Down: m_CallbackSwipeDown.raise(); break;
  }
  m_Callback.raise(direction);
  m_bEventSent = true;
}

}  // namespace game
