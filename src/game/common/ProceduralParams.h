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

// The game scenes' palettes: the trees' leaves read them, and so will the background.
// The main hills wear their hue deep (saturation 0.72, brightness 0.8), so the
// scenery around them stays lighter and softer the farther it is, and the sky
// only a pale wash of the hue, close to the light blue it starts as.
inline constexpr ProceduralParamsSet kGameSceneProceduralParams{
    // Monochrome: everything in shades of the territory's hue, white glows.
    .m_MonochromeProceduralParams = {
        .m_LightDark_S = 0, .m_LightDark_B = 1, .m_LightDark_A = 0.3f,       // a white haze over the hills
        .m_SlopeDark_S = 0.5f, .m_SlopeDark_B = 0.88f, .m_SlopeDark_A = 1,   // one step lighter than the main hills
        .m_LightLight_S = 0, .m_LightLight_B = 1, .m_LightLight_A = 0.25f,
        .m_SlopeLight_S = 0.3f, .m_SlopeLight_B = 0.95f, .m_SlopeLight_A = 1,  // faded by distance
        .m_LightSky_S = 0, .m_LightSky_B = 1, .m_LightSky_A = 0.2f,
        .m_Sky_S = 0.22f, .m_Sky_B = 0.98f, .m_Sky_A = 1,                    // a pale wash of the hue
        .m_Dust1_S = 0.15f, .m_Dust1_B = 1, .m_Dust1_A = 0.5f,               // snow dust, barely tinted
        .m_Dust2_S = 0.3f, .m_Dust2_B = 1, .m_Dust2_A = 0.35f,
        // The trees' leaves glow lighter than the deep hills behind their
        // black trunks; the second leaves are nearly white, like snow.
        .m_TreeFront_S = 0.45f, .m_TreeFront_B = 1, .m_TreeFront_A = 0.85f,
        .m_TreeFront2_S = 0.12f, .m_TreeFront2_B = 1, .m_TreeFront2_A = 0.9f,
    },
    // Bicolore: the hills in the hue, the glows and sky in its complement.
    .m_BicolorProceduralParams = {
        .m_LightDark_S = 0.35f, .m_LightDark_B = 1, .m_LightDark_A = 0.3f,
        .m_SlopeDark_S = 0.5f, .m_SlopeDark_B = 0.88f, .m_SlopeDark_A = 1,
        .m_LightLight_S = 0.3f, .m_LightLight_B = 1, .m_LightLight_A = 0.25f,
        .m_SlopeLight_S = 0.3f, .m_SlopeLight_B = 0.95f, .m_SlopeLight_A = 1,
        .m_LightSky_S = 0.25f, .m_LightSky_B = 1, .m_LightSky_A = 0.2f,
        .m_Sky_S = 0.25f, .m_Sky_B = 0.98f, .m_Sky_A = 1,
        .m_Dust1_S = 0.15f, .m_Dust1_B = 1, .m_Dust1_A = 0.5f,
        .m_Dust2_S = 0.3f, .m_Dust2_B = 1, .m_Dust2_A = 0.35f,
        // Leaves in the complement: they answer the sky, not the ground.
        .m_TreeFront_S = 0.55f, .m_TreeFront_B = 1, .m_TreeFront_A = 0.85f,
        .m_TreeFront2_S = 0.12f, .m_TreeFront2_B = 1, .m_TreeFront2_A = 0.9f,
    },
    // White and colour: white hills in the back under a sky of the hue.
    .m_WhiteAndColorProceduralParams = {
        .m_LightDark_S = 0.35f, .m_LightDark_B = 1, .m_LightDark_A = 0.3f,
        .m_SlopeDark_S = 0, .m_SlopeDark_B = 0.97f, .m_SlopeDark_A = 1,      // snow-white hills
        .m_LightLight_S = 0.3f, .m_LightLight_B = 1, .m_LightLight_A = 0.25f,
        .m_SlopeLight_S = 0, .m_SlopeLight_B = 1, .m_SlopeLight_A = 1,
        .m_LightSky_S = 0, .m_LightSky_B = 1, .m_LightSky_A = 0.2f,
        .m_Sky_S = 0.3f, .m_Sky_B = 0.97f, .m_Sky_A = 1,                     // the hue carried by the sky alone
        .m_Dust1_S = 0, .m_Dust1_B = 1, .m_Dust1_A = 0.5f,
        .m_Dust2_S = 0.3f, .m_Dust2_B = 1, .m_Dust2_A = 0.35f,
        // Strong leaves: the only saturated colour near the wolf besides its hills.
        .m_TreeFront_S = 0.65f, .m_TreeFront_B = 1, .m_TreeFront_A = 0.85f,
        .m_TreeFront2_S = 0.12f, .m_TreeFront2_B = 1, .m_TreeFront2_A = 0.9f,
    },
};

}  // namespace game
