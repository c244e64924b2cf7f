/*
 * Chooses the hint by priority: hiding, then release, then press, then whichever hint is still
 * inside its minimum time. Showing one hint clears the other's start time, and hiding clears both,
 * so a hidden hint is not held over.
 */
#include "game/tutorial/TutoHint.h"

namespace game {

ETutoHint TutoHintTimer::Choose(const TutoHintWish& wish, float realTime) {
  if (wish.bShouldHideTuto) return Hide();
  if (wish.bHoldingOnRise) return ShowRelease(realTime);
  if (wish.bPressWanted) return ShowPress(realTime);
  if (IsWithin(m_TimeStartShowPress, m_Definition.MinTimeToShowPress, realTime)) return ShowPress(realTime);
  if (IsWithin(m_TimeStartShowRelease, m_Definition.MinTimeToShowRelease, realTime)) return ShowRelease(realTime);
  return Hide();
}

ETutoHint TutoHintTimer::ShowPress(float realTime) {
  // Zero means not started. A running start time is kept, so the minimum counts from the hint's
  // first frame and holding it does not prolong it.
  if (m_TimeStartShowPress <= 0) m_TimeStartShowPress = realTime;
  m_TimeStartShowRelease = 0;
  return ETutoHint::Press;
}

ETutoHint TutoHintTimer::ShowRelease(float realTime) {
  if (m_TimeStartShowRelease <= 0) m_TimeStartShowRelease = realTime;
  m_TimeStartShowPress = 0;
  return ETutoHint::Release;
}

ETutoHint TutoHintTimer::Hide() {
  m_TimeStartShowPress = 0;
  m_TimeStartShowRelease = 0;
  return ETutoHint::None;
}

}  // namespace game
