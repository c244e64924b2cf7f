#pragma once

namespace game {

// What a wolf did over its run, beyond the counters the run itself plays
// with: for the end-of-run report. Counted only while the player's input
// counts, as the run's score is.
struct RunStatistics {
  int NbJumps = 0;           // take-offs
  int NbCrashes = 0;         // landings on a rise
  float DistanceMetres = 0;  // forward movement
  float MaxAltitude = 0;     // highest world height of the wolf's root
};

}  // namespace game
