/*
 * Turns a territory into eight scenery colours in two lookups by its palette kind. One table says
 * whose hue each target takes, the other supplies saturation, brightness and opacity. The two are
 * joined target by target, and nothing is kept between calls.
 */
#include "game/scenery/BackgroundPalette.h"

#include "game/common/HSBColor.h"
#include "game/common/ProceduralParams.h"
#include "game/terrain/SlopeParams.h"

namespace game {
namespace {

// Whose hue a target takes.
enum class Hue { Primary, Secondary, White };

// The tables below fill these fields by position, and all share one type, so reordering them would
// swap hues without a compile error.
struct HueSources {
  Hue LightDark, SlopeDark, LightLight, SlopeLight, LightSky, Sky, Dust1, Dust2;
};

constexpr HueSources kMonochrome{Hue::White,   Hue::Primary, Hue::White,   Hue::Primary,
                                 Hue::White,   Hue::Primary, Hue::Primary, Hue::Primary};
// Hills take the primary hue and the glows and sky the secondary, so the hill lines stand out
// against what lies behind them.
constexpr HueSources kBicolore{Hue::Secondary, Hue::Primary,   Hue::Secondary, Hue::Primary,
                               Hue::Secondary, Hue::Secondary, Hue::Primary,   Hue::Secondary};
constexpr HueSources kWhiteAndColor{Hue::Primary, Hue::White, Hue::Primary, Hue::White,
                                    Hue::White,   Hue::Primary, Hue::White, Hue::Primary};

// The pointers refer to constants that live as long as the program; null marks a type without a
// hue table.
const HueSources* SourcesFor(EProceduralGenerationType type) {
  switch (type) {
    case EProceduralGenerationType::Monochrome:
      return &kMonochrome;
    case EProceduralGenerationType::Bicolore:
      return &kBicolore;
    case EProceduralGenerationType::WhiteAndColor:
      return &kWhiteAndColor;
    default:
      return nullptr;
  }
}

}  // namespace

std::optional<BackgroundColors> BackgroundColorsFor(const SlopeParams& territory,
                                                    const ProceduralParamsSet& palettes) {
  const ProceduralParams* own = palettes.ForGenerationType(territory.m_ProceduralGenerationType);
  const HueSources* sources = SourcesFor(territory.m_ProceduralGenerationType);
  // A new palette kind needs both an entry in the parameter set and a hue table, or it yields no
  // colours.
  if (!own || !sources) return std::nullopt;
  // Only the source's hue counts, so a White target looks white only when its saturation is 0. For
  // a Bicolore sky this gets Secondary with the sky's three values.
  const auto with = [&territory](Hue hue, float saturation, float brightness, float alpha) {
    const engine::Color source = hue == Hue::Primary     ? territory.m_PrimaryColor
                                 : hue == Hue::Secondary ? territory.m_SecondaryColor
                                                         : engine::Color::white();
    return HSBColor::WithHueOf(source, saturation, brightness, alpha);
  };
  const ProceduralParams& p = *own;
  return BackgroundColors{
      .LightDark = with(sources->LightDark, p.m_LightDark_S, p.m_LightDark_B, p.m_LightDark_A),
      .SlopeDark = with(sources->SlopeDark, p.m_SlopeDark_S, p.m_SlopeDark_B, p.m_SlopeDark_A),
      .LightLight = with(sources->LightLight, p.m_LightLight_S, p.m_LightLight_B, p.m_LightLight_A),
      .SlopeLight = with(sources->SlopeLight, p.m_SlopeLight_S, p.m_SlopeLight_B, p.m_SlopeLight_A),
      .LightSky = with(sources->LightSky, p.m_LightSky_S, p.m_LightSky_B, p.m_LightSky_A),
      .Sky = with(sources->Sky, p.m_Sky_S, p.m_Sky_B, p.m_Sky_A),
      .Dust1 = with(sources->Dust1, p.m_Dust1_S, p.m_Dust1_B, p.m_Dust1_A),
      .Dust2 = with(sources->Dust2, p.m_Dust2_S, p.m_Dust2_B, p.m_Dust2_A),
  };
}

}  // namespace game
