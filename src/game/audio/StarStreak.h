#pragma once

#include <limits>

namespace game {

// The stars picked one after another sing up a scale: each star that follows
// the last within kBreakSeconds plays a step higher (up the major pentatonic,
// to an octave, where it stays), and a longer gap, or a crash, breaks the
// streak and the next star starts again at the bottom.
class StarStreak {
 public:
  static constexpr double kBreakSeconds = 0.45;

  // The pitch of a star picked at `now` (game seconds).
  float NextPitch(double now);
  void Break() { m_Step = -1; }
  int Step() const { return m_Step; }

 private:
  int m_Step = -1;
  double m_LastTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game
