#pragma once

#include "game/online/EGameAchievement.h"

namespace game {

// What the player's wolf earns as it runs, sent where the scene keeps it.
// Each does nothing in a scene without the service concerned.

// Adds points to the run's score; returns the points actually added, the
// score multiplier applied (0 without a score keeper).
float AddRunScore(float points);

// Raises (or, negative, lowers) the run's own part of the score multiplier.
void AddToRunScoreMultiplier(float delta);

// Tells the objectives that something they watch happened; repeated reports
// are expected.
void ReportAchievement(EGameAchievement achievement);

}  // namespace game
