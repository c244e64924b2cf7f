/*
 * Holds a screen colour that moves at a steady rate towards a target. StartFade sets the target
 * and the rate, onLateUpdate steps the colour, and drawOverlay paints it while it has any opacity.
 */
#include "game/view/CameraFade.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace game {

void CameraFade::onDestroy() {
  world().services().withdraw(*this);
}

void CameraFade::StartFade(engine::Color color, float seconds) {
  if (seconds <= 0) {
    SetScreenOverlayColor(color);
    return;
  }
  m_TargetScreenOverlayColor = color;
  // Measured from the colour shown now, so a new fade starts without a jump. From opacity 0 to 1
  // in 2 seconds, the rate is 0.5 per second.
  m_DeltaColor = (color - m_CurrentScreenOverlayColor) / seconds;
}

void CameraFade::onLateUpdate() {
  if (m_CurrentScreenOverlayColor == m_TargetScreenOverlayColor) return;
  const float seconds = engine().time().unscaledDeltaTime();
  // The fade ends on the frame whose step would carry the opacity past the target.
  const float alphaLeft = std::fabs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a);
  if (alphaLeft < std::fabs(m_DeltaColor.a) * seconds) {
    m_CurrentScreenOverlayColor = m_TargetScreenOverlayColor;
    m_DeltaColor = {0, 0, 0, 0};
  } else {
    m_CurrentScreenOverlayColor = m_CurrentScreenOverlayColor + m_DeltaColor * seconds;
  }
}

void CameraFade::drawOverlay(engine::ScreenPainter& painter) {
  const ScreenOverlay overlay = Overlay();
  if (overlay.isVisible()) painter.fillScreen(overlay.color);
}

}  // namespace game
