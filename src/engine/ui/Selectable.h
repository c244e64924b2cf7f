#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How an interactive element looks at a moment.
enum class SelectableState { Normal, Hovered, Pressed, Disabled };

// An element of the interface the player acts on: a button, a toggle, a tab.
// The interface's input (InterfaceInput) tells it when the pointer enters,
// leaves, presses and lets go, and when the keyboard or a controller focuses
// it or presses it; it works out its state from that and shows it.
//
// It takes the pointer wherever a raycast-target picture lies at or below its
// object, and the keyboard's focus whenever it is interactable and focusable
// on an active object.
class Selectable : public Component {
 public:
  bool interactable() const { return m_bInteractable; }
  void setInteractable(bool interactable);
  // Whether the arrow keys and the d-pad may bring the focus here.
  bool focusable() const { return m_bFocusable; }
  void setFocusable(bool focusable) { m_bFocusable = focusable; }
  // Where the focus goes first on a page that has no focus yet.
  bool defaultFocus() const { return m_bDefaultFocus; }
  void setDefaultFocus(bool preferred) { m_bDefaultFocus = preferred; }
  // The roundness of the element's shape, in canvas units (half the height of
  // a pill or a round button): the focus ring follows it.
  float cornerRadius() const { return m_CornerRadius; }
  void setCornerRadius(float radius) { m_CornerRadius = radius; }

  SelectableState state() const;
  bool isHovered() const { return m_bHovered; }
  bool isPressed() const { return m_bPressed; }
  bool isFocused() const { return m_bFocused; }
  // Whether the input may act on it now: interactable, enabled, on an active object.
  bool isAvailable() const;

  // The element's rectangle as shown on its canvas (scaled and turned):
  // lower-left, lower-right, upper-right, upper-left.
  std::array<Vector2, 4> canvasCorners() const;

  // --- what the interface's input tells it -------------------------------------
  void pointerEnter();
  void pointerExit();
  void pointerDown();
  // The press ends: over the element (a click), or elsewhere or cancelled (nothing).
  void pointerUp(bool bOverElement);
  void setFocused(bool focused);
  // Enter, the space bar or the controller's A on the focused element.
  void submit();

 protected:
  // The state changed: show it.
  virtual void onStateChanged(SelectableState /*state*/) {}
  // A press began on the element (pointer or keyboard).
  virtual void onPressed() {}
  // The element was used: a press let go over it, or a keyboard press.
  virtual void onActivated() {}

  void onEnable() override { refreshState(); }
  void onDisable() override;

 private:
  void refreshState();

  bool m_bInteractable = true;
  bool m_bFocusable = true;
  bool m_bDefaultFocus = false;
  float m_CornerRadius = 24;
  bool m_bHovered = false;
  bool m_bPressed = false;
  bool m_bFocused = false;
  SelectableState m_ShownState = SelectableState::Normal;
  bool m_bStateShown = false;
};

}  // namespace engine
