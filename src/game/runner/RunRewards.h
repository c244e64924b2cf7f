#pragma once

#include <optional>
#include <string>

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

// The text of a points prompt: the sprite inline and, when points are given,
// the points below it, rounded to the nearest integer (halves to the even
// neighbour).
std::string PointsPromptText(const std::string& spriteName, std::optional<float> points);
// Flashes a points prompt over the game.
void ShowPointsPrompt(const std::string& spriteName, std::optional<float> points);
// Shows news of the run in the middle of the screen, one at a time.
void ShowCenterPrompt(const std::string& text);

}  // namespace game
