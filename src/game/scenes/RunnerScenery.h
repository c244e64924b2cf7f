#pragma once

#include "engine/core/World.h"
#include "game/common/ObjectTemplate.h"
#include "game/runner/PlayerWolfTemplate.h"

namespace game {

class Slope;

// The player's wolf as every game scene has it: how heavy it is, how it
// slides, how it flies. The values, and why, are in RunnerScenery.cpp.
PlayerWolfDefinition playerWolfTuning();
// The template a game mode creates the player's wolf from.
ObjectTemplate playerWolfPrefab();

// What the main slope's surface is made of where the wolf touches it.
struct SlopePhysicsDefinition {
  float Friction = 0.05f;  // as the wolf's: see playerWolfTuning()
};

// The scene's named one-shot effects under their manager: "SoftLanding",
// the puff and soft thump of a landing.
void buildRunEffects(engine::World& world);

// The two chains of edges that the main slope's collision is built into
// ahead of the player's wolf, and their builder, under the slope's object.
void buildSlopePhysics(engine::World& world, Slope& mainSlope, const SlopePhysicsDefinition& definition);

}  // namespace game
