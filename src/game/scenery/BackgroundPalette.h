#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

struct ProceduralParamsSet;
struct SlopeParams;

// The colours a territory gives the scenery. Each is the hue of the
// territory's primary colour (P), of its secondary colour (S) or of white
// (W, hue 0), with the saturation, brightness and opacity its palette kind
// gives that thing:
//
//   target       Monochrome  Bicolore  WhiteAndColor
//   LightDark    W           S         P   the glow above the main hills
//   SlopeDark    P           P         W   the nearer background hills
//   LightLight   W           S         P   the glow above them
//   SlopeLight   P           P         W   the farther background hills
//   LightSky     W           S         W   the glow above those
//   Sky          P           S         P
//   Dust1        P           P         W   the first dust emitter
//   Dust2        P           S         P   the second
struct BackgroundColors {
  engine::Color LightDark;
  engine::Color SlopeDark;
  engine::Color LightLight;
  engine::Color SlopeLight;
  engine::Color LightSky;
  engine::Color Sky;
  engine::Color Dust1;
  engine::Color Dust2;
};

// None for a type that is not a palette kind: the scenery keeps its colours.
std::optional<BackgroundColors> BackgroundColorsFor(const SlopeParams& territory,
                                                    const ProceduralParamsSet& palettes);

}  // namespace game
