#pragma once

namespace game {

// What a wolf has done over its run so far, as scoring, the objectives, the
// screens and the end-of-run report read it.
struct RunCounts {
  // The run as a whole.
  int NbLevels = 0;          // territories reached, the first one included
  int NbJumps = 0;           // take-offs while the player's input counts
  int NbGreatJump = 0;       // take-offs that carried a jump strike on
  int NbTimesInFever = 0;    // fevers started
  float TimeInFever = 0;     // seconds of the fever under way, 0 out of one
  int NbCrashes = 0;         // landings on a rise
  int NbCoinPicked = 0;      // stars picked up
  int NbBoostPicked = 0;     // boosts taken
  int NbTouchCloud = 0;      // times the wolf rose through the cloud line
  int NbTouchCloudInFever = 0;
  float DistanceMetres = 0;  // forward movement while the player's input counts
  float MaxAltitude = 0;     // highest world height of the wolf's root, the same
  // The current territory.
  float TimeInLevel = 0;  // seconds run in it
  int NbJumpOnCurrentLevel = 0;
  int NbUpOnCurrentLevel = 0;  // great jumps in it
  int NbCrashesOnCurrentLevel = 0;

  friend bool operator==(const RunCounts&, const RunCounts&) = default;
};

// The one tally of a wolf's run. Its counts move only as the run's moments
// happen, each moment moving together every count it concerns, so that no
// two counts of one moment can disagree and nobody sets a count by hand.
class RunTally {
 public:
  const RunCounts& Counts() const { return m_Counts; }

  // A new territory is shown (the run's first one included): the
  // territory's counts start again.
  void TerritoryReached();
  // The wolf ran for this long, in a fever or not.
  void Ran(float seconds, bool bInFever);
  // The wolf's root moved this far forward (backwards counts nothing) and
  // stands at this height.
  void Moved(float forward, float altitude);
  // The wolf left the ground while the player's input counts.
  void TookOff();
  // The take-off carried a jump strike on.
  void GreatJump();
  void FeverStarted();
  void FeverStopped();
  // The wolf landed on a rise.
  void Crashed();
  void StarPicked();
  void BoostTaken();
  // The wolf rose through the cloud line.
  void CloudTouched(bool bInFever);

 private:
  RunCounts m_Counts;
};

}  // namespace game
