#pragma once

#include <cstdint>

namespace game {

// What a coaching screen shown over a run asks the player to do now, read as
// a player reads the hint or the balloon in front of them.
enum class ECoachingAdvice : std::int32_t {
  None = 0,   // no coaching on screen: the player plays as they see fit
  Hold = 1,   // press (and keep pressing)
  LetGo = 2,  // release (and stay released)
  Keep = 3,   // coaching on screen, asking for no change: go on as before
  Tap = 4,    // a page waits for a touch to go away
};

// A screen that coaches the player through a run: the coached first run's
// hint, the tutorial's balloon. The bot follows it.
class ICoachingScreen {
 public:
  virtual ~ICoachingScreen() = default;
  virtual ECoachingAdvice Advice() const = 0;
};

}  // namespace game
