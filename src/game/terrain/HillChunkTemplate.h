#pragma once

#include "game/terrain/Slope.h"

namespace game {

// The chunk every slope draws its hills with: the body's renderer on the
// chunk's own object, the top strip's and the shade's on two children. The
// shade is made first so that it lies behind the body, and the strip last so
// that it lies over the body's upper edge.
HillChunkTemplate MakeHillChunkTemplate();

}  // namespace game
