#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Cuts a triangle whose texture coordinates run past [0, 1] along the lines
// where the texture repeats (u or v a whole number, on the axes that repeat),
// and brings each piece's coordinates back into the unit square (clamping
// them on the axes that do not): for drawing repeating textures through
// interfaces that only take coordinates in [0, 1]. Colours and positions are
// interpolated at the cuts. Appends three corners per piece.
void splitAtRepeatLines(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, bool repeatU,
                        bool repeatV, std::vector<RenderVertex>& pieces);

}  // namespace engine
