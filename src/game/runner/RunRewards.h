#pragma once

#include "game/online/RunMoment.h"

namespace engine {
class World;
}

namespace game {

// What the player's wolf earns as it runs, sent where the scene keeps it.
// Each does nothing in a scene without the service concerned.

// Adds points to the run's score; returns the points actually added, the
// score multiplier applied (0 without a score keeper).
float AddRunScore(const engine::World& world, float points);

// Raises (or, negative, lowers) the run's own part of the score multiplier.
void AddToRunScoreMultiplier(const engine::World& world, float delta);

// The player's run as it stands: its wolf's counters and its score (zero for
// what the scene has none of).
RunFigures CurrentRunFigures(const engine::World& world);

// Tells the objectives a moment of the player's run, with its figures as they
// stand now; repeated moments are expected.
void TellObjectives(const engine::World& world, ERunMoment moment);

}  // namespace game
