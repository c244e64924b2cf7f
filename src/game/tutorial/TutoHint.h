#pragma once

#include <cstdint>

namespace game {

// What the coaching's hint tells the player.
enum class ETutoHint : std::int32_t {
  None = 0,     // nothing shown
  Press = 1,    // hold: the wolf is pressed onto the slope
  Release = 2,  // let go: the wolf flies off the crest
};

// What the coaching sees of the wolf this frame, to choose its hint.
struct TutoHintWish {
  bool bShouldHideTuto = false;  // the coaching is over
  bool bHoldingOnRise = false;   // the finger is down on the ground while the slope does not go down
  bool bPressWanted = false;     // pressing now is what the wolf needs
};

// Chooses the hint and keeps each one up for a minimum time of real time once
// it has appeared, so that it never flickers on and off faster than a player
// can read it. A hint that is no longer wanted lingers until its time is up;
// a hint wanted now always wins over one that lingers.
class TutoHintTimer {
 public:
  struct Definition {
    float MinTimeToShowPress = 0.5f;    // seconds a press hint stays up at least
    float MinTimeToShowRelease = 1.5f;  // seconds a release hint stays up at least
  };

  TutoHintTimer() : TutoHintTimer(Definition{}) {}
  explicit TutoHintTimer(Definition definition) : m_Definition(definition) {}

  // The hint to show at this moment of real time (seconds), remembering when
  // the hint shown appeared.
  ETutoHint Choose(const TutoHintWish& wish, float realTime);

  // Real time the current press or release hint appeared; 0 when none is up.
  float TimeStartShowPress() const { return m_TimeStartShowPress; }
  float TimeStartShowRelease() const { return m_TimeStartShowRelease; }

 private:
  ETutoHint ShowPress(float realTime);
  ETutoHint ShowRelease(float realTime);
  ETutoHint Hide();
  // Whether a hint that is up (start above 0) appeared less than minimum ago.
  static bool IsWithin(float start, float minimum, float realTime) { return start > 0 && realTime - start < minimum; }

  Definition m_Definition;
  float m_TimeStartShowPress = 0;
  float m_TimeStartShowRelease = 0;
};

}  // namespace game
