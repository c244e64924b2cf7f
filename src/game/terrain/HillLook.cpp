#include "game/terrain/HillLook.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

// The rim's rows start one row in and stop six rows before the bottom: the
// strip reads five rows past its sprite's lower edge, and neither end may
// wrap round to the other side of the picture.
constexpr float kRimFirstRow = 1;
constexpr float kRimRowsBelow = 6;

std::shared_ptr<const engine::Sprite> MakeRimSprite(const std::string& texturePath) {
  std::shared_ptr<engine::Texture> texture = engine::TextureCache::load(texturePath);
  if (!texture) return nullptr;
  texture->setWrap(engine::TextureWrap::Repeat);
  const engine::Rect rows{0, kRimFirstRow, static_cast<float>(texture->width()),
                          static_cast<float>(texture->height()) - kRimFirstRow - kRimRowsBelow};
  return std::make_shared<const engine::Sprite>(texture, rows, engine::Vector2{0.5f, 0.5f},
                                                100.0f * texture->pixelScale());
}

}  // namespace

SlopeParams MakeHillSlopeParams(const HillLookDefinition& definition) {
  SlopeParams params;
  params.m_SharedMaterial = std::make_shared<engine::Material>(definition.BodyColor);
  params.m_SpriteTopLayer = MakeRimSprite(definition.TopLayerTexture);
  if (params.m_SpriteTopLayer) {
    params.m_SharedMaterialTopLayer = std::make_shared<engine::Material>();
    params.m_SharedMaterialTopLayer->setMainTexture(params.m_SpriteTopLayer->texture());
    params.m_TopLayer = definition.TopLayer;
  }
  // Under a rim the body's outline is the rim's: its chunks meet edge to
  // edge, and a soft side would show as a pale tick across the rim's foot.
  if (params.m_TopLayer > 0) params.m_SharedMaterial->setSmoothEdges(false);
  params.m_SharedMaterialShadeAbove = std::make_shared<engine::Material>(definition.ShadeAboveColor);
  params.m_SharedMaterialShadeAbove->setFloat(engine::Material::kGradientStrength, 1);
  // The chunks' shades meet edge to edge in one see-through veil: softened,
  // each seam between two chunks would be blended twice, a pale line down
  // the hills and the snow. Its top fades out and its foot lies under the
  // hills, so no outline needs softening.
  params.m_SharedMaterialShadeAbove->setSmoothEdges(false);
  return params;
}

}  // namespace game
