/*
 * Turns pointer, focus and interactable changes into one of four visible states and reports it
 * through onStateChanged when it differs from the last one shown. Handlers set their flags first
 * and then call refreshState, so overrides see the new state. Activation goes separately through
 * onActivated, from a press let go over the element or from submit.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
  if (interactable == m_bInteractable) return;
  m_bInteractable = interactable;
  if (!interactable) m_bPressed = false;
  refreshState();
}

SelectableState Selectable::state() const {
  if (!m_bInteractable) return SelectableState::Disabled;
  if (m_bPressed && m_bHovered) return SelectableState::Pressed;
  if (m_bHovered || m_bFocused) return SelectableState::Hovered;
  return SelectableState::Normal;
}

bool Selectable::isAvailable() const { return m_bInteractable && isActiveAndEnabled() && !isPendingDestroy(); }

std::array<Vector2, 4> Selectable::canvasCorners() const { return interfaceCornersOf(gameObject()); }

void Selectable::pointerEnter() {
  m_bHovered = true;
  refreshState();
}

void Selectable::pointerExit() {
  m_bHovered = false;
  refreshState();
}

void Selectable::pointerDown() {
  if (!isAvailable()) return;
  m_bPressed = true;
  // Pressed shows only while hovered, so a press that came without pointerEnter sets both.
  m_bHovered = true;
  refreshState();
  onPressed();
}

void Selectable::pointerUp(bool bOverElement) {
  if (!m_bPressed) return;
  m_bPressed = false;
  refreshState();
  if (bOverElement && isAvailable()) onActivated();
}

void Selectable::setFocused(bool focused) {
  m_bFocused = focused;
  refreshState();
}

void Selectable::submit() {
  if (!isAvailable()) return;
  onPressed();
  onActivated();
}

void Selectable::onDisable() {
  // A page closed under the finger: nothing is held or hovered when it opens again.
  m_bPressed = false;
  m_bHovered = false;
}

void Selectable::refreshState() {
  const SelectableState now = state();
  // m_bStateShown lets the first report through even when it equals the initial Normal.
  if (m_bStateShown && now == m_ShownState) return;
  m_ShownState = now;
  m_bStateShown = true;
  onStateChanged(now);
}

}  // namespace engine
