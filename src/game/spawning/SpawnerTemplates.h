#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/common/PoolObjectBank.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The objects the spawn managers' pools are made of, in the game's art. The
// stars and boosts carry the trigger the player's wolf picks them up by and a
// burst for the moment they are taken; the trees their snow, the glints of
// frost about their crowns (their leaves) and the snow falling from them; the
// birds their wing beat.
ObjectTemplate MakeStarTemplate();
ObjectTemplate MakeBoostTemplate();
// A plain sprite: the clouds, and the sprite decor (the factory chooses the
// picture).
ObjectTemplate MakePlainSpriteTemplate(std::string name);
ObjectTemplate MakeTreeTemplate();
ObjectTemplate MakeBirdFlockTemplate();
ObjectTemplate MakeBirdTemplate();

// A star placed once, at a point of a scene's own choosing, that only bursts
// when touched (a SpawnerPicked, not pooled).
engine::GameObject& BuildPickedStar(engine::World& world, engine::Vector2 position);

}  // namespace game
