#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/DragSurface.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/InterfaceRaycast.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputSystem;

// The interface's side of input, at the start of each frame right after the
// input system has read the platform:
//  - the pointer (mouse, finger, bot): hover, press, and a click when it is
//    let go over the element it pressed; a press on a drag surface that moves
//    past its dead zone becomes a drag and lets go of the element below it;
//  - the keyboard and controllers: arrows, the d-pad and the left stick move
//    the focus between the available elements in reading order (inside the
//    topmost focus scope, if one is active), Enter, the space bar or A press
//    the focused one (the wolf never feels that press), Escape or B calls the
//    back hook the game sets. The focus shows (a FocusRing) from the first
//    arrow, and at once on the default element of a page as it comes (so
//    that Enter presses it without an arrow first); it hides when the
//    pointer presses.
// Build it after the input system.
class InterfaceInput final : public EngineSystem {
 public:
  InterfaceInput(Engine& engine, InputSystem& input);
  ~InterfaceInput() override;
  InterfaceInput(const InterfaceInput&) = delete;
  InterfaceInput& operator=(const InterfaceInput&) = delete;

  // Off, the pointer reaches no element (a drag gesture of the game's own
  // holds it off); the keyboard still navigates.
  bool enabled() const { return m_bEnabled; }
  void setEnabled(bool enabled);

  // The element the held press began on, if any.
  Selectable* pressedElement() const { return m_Pressed.get(); }
  // Lets go of the held press without a click (a drag took the finger).
  void cancelPress();

  // Whether a screen point (pixels, y downwards) lies over an element the
  // player acts on, a button or a drag surface: a press there is the
  // interface's, not the game's. Pictures and texts alone do not count.
  bool isOverWidget(Vector2 screenPoint) const;

  Selectable* focused() const { return m_Focused.get(); }
  bool isFocusShown() const { return m_bFocusShown; }
  // Focuses an element and shows the focus; null hides it.
  void focus(Selectable* element);
  void hideFocus();
  void setFocusGlowColour(Color colour);
  // What Escape, a phone's back button and B do; nothing without one.
  void setBackHandler(std::function<void()> handler) { m_OnBack = std::move(handler); }

  // The available focusable elements now, in reading order.
  std::vector<Selectable*> focusableElements();

  void onFrameStart() override;

 private:
  struct Hit {
    Selectable* element = nullptr;
    DragSurface* surface = nullptr;
  };

  // The pointer's hit is found once a frame: the game asks again where the
  // pointer is (isOverWidget) and gets the same answer.
  Hit hitAt(Vector2 screenPoint) const;
  void handlePointer();
  void setHovered(Selectable* element);
  void handleNavigation();
  void moveFocus(FocusMove move);
  void focusArrivingDefault();
  Selectable* startingFocus(const std::vector<Selectable*>& elements) const;
  void placeRing();
  FocusRing& ring();

  Engine& m_Engine;
  InputSystem& m_Input;
  bool m_bEnabled = true;
  Vector2 m_LastHeldPosition;
  Ref<Selectable> m_Hovered;
  Ref<Selectable> m_Pressed;
  Ref<DragSurface> m_Dragged;
  Ref<Selectable> m_Focused;
  // The default elements available at the last frame: one that joins them came with its page.
  std::vector<Ref<Selectable>> m_AvailableDefaults;
  bool m_bFocusShown = false;
  Ref<FocusRing> m_Ring;
  std::optional<Color> m_GlowColour;
  std::function<void()> m_OnBack;
  ComponentsOfKind<Selectable> m_Selectables;
  ComponentsOfKind<FocusScope> m_Scopes;
  mutable InterfaceHitTest m_HitTest;
  struct FrameHit {
    std::uint64_t frame = 0;
    Vector2 point;
    Hit hit;
  };
  mutable std::optional<FrameHit> m_FrameHit;
};

}  // namespace engine
