/*
 * Turns pointer positions in pixels into a carousel position in tabs. Each frame onUpdate calls
 * Step, which tracks press and release, moves the menu while a swipe is held and measures its
 * speed, then calls Coast, which carries the movement on after release. Both rely on the menu's
 * dirty flag: BeginSwipe marks the position as manual, and once the flag is down neither of them
 * writes a position any more.
 */
#include "game/ui/UIMenuSwipeDetection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InterfaceInput.h"
#include "game/ui/UIMenu.h"

namespace game {
namespace {

// The smallest positive float: comparing with it in Coast practically asks whether the speed is
// other than zero.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

// One finger on a touch screen, or the mouse's primary button.
bool IsPointerPressed(const engine::InputSystem& input) {
  const auto& fingers = input.fingers();
  const auto touches = std::count_if(fingers.begin(), fingers.end(),
                                     [](const engine::Finger& f) { return f.source == engine::FingerSource::Touch; });
  // No touch at all is the mouse's case. A second finger makes this false, which ends a swipe
  // under way just as a release does.
  return touches <= 1 && input.isMouseButtonHeld();
}

}  // namespace

void UIMenuSwipeDetection::onStart() { m_Menu = getComponent<UIMenu>(); }

void UIMenuSwipeDetection::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input) return;
  const UIMenu* menu = m_Menu.get();
  const std::optional<float> tabWidth = menu ? menu->TabWidthOnScreen() : std::nullopt;
  // Without a menu, or a width from it, one screen width counts as one tab.
  Step(IsPointerPressed(*input), input->mousePosition(), engine().time().deltaTime(),
       tabWidth.value_or(static_cast<float>(engine().screen().width)));
}

void UIMenuSwipeDetection::onDisable() {
  // Disabling in mid-swipe must hand the input dispatcher back, or the interface would stay deaf.
  if (m_bSwiping) EndSwipe();
  m_bWasPressed = false;
  m_MovementType = EMovementType::Idle;
  m_Speed = 0;
}

bool UIMenuSwipeDetection::IsBlocked() const {
  const UIPageElement* blocker = m_Definition.PageBlocker.get();
  return blocker && blocker->PageState() != "Home";
}

void UIMenuSwipeDetection::BeginSwipe() {
  m_bSwiping = true;
  if (engine::InterfaceInput* dispatcher = world().service<engine::InterfaceInput>()) {
    dispatcher->cancelPress();
    dispatcher->setEnabled(false);
    // Remembers that the dispatcher was switched off here, so that EndSwipe switches it on only in
    // that case.
    m_bDispatcherHeld = true;
  }
  if (UIMenu* menu = m_Menu.get()) {
    menu->MarkTransitionPosManualDirty();
    m_PositionAtStart = menu->TransitionPos();
  }
  m_MovementType = EMovementType::Manual;
}

// The position is worked out from the start of the press, not added up frame by frame, so no error
// gathers. From position 2, a pointer going from x 300 to 500 with tabs 400 wide gives 2 - 200 /
// 400 = 1.5.
void UIMenuSwipeDetection::FollowPointer(engine::Vector2 pointer, float tabWidth) {
  UIMenu* menu = m_Menu.get();
  if (!menu || !menu->bDirtyTransitionPos()) return;
  // Dragging to the right brings the tabs on the left.
  menu->SetTransitionPosManual(m_PositionAtStart - (pointer.x - m_StartPos.x) / tabWidth);
}

void UIMenuSwipeDetection::EndSwipe() {
  if (engine::InterfaceInput* dispatcher = world().service<engine::InterfaceInput>(); dispatcher && m_bDispatcherHeld) {
    dispatcher->setEnabled(true);
  }
  m_bDispatcherHeld = false;
  m_bSwiping = false;
}

void UIMenuSwipeDetection::Step(bool bPointerPressed, engine::Vector2 pointer, float deltaTime, float tabWidth) {
  // A blocked page counts as a release, so leaving "Home" during a drag ends the swipe.
  const bool bPressed = bPointerPressed && !IsBlocked();
  if (bPressed) {
    if (!m_bWasPressed) {
      m_StartPos = pointer;
    } else {
      if (!m_bSwiping && std::fabs(pointer.x - m_StartPos.x) > m_Definition.DeadZone) BeginSwipe();
      if (m_bSwiping && tabWidth > 0) {
        FollowPointer(pointer, tabWidth);
        // In tabs per second: 20 pixels in 0.02 s with tabs 400 wide is 2.5. A zero step keeps the
        // former speed instead of dividing by it.
        if (deltaTime > 0) m_Speed = (pointer.x - m_LastPos.x) / tabWidth / deltaTime;
      }
    }
    m_LastPos = pointer;
    m_bWasPressed = true;
  } else if (m_bWasPressed) {
    // The speed is left as it is, since Coast starts from it in this same frame.
    if (m_bSwiping) EndSwipe();
    m_bWasPressed = false;
  }
  Coast(bPressed, deltaTime);
}

void UIMenuSwipeDetection::Coast(bool bPressed, float deltaTime) {
  UIMenu* menu = m_Menu.get();
  if (m_MovementType == EMovementType::Idle || !menu) return;
  if (!menu->bDirtyTransitionPos()) {
    // A tab was shown meanwhile: it wins.
    m_MovementType = EMovementType::Idle;
    m_Speed = 0;
    return;
  }
  m_Speed = std::clamp(m_Speed, -m_Definition.SpeedMax, m_Definition.SpeedMax);
  // Held, the card is where the finger is; let go, it goes on at its speed.
  if (bPressed) return;
  // The speed has the pointer's sign, and moving right lowers the position, hence the subtraction.
  menu->SetTransitionPosManual(menu->TransitionPos() - m_Speed * deltaTime);
  const float slowing = m_Definition.Deceleration * deltaTime;
  // With a deceleration of 10 and a step of 0.02 s, 2.5 drops to 2.3. A speed of 0.2 or less
  // becomes 0, so slowing never turns the movement round.
  m_Speed = std::fabs(m_Speed) > slowing ? m_Speed - std::copysign(slowing, m_Speed) : 0;
  // Coasting goes on only while there is speed left and the menu's tab is less than half a tab
  // away; otherwise the menu is told to settle.
  if (std::fabs(m_Speed) > kTiny &&
      std::fabs(menu->TransitionPos() - static_cast<float>(menu->TabIndex())) < 0.5f) {
    return;
  }
  m_MovementType = EMovementType::Idle;
  menu->CleanupDirtyTransitionPos();
  m_Speed = 0;
}

}  // namespace game
