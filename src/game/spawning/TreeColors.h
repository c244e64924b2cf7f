#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

struct ProceduralParamsSet;
struct SlopeParams;

// The colours of the two leaf emitters of a tree on the main slope.
struct TreeLeafColors {
  engine::Color First;
  engine::Color Second;
};

// The leaves of a territory's trees, by its palette kind: the first take the
// hue of the territory's primary colour (its secondary, in a two-colour
// territory) with the kind's own TreeFront values; the second the same hue
// with the monochrome kind's TreeFront2 values, whatever the kind. None for a
// type that is not a palette kind: the leaves keep their colours.
std::optional<TreeLeafColors> TreeLeafColorsFor(const SlopeParams& territory, const ProceduralParamsSet& palettes);

}  // namespace game
