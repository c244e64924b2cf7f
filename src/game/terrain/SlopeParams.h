#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/common/EProceduralGenerationType.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace game {

// The look of one territory: the materials its hills are drawn with, the
// sprite of the top strip, and the colours and palette kind it was given.
// Keypoints of a territory share one; the main slope makes a new one at each
// territory change.
struct SlopeParams {
  std::shared_ptr<engine::Material> m_SharedMaterial;  // the hill body; no body is drawn without it
  std::shared_ptr<engine::Material> m_SharedMaterialTopLayer;
  std::shared_ptr<const engine::Sprite> m_SpriteTopLayer;  // the strip maps its texture rectangle
  std::shared_ptr<engine::Material> m_SharedMaterialShadeAbove;
  float m_TopLayer = -1;  // thickness of the top strip in metres; none when 0 or less
  engine::Color m_PrimaryColor = engine::Color::white();
  EProceduralGenerationType m_ProceduralGenerationType = EProceduralGenerationType::Monochrome;
  engine::Color m_SecondaryColor{1, 0.92f, 0.016f, 1};
};

}  // namespace game
