/*
 * Flips the value on activation, shows the matching picture if there is one, and tells the
 * listeners before the button's own activation runs.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::onCreate() {
  Button::onCreate();
  showValue();
}

void Toggle::setIsOn(bool bOn, bool bNotify) {
  if (bOn == m_bOn) return;
  m_bOn = bOn;
  showValue();
  if (bNotify) m_OnValueChanged.raise(m_bOn);
}

void Toggle::onActivated() {
  setIsOn(!m_bOn);
  Button::onActivated();
}

void Toggle::showValue() {
  const std::optional<Sprite>& picture = m_bOn ? m_Pictures.on : m_Pictures.off;
  if (picture) setBaseSprite(*picture);
}

}  // namespace engine
