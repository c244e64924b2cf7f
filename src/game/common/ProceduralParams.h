#pragma once

#include "game/common/EProceduralGenerationType.h"

namespace game {

// How one palette kind turns a territory's hue into the colours of the
// scenery: a saturation, a brightness and an opacity for each thing coloured.
// The hue comes from the territory (its primary or secondary colour, or white,
// depending on the palette kind and the target).
struct ProceduralParams {
  float m_LightDark_S, m_LightDark_B, m_LightDark_A;      // the glow above the main hills
  float m_SlopeDark_S, m_SlopeDark_B, m_SlopeDark_A;      // the nearer background hills
  float m_LightLight_S, m_LightLight_B, m_LightLight_A;   // the glow above them
  float m_SlopeLight_S, m_SlopeLight_B, m_SlopeLight_A;   // the farther background hills
  float m_LightSky_S, m_LightSky_B, m_LightSky_A;         // the glow above those
  float m_Sky_S, m_Sky_B, m_Sky_A;
  float m_Dust1_S, m_Dust1_B, m_Dust1_A;
  float m_Dust2_S, m_Dust2_B, m_Dust2_A;
  float m_TreeFront_S, m_TreeFront_B, m_TreeFront_A;      // the main hills' trees, first leaves
  float m_TreeFront2_S, m_TreeFront2_B, m_TreeFront2_A;   // their second leaves
};

// The background's three palette kinds.
struct ProceduralParamsSet {
  ProceduralParams m_MonochromeProceduralParams;
  ProceduralParams m_BicolorProceduralParams;
  ProceduralParams m_WhiteAndColorProceduralParams;

  // The kind's values; none for a type that is not a palette kind.
  const ProceduralParams* ForGenerationType(EProceduralGenerationType type) const {
    switch (type) {
      case EProceduralGenerationType::Monochrome:
        return &m_MonochromeProceduralParams;
      case EProceduralGenerationType::Bicolore:
        return &m_BicolorProceduralParams;
      case EProceduralGenerationType::WhiteAndColor:
        return &m_WhiteAndColorProceduralParams;
      default:
        return nullptr;
    }
  }
};

// The game scenes' palettes. The main hills are snow, white in every
// territory, and the wolf grey on them; the palette colours what is behind:
// a sky deep enough for the white moon and the snow to stand out, then hills
// that darken and saturate as they come nearer (the far ones closer to the
// sky, as haze makes them), each with a veil of mist above it, and the
// trees' leaves glowing in front of their black trunks.
inline constexpr ProceduralParamsSet kGameSceneProceduralParams{
    // Monochrome: everything in shades of the territory's hue, white mists.
    .m_MonochromeProceduralParams = {
        .m_LightDark_S = 0, .m_LightDark_B = 1, .m_LightDark_A = 0.4f,       // white mist over the main hills
        .m_SlopeDark_S = 0.55f, .m_SlopeDark_B = 0.64f, .m_SlopeDark_A = 1,  // the near hills, deepest
        .m_LightLight_S = 0, .m_LightLight_B = 1, .m_LightLight_A = 0.3f,
        .m_SlopeLight_S = 0.45f, .m_SlopeLight_B = 0.8f, .m_SlopeLight_A = 1,  // the far hills, hazier
        .m_LightSky_S = 0, .m_LightSky_B = 1, .m_LightSky_A = 0.35f,
        .m_Sky_S = 0.42f, .m_Sky_B = 0.93f, .m_Sky_A = 1,
        .m_Dust1_S = 0.12f, .m_Dust1_B = 1, .m_Dust1_A = 0.75f,             // snow dust, barely tinted
        .m_Dust2_S = 0.3f, .m_Dust2_B = 1, .m_Dust2_A = 0.5f,
        // The leaves glow in the hue behind their black trunks; the second
        // leaves are nearly white, like snow.
        .m_TreeFront_S = 0.5f, .m_TreeFront_B = 1, .m_TreeFront_A = 0.85f,
        .m_TreeFront2_S = 0.12f, .m_TreeFront2_B = 1, .m_TreeFront2_A = 0.9f,
    },
    // Bicolore: the hills in the hue, the sky and the far mists in its
    // complement. The glow over the main hills is white: in the complement
    // it greyed every hill behind it, a grey band over a flat stretch.
    .m_BicolorProceduralParams = {
        .m_LightDark_S = 0, .m_LightDark_B = 1, .m_LightDark_A = 0.4f,
        .m_SlopeDark_S = 0.55f, .m_SlopeDark_B = 0.66f, .m_SlopeDark_A = 1,
        .m_LightLight_S = 0.35f, .m_LightLight_B = 1, .m_LightLight_A = 0.35f,
        .m_SlopeLight_S = 0.4f, .m_SlopeLight_B = 0.82f, .m_SlopeLight_A = 1,
        .m_LightSky_S = 0.3f, .m_LightSky_B = 1, .m_LightSky_A = 0.4f,
        .m_Sky_S = 0.42f, .m_Sky_B = 0.93f, .m_Sky_A = 1,
        .m_Dust1_S = 0.15f, .m_Dust1_B = 1, .m_Dust1_A = 0.75f,
        .m_Dust2_S = 0.3f, .m_Dust2_B = 1, .m_Dust2_A = 0.5f,
        // Leaves in the complement: they answer the sky, not the hills.
        .m_TreeFront_S = 0.55f, .m_TreeFront_B = 1, .m_TreeFront_A = 0.85f,
        .m_TreeFront2_S = 0.12f, .m_TreeFront2_B = 1, .m_TreeFront2_A = 0.9f,
    },
    // White and colour: white hills in the back under a sky of the hue, the
    // mists in the hue.
    .m_WhiteAndColorProceduralParams = {
        .m_LightDark_S = 0.45f, .m_LightDark_B = 1, .m_LightDark_A = 0.45f,
        .m_SlopeDark_S = 0, .m_SlopeDark_B = 0.8f, .m_SlopeDark_A = 1,       // grey-white near hills
        .m_LightLight_S = 0.45f, .m_LightLight_B = 1, .m_LightLight_A = 0.4f,
        .m_SlopeLight_S = 0, .m_SlopeLight_B = 0.92f, .m_SlopeLight_A = 1,   // white far hills
        .m_LightSky_S = 0, .m_LightSky_B = 1, .m_LightSky_A = 0.35f,
        .m_Sky_S = 0.5f, .m_Sky_B = 0.94f, .m_Sky_A = 1,                     // the hue carried by the sky
        .m_Dust1_S = 0, .m_Dust1_B = 1, .m_Dust1_A = 0.75f,
        .m_Dust2_S = 0.3f, .m_Dust2_B = 1, .m_Dust2_A = 0.5f,
        // Strong leaves: the most saturated colour near the wolf.
        .m_TreeFront_S = 0.65f, .m_TreeFront_B = 1, .m_TreeFront_A = 0.85f,
        .m_TreeFront2_S = 0.12f, .m_TreeFront2_B = 1, .m_TreeFront2_A = 0.9f,
    },
};

}  // namespace game
