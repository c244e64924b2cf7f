#pragma once

namespace game {

// The tag of the player's wolf: the triggers along the main slope (the dead
// zone, the territory changes) know it by this.
inline constexpr const char* kPlayerTag = "Player";

}  // namespace game
