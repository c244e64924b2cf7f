#pragma once

#include "engine/core/World.h"

namespace game {

// The music keeper with its two players and the ambient wind, and the
// interface's sound players: they live as long as the application, so that
// music carries on, cross-fading, from one scene into the next.
void buildAudio(engine::World& world);

}  // namespace game
