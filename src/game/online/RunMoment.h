#pragma once

#include <cstdint>

namespace game {

// The moments of the player's run that the objectives listen to. The wolf,
// the score keeper and the stars tell them; each comes with the run's
// figures as they stand just after it.
enum class ERunMoment : std::int32_t {
  None = 0,              // no moment of a run: what the run never advances (the online level-up)
  TerritoryLeft = 1,     // the run is about to count a new territory; Territory is still the one left
  TerritoryReached = 2,  // a new territory is counted; Territory is the new one
  GreatJump = 3,         // a take-off carried a jump strike on
  FeverStart = 4,        // a fever starts
  FeverTime = 5,         // a frame of fever went by
  CloudTouch = 6,        // the wolf touched the clouds
  StarPicked = 7,        // the wolf picked a star up
  ScoreGained = 8,       // the run's score went up
};

// The player's run as the objectives read it.
struct RunFigures {
  int Territory = 0;          // territories reached, the first one included
  float TimeInTerritory = 0;  // seconds run in the current one
  int NbGreatJump = 0;        // take-offs that carried a strike on
  int NbUpOnTerritory = 0;    // the same, in the current territory
  bool bFeverActive = false;
  float TimeInFever = 0;  // seconds of the current fever
  int NbTimesInFever = 0;
  int NbTouchCloud = 0;
  int NbTouchCloudInFever = 0;
  float Score = 0;  // the run's score before it is rounded for showing
};

}  // namespace game
