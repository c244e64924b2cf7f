/*
 * Keeps the run's counts, where each moment updates both the total of the run and, where there is
 * one, the count of the current territory. Only TerritoryReached clears the territory's counts.
 */
#include "game/runner/RunTally.h"

#include <algorithm>

namespace game {

void RunTally::TerritoryReached() {
  ++m_Counts.NbLevels;
  m_Counts.TimeInLevel = 0;
  m_Counts.NbJumpOnCurrentLevel = 0;
  m_Counts.NbUpOnCurrentLevel = 0;
  m_Counts.NbCrashesOnCurrentLevel = 0;
}

void RunTally::Ran(float seconds, bool bInFever) {
  m_Counts.TimeInLevel += seconds;
  if (bInFever) m_Counts.TimeInFever += seconds;
}

void RunTally::Moved(float forward, float altitude) {
  // Moves of 3, -1 and 2 add up to 5, not 4.
  m_Counts.DistanceMetres += std::max(0.0f, forward);
  // The maximum starts at 0, so a wolf that stays below height 0 reports 0.
  m_Counts.MaxAltitude = std::max(m_Counts.MaxAltitude, altitude);
}

void RunTally::TookOff() {
  ++m_Counts.NbJumps;
  ++m_Counts.NbJumpOnCurrentLevel;
}

// Leaves NbJumps alone: a great jump is also a take-off, which TookOff counts.
void RunTally::GreatJump() {
  ++m_Counts.NbGreatJump;
  ++m_Counts.NbUpOnCurrentLevel;
}

void RunTally::FeverStarted() { ++m_Counts.NbTimesInFever; }

// Cleared at the end, so the time reads 0 between fevers; the number of fevers stays.
void RunTally::FeverStopped() { m_Counts.TimeInFever = 0; }

void RunTally::Crashed() {
  ++m_Counts.NbCrashes;
  ++m_Counts.NbCrashesOnCurrentLevel;
}

void RunTally::StarPicked() { ++m_Counts.NbCoinPicked; }

void RunTally::BoostTaken() { ++m_Counts.NbBoostPicked; }

void RunTally::CloudTouched(bool bInFever) {
  ++m_Counts.NbTouchCloud;
  if (bInFever) ++m_Counts.NbTouchCloudInFever;
}

}  // namespace game
