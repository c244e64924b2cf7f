/*
 * StartChange either sets the colour or records the blend's two ends and start time, which
 * onUpdate then plays out, copying each step to the camera if asked.
 */
#include "game/scenery/ChangeMaterialColor.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace game {

void ChangeMaterialColor::StartChange(engine::Color color, bool bInstant) {
  if (!m_Material) return;
  if (bInstant) {
    // An instant change also ends a running blend, which would otherwise overwrite this colour at
    // the next update.
    m_Material->setColor(color);
    m_bAnimating = false;
  } else {
    m_StartColor = m_Material->color();
    m_DestColor = color;
    m_bAnimating = true;
    m_StartTime = static_cast<float>(engine().time().time());
  }
  CopyToCamera();
}

void ChangeMaterialColor::onUpdate() {
  if (!m_bAnimating || !m_Material) return;
  const float elapsed = static_cast<float>(engine().time().time()) - m_StartTime;
  // Clamped, so a frame arriving 1.4 seconds in still ends the blend at 1.
  const float f = engine::smoothStep01(engine::clamp01(elapsed / kSeconds));
  // Exactly the colour asked for at the end.
  m_Material->setColor(f >= 1 ? m_DestColor : engine::Color::lerp(m_StartColor, m_DestColor, f));
  CopyToCamera();
  if (f >= 1) m_bAnimating = false;
}

void ChangeMaterialColor::CopyToCamera() const {
  if (!m_bCamera) return;
  if (engine::Camera* camera = engine::Camera::main(world())) camera->setBackgroundColor(m_Material->color());
}

}  // namespace game
