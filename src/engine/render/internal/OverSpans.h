#pragma once

#include <cstdint>

#include "engine/render/internal/SampledTexture.h"

namespace engine {

// Spans of a row laid "over" the frame four pixels at a time with SSE2 (part
// of every x86-64 processor): each pixel comes out to the bit as the
// rasteriser's pixel-by-pixel loop gives it. Each returns the first pixel
// it left to that loop (at most three, all of them without SSE2), with what
// steps along the span then standing at that pixel.

// A picture's tint as premultiplied bytes.
struct Tint {
  int r = 0, g = 0, b = 0, a = 0;
};

// The span that an upright picture in one colour covers (a sprite, a
// letter, a card, a piece of scenery): texels sampled bilinearly along one
// level of the picture, s stepping by `step` from one pixel to the next,
// then tinted.
int blendUprightSpanFourAtATime(std::uint32_t* row, int from, int to, float& s, float step,
                                const SampledTexture& texture, const SampledTexture::Level& level, Tint tint);

// The same for a picture slanted or turned (a sprite on a slope, a spinning
// star, the snow's rim along the hills): s and t both step from one pixel to
// the next, each pixel on its own level. Only for bilinear pictures.
int blendSlantedSpanFourAtATime(std::uint32_t* row, int from, int to, float& s, float& t, float stepS, float stepT,
                                const SampledTexture& texture, Tint tint);

// A premultiplied colour in [0, 255] a channel, as it steps across a span.
struct SteppedColour {
  float r = 0, g = 0, b = 0, a = 0;
};

// The span of a shape without a picture, its colour stepping by perPixel
// from one pixel to the next (a mist fading out, a shaded card).
int blendShadedSpanFourAtATime(std::uint32_t* row, int from, int to, SteppedColour& colour,
                               const SteppedColour& perPixel);

}  // namespace engine
