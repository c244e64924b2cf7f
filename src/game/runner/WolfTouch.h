#pragma once

namespace game {

// The player's touch as the wolf reads it, all in one place: whether a finger
// holds the wolf down, whether every finger was lifted since the game last
// resumed (a finger still down as the game resumes presses nothing until it
// is lifted), and whether the touch is to be ignored.
class WolfTouch {
 public:
  // A reading of the fingers: whether one is down, and whether one is over
  // the interface (a touch on a button is for the button).
  void Read(bool bFingerDown, bool bOverInterface);
  // The game's pause is lifted.
  void Resume();

  bool bTouchPressed() const { return m_bTouchPressed; }
  // While set, the touch does not press the wolf down. Nothing in the game
  // sets it; it is offered to code that needs the wolf left alone.
  bool bIgnoreInput() const { return m_bIgnoreInput; }
  void bIgnoreInput(bool bIgnore) { m_bIgnoreInput = bIgnore; }
  // The touch presses the wolf down: held, and not ignored.
  bool bPressing() const { return m_bTouchPressed && !m_bIgnoreInput; }

 private:
  bool m_bReleasedTouchSinceEndOfLastPause = false;
  bool m_bTouchPressed = false;
  bool m_bIgnoreInput = false;
};

}  // namespace game
