// Playing a script into the input system, apart from reading it
// (InputScript.cpp), which needs nothing of the input system.

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/VirtualPad.h"

namespace engine {

// m_Next carries over between calls, so each event plays once. Keys pressed by the last call are
// released before new events play, which keeps them down for a frame that starts between the two
// calls.
void InputScript::playUntil(double time, InputSystem& input, Vector2 screenSize) {
  for (Key key : m_KeysToRelease) input.setKeyDown(key, false);
  m_KeysToRelease.clear();
  // On a 1280 x 720 screen both factors are 2/3, so a script point of 960, 540 lands at 640, 360.
  const Vector2 scale{screenSize.x / kScriptScreen.x, screenSize.y / kScriptScreen.y};
  // The tolerance lets an event play on its frame when a time summed from frame steps falls a hair
  // short of the written one.
  for (; m_Next < m_Events.size() && m_Events[m_Next].time <= time + 1e-9; ++m_Next) {
    const Event& event = m_Events[m_Next];
    const Vector2 point{event.point.x * scale.x, event.point.y * scale.y};
    switch (event.action) {
      case Action::Down:
        input.moveMouse(point);
        input.press(point);
        m_bPressed = true;
        break;
      case Action::Move:
        input.moveMouse(point);
        if (m_bPressed) input.press(point);
        break;
      case Action::Up:
        input.moveMouse(point);
        // Takes the finger to the lift point before it lets go; an up without a down must not
        // press.
        if (m_bPressed) input.press(point);
        input.release();
        m_bPressed = false;
        break;
      case Action::Key:
        input.setKeyDown(event.key, true);
        m_KeysToRelease.push_back(event.key);
        break;
      case Action::PadButton:
      case Action::PadAxis:
      case Action::PadConnect:
      case Action::PadDisconnect:
        playPad(event, input);
        break;
    }
  }
}

void InputScript::playPad(const Event& event, InputSystem& input) {
  if (event.action == Action::PadDisconnect || event.action == Action::PadConnect) {
    m_Pad.reset();
    input.pumpControllerEvents();
  }
  if (event.action == Action::PadDisconnect) return;
  if (!m_Pad) {
    std::string error;
    m_Pad = VirtualPad::attach(event.action == Action::PadConnect ? event.padStyle : PadStyle::Xbox, error);
    // m_Pad stays empty after a failure, so the next button, axis or connect line tries again.
    if (!m_Pad) {
      Log::error("[Input] The script's game controller could not be plugged in: " + error);
      return;
    }
    // The game opens it first, as a controller plugged in before it is pressed.
    input.pumpControllerEvents();
  }
  if (event.action == Action::PadButton) m_Pad->setButton(event.padButton, event.bPadButtonDown);
  if (event.action == Action::PadAxis) m_Pad->setAxis(event.padAxis, event.padAxisValue);
}

}  // namespace engine
