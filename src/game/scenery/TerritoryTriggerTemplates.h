#pragma once

#include "engine/core/Math.h"
#include "game/terrain/TerrainTrigger.h"

namespace game {

// The triggers the main slope places at each territory boundary.
// The start of a territory: a trigger area of the given size (metres, centred
// on the object) that the player's wolf runs into.
ObjectTemplate MakeTriggerChangeBackgroundTemplate(engine::Vector2 size);
// An end of the flat stretch before it.
ObjectTemplate MakeTriggerChangeBoundsTemplate(engine::Vector2 size);

}  // namespace game
