#pragma once

// Pixels worked four at a time with SSE2 (part of every x86-64 processor),
// shared by the rasteriser's spans and its stretched copy.
#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace engine::lanes {

// Channels are worked in 16-bit lanes, two pixels (eight lanes) to a
// register. Every product and sum stays below 65536, as it does in the
// scalar code, so the lanes give the same numbers.

// x / 255 for x in [0, 255 * 255], exactly rounded, lane by lane.
inline __m128i divideBy255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// a and b blended by weight/256 of b, lane by lane (SampledTexture's mix).
inline __m128i mix(__m128i a, __m128i b, __m128i weight) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), 8);
}

// Four pixels in 16-bit lanes: the first two, then the last two.
struct FourPixels {
  __m128i first, second;

  static FourPixels of(__m128i packed) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(packed, zero), _mm_unpackhi_epi8(packed, zero)};
  }
};

// Four weights (32-bit lanes), each spread over its pixel's four lanes.
inline FourPixels spread(__m128i weights) {
  const __m128i packed = _mm_packs_epi32(weights, weights);   // w0 w1 w2 w3 w0 w1 w2 w3
  const __m128i paired = _mm_unpacklo_epi16(packed, packed);  // w0 w0 w1 w1 w2 w2 w3 w3
  return {_mm_unpacklo_epi32(paired, paired), _mm_unpackhi_epi32(paired, paired)};
}

inline FourPixels mix(const FourPixels& a, const FourPixels& b, const FourPixels& weight) {
  return {mix(a.first, b.first, weight.first), mix(a.second, b.second, weight.second)};
}

// Four pairs of neighbours, read as left0 right0 left1 right1 and left2
// right2 left3 right3, blended by weight/256 of each right one.
inline FourPixels mixPairs(__m128i firstTwo, __m128i lastTwo, __m128i weights) {
  const __m128 a = _mm_castsi128_ps(firstTwo), b = _mm_castsi128_ps(lastTwo);
  const __m128i lefts = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
  const __m128i rights = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
  return mix(FourPixels::of(lefts), FourPixels::of(rights), spread(weights));
}

// Four pairs of neighbours as mixPairs reads them.
struct FourPairs {
  __m128i firstTwo, lastTwo;
};

// The pairs at these four places of a row.
inline FourPairs pairsAt(const std::uint32_t* row, const int (&at)[4]) {
  auto pair = [&](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at[k])); };
  return {_mm_unpacklo_epi64(pair(0), pair(1)), _mm_unpacklo_epi64(pair(2), pair(3))};
}

// Four opaque pixels back from their lanes, as the frame keeps them.
inline __m128i packedOpaque(const FourPixels& pixels) {
  return _mm_or_si128(_mm_packus_epi16(pixels.first, pixels.second), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

}  // namespace engine::lanes

#endif
