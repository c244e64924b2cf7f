/*
 * Gates the touch after a resume: the reading that finds the finger lifted only opens the gate,
 * and later ones press.
 */
#include "game/runner/WolfTouch.h"

namespace game {

void WolfTouch::Read(bool bFingerDown, bool bOverInterface) {
  if (!m_bReleasedTouchSinceEndOfLastPause) {
    m_bTouchPressed = false;
    if (!bFingerDown) m_bReleasedTouchSinceEndOfLastPause = true;
  } else {
    m_bTouchPressed = bFingerDown && !bOverInterface;
  }
}

void WolfTouch::Resume() {
  m_bReleasedTouchSinceEndOfLastPause = false;
  m_bTouchPressed = false;
}

}  // namespace game
