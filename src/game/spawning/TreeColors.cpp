/*
 * Picks two leaf colours by joining a hue from the territory with saturation, brightness and alpha
 * from the palettes, the second always reading the monochrome set.
 */
#include "game/spawning/TreeColors.h"

#include "game/common/HSBColor.h"
#include "game/common/ProceduralParams.h"
#include "game/terrain/SlopeParams.h"

namespace game {

std::optional<TreeLeafColors> TreeLeafColorsFor(const SlopeParams& territory, const ProceduralParamsSet& palettes) {
  const ProceduralParams* own = palettes.ForGenerationType(territory.m_ProceduralGenerationType);
  // Tested before the colours are built because own is dereferenced below; an empty result tells
  // the caller that this type has no palette.
  if (!own) return std::nullopt;
  const ProceduralParams& monochrome = palettes.m_MonochromeProceduralParams;
  const engine::Color hue = territory.m_ProceduralGenerationType == EProceduralGenerationType::Bicolore
                                ? territory.m_SecondaryColor
                                : territory.m_PrimaryColor;
  return TreeLeafColors{
      .First = HSBColor::WithHueOf(hue, own->m_TreeFront_S, own->m_TreeFront_B, own->m_TreeFront_A),
      .Second =
          HSBColor::WithHueOf(hue, monochrome.m_TreeFront2_S, monochrome.m_TreeFront2_B, monochrome.m_TreeFront2_A),
  };
}

}  // namespace game
