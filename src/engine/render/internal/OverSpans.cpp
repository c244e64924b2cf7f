#include "engine/render/internal/OverSpans.h"

#include <utility>

#include "engine/render/internal/PixelLanes.h"

namespace engine {

#if defined(__SSE2__)
namespace {

using namespace lanes;

// Each pixel's alpha lane copied over its four lanes.
__m128i alphaOfEach(__m128i pixels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// A texel's r, g, b, a in the frame's order, b, g, r, a.
__m128i inFrameOrder(__m128i pixels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

// Where each of four pixels reads its two rows of texels: one level for all
// four (along a row of an upright picture), or each its own (a slanted one).
struct OneLevel {
  const SampledTexture::Level& level;
  const SampledTexture::Level& of(int) const { return level; }
  FourPixels downWeights() const {
    const __m128i down = _mm_set1_epi16(static_cast<short>(level.down));
    return {down, down};
  }
};

struct FourLevels {
  SampledTexture::Level levels[4];
  const SampledTexture::Level& of(int k) const { return levels[k]; }
  FourPixels downWeights() const {
    return spread(_mm_setr_epi32(static_cast<int>(levels[0].down), static_cast<int>(levels[1].down),
                                 static_cast<int>(levels[2].down), static_cast<int>(levels[3].down)));
  }
};

// The texels sampleLevel gives at four columns, each on its pixel's level.
// Where all four squares lie inside the picture, their columns sit side by
// side and are read in pairs.
template <class Levels>
FourPixels sampleFour(const SampledTexture& texture, const Levels& levels, const float (&s)[4]) {
  constexpr float kFar = SpanLimits::kFarOutside;
  const __m128 at = _mm_setr_ps(s[0], s[1], s[2], s[3]);
  // Clamped as std::clamp does (a NaN stays one); texel centres sit at half coordinates.
  const __m128 fx = _mm_sub_ps(_mm_min_ps(_mm_set1_ps(kFar), _mm_max_ps(_mm_set1_ps(-kFar), at)), _mm_set1_ps(0.5f));
  const __m128i truncated = _mm_cvttps_epi32(fx);
  const __m128i left = _mm_add_epi32(truncated, _mm_castps_si128(_mm_cmplt_ps(fx, _mm_cvtepi32_ps(truncated))));
  const __m128i across = _mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(fx, _mm_cvtepi32_ps(left)), _mm_set1_ps(256.0f)));
  const __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(left, _mm_set1_epi32(-1)),
                                       _mm_cmplt_epi32(left, _mm_set1_epi32(texture.width() - 1)));
  if (_mm_movemask_epi8(inside) != 0xFFFF) {
    // Wrapped or clamped at the picture's edge: one by one.
    const auto texel = [&](int k) { return static_cast<int>(texture.sampleLevel(levels.of(k), s[k])); };
    return FourPixels::of(_mm_setr_epi32(texel(0), texel(1), texel(2), texel(3)));
  }
  alignas(16) int column[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(column), left);
  // The four pairs of the upper rows, or of the lower, as two registers:
  // the first two, the last two.
  auto pairs = [&](const std::uint32_t* SampledTexture::Level::*rowOf) {
    auto pair = [&](int k) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(levels.of(k).*rowOf + column[k]));
    };
    return std::pair{_mm_unpacklo_epi64(pair(0), pair(1)), _mm_unpacklo_epi64(pair(2), pair(3))};
  };
  const auto [topFirst, topLast] = pairs(&SampledTexture::Level::top);
  const auto [bottomFirst, bottomLast] = pairs(&SampledTexture::Level::bottom);
  // Inside one flat patch of the picture (most of the scenery's, and its
  // faint veil) all sixteen texels are one, and so is every blend of them.
  const __m128i one = _mm_shuffle_epi32(topFirst, _MM_SHUFFLE(0, 0, 0, 0));
  const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(topFirst, one), _mm_cmpeq_epi32(topLast, one)),
                                     _mm_and_si128(_mm_cmpeq_epi32(bottomFirst, one), _mm_cmpeq_epi32(bottomLast, one)));
  if (_mm_movemask_epi8(same) == 0xFFFF) return FourPixels::of(one);
  return mix(mixPairs(topFirst, topLast, across), mixPairs(bottomFirst, bottomLast, across), levels.downWeights());
}

// Whether every one of the four pixels has this alpha.
bool allAlphasAre(const FourPixels& pixels, short alpha) {
  const __m128i wanted = _mm_set1_epi16(alpha);
  const __m128i both = _mm_and_si128(_mm_cmpeq_epi16(pixels.first, wanted), _mm_cmpeq_epi16(pixels.second, wanted));
  // The alpha lanes are the fourth of each pixel: bytes 6, 7, 14 and 15.
  constexpr int kAlphaBytes = 0xC0C0;
  return (_mm_movemask_epi8(both) & kAlphaBytes) == kAlphaBytes;
}

// Two premultiplied pixels (r, g, b, a) laid over two frame pixels, as
// blendPixel does (a clear pixel and an opaque one come out right without
// their own cases).
__m128i over(__m128i shaded, __m128i frame) {
  const __m128i alpha = alphaOfEach(shaded);
  const __m128i colour = inFrameOrder(_mm_min_epi16(shaded, alpha));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(colour, divideBy255(_mm_mullo_epi16(frame, keep)));
}

// Four pixels laid over the frame where `out` points. Clear ones leave it
// as it is, opaque ones replace it: over() gives exactly that, without the
// frame's pixels read.
void storeOver(std::uint32_t* out, const FourPixels& shaded) {
  __m128i* at = reinterpret_cast<__m128i*>(out);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  if (allAlphasAre(shaded, 0)) return;
  if (allAlphasAre(shaded, 255)) {
    _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(inFrameOrder(shaded.first), inFrameOrder(shaded.second)), opaque));
    return;
  }
  const FourPixels frame = FourPixels::of(_mm_loadu_si128(at));
  const __m128i blended = _mm_packus_epi16(over(shaded.first, frame.first), over(shaded.second, frame.second));
  _mm_storeu_si128(at, _mm_or_si128(blended, opaque));
}

// A tint's bytes, for two pixels' lanes.
__m128i lanesOf(Tint tint) {
  auto lane = [](int channel) { return static_cast<short>(channel); };
  return _mm_setr_epi16(lane(tint.r), lane(tint.g), lane(tint.b), lane(tint.a), lane(tint.r), lane(tint.g),
                        lane(tint.b), lane(tint.a));
}

FourPixels tinted(const FourPixels& texels, __m128i tint) {
  return {divideBy255(_mm_mullo_epi16(texels.first, tint)), divideBy255(_mm_mullo_epi16(texels.second, tint))};
}

}  // namespace

int blendUprightSpanFourAtATime(std::uint32_t* row, int from, int to, float& s, float step,
                                const SampledTexture& texture, const SampledTexture::Level& level, Tint tint) {
  const __m128i tintLanes = lanesOf(tint);
  int x = from;
  for (; x + 3 <= to; x += 4) {
    // The columns step one pixel after the other, as the pixel loop adds them.
    float columns[4];
    for (float& column : columns) {
      column = s;
      s += step;
    }
    storeOver(row + x, tinted(sampleFour(texture, OneLevel{level}, columns), tintLanes));
  }
  return x;
}

int blendSlantedSpanFourAtATime(std::uint32_t* row, int from, int to, float& s, float& t, float stepS, float stepT,
                                const SampledTexture& texture, Tint tint) {
  const __m128i tintLanes = lanesOf(tint);
  int x = from;
  for (; x + 3 <= to; x += 4) {
    // Both coordinates step one pixel after the other, as the pixel loop adds them.
    float columns[4];
    FourLevels levels;
    for (int k = 0; k < 4; ++k) {
      columns[k] = s;
      levels.levels[k] = texture.levelAt(t);
      s += stepS;
      t += stepT;
    }
    storeOver(row + x, tinted(sampleFour(texture, levels, columns), tintLanes));
  }
  return x;
}

int blendShadedSpanFourAtATime(std::uint32_t* row, int from, int to, SteppedColour& colour,
                               const SteppedColour& perPixel) {
  __m128 at = _mm_setr_ps(colour.r, colour.g, colour.b, colour.a);
  const __m128 step = _mm_setr_ps(perPixel.r, perPixel.g, perPixel.b, perPixel.a);
  // Each pixel's bytes, clamped as std::clamp does, then the colour steps on.
  auto next = [&] {
    const __m128i bytes = _mm_cvttps_epi32(_mm_min_ps(_mm_set1_ps(255.0f), _mm_max_ps(_mm_setzero_ps(), at)));
    at = _mm_add_ps(at, step);
    return bytes;
  };
  int x = from;
  for (; x + 3 <= to; x += 4) {
    const __m128i first = next(), second = next(), third = next(), fourth = next();
    storeOver(row + x, {_mm_packs_epi32(first, second), _mm_packs_epi32(third, fourth)});
  }
  alignas(16) float channels[4];
  _mm_store_ps(channels, at);
  colour = {channels[0], channels[1], channels[2], channels[3]};
  return x;
}

#else

int blendUprightSpanFourAtATime(std::uint32_t*, int from, int, float&, float, const SampledTexture&,
                                const SampledTexture::Level&, Tint) {
  return from;
}

int blendSlantedSpanFourAtATime(std::uint32_t*, int from, int, float&, float&, float, float, const SampledTexture&,
                                Tint) {
  return from;
}

int blendShadedSpanFourAtATime(std::uint32_t*, int from, int, SteppedColour&, const SteppedColour&) { return from; }

#endif

}  // namespace engine
