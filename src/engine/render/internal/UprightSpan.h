#pragma once

#include <cstdint>

#include "engine/render/internal/SampledTexture.h"

namespace engine {

// A picture's tint as premultiplied bytes.
struct Tint {
  int r = 0, g = 0, b = 0, a = 0;
};

// The span of a row that an upright picture in one colour covers (a sprite,
// a letter, a card, a piece of scenery), blended over the frame: texels
// sampled bilinearly along one level of the picture, s stepping by `step`
// from one pixel to the next, tinted, then laid "over" what is there.
//
// Draws the span four pixels at a time with SSE2 (part of every x86-64
// processor), each pixel to the bit what the rasteriser's pixel-by-pixel loop
// gives it, and returns the first pixel it left to that loop (at most three,
// all of them without SSE2), s then standing at that pixel.
int blendUprightSpanFourAtATime(std::uint32_t* row, int from, int to, float& s, float step,
                                const SampledTexture& texture, const SampledTexture::Level& level, Tint tint);

}  // namespace engine
