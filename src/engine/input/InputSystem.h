#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/PressLatch.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The keys the game asks about. Escape is also a phone's back button.
enum class Key { Space, Return, Escape, R, P, Count };

// What put a finger on the screen.
enum class FingerSource {
  Touch,     // a finger on a touch screen
  Injected,  // a bot or a test (press / release)
  Mouse,     // the mouse's primary button
  Button,    // the space bar or a game controller's main button: no place on the screen
};

struct Finger {
  std::int64_t id = 0;
  Vector2 position;  // screen pixels from the top-left corner, y downwards
  FingerSource source = FingerSource::Touch;
};

// One pointer for a one-touch game, from every way a player can press: the
// fingers on a touch screen, the mouse's primary button, the space bar and a
// game controller's main button (A), and the presses of bots and tests. The
// mouse, the space bar and the controller together count as one finger.
// Platform events arrive between frames (handleEvent); at the start of each
// frame (onFrameStart) they become the frame's view, which stays the same
// for the whole frame. Headless runs have no events: bots press and release
// through the same model.
class InputSystem final : public EngineSystem {
 public:
  using InterfaceHitTest = std::function<bool(Vector2 screenPoint)>;

  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system of the running application, or none.
  static InputSystem* current();

  // --- the one-touch pointer ------------------------------------------------
  bool isPressed() const { return m_Pointer.frame().bHeld; }
  bool wasPressedThisFrame() const { return m_Pointer.frame().bPressed; }
  bool wasReleasedThisFrame() const { return m_Pointer.frame().bReleased; }
  // The first finger's place, else the mouse's.
  Vector2 pointerPosition() const;
  int fingerCount() const { return static_cast<int>(m_Fingers.size()); }
  // This frame's fingers, in the order they went down.
  const std::vector<Finger>& fingers() const { return m_Fingers; }

  // --- interface elements -----------------------------------------------------
  // Set by the interface layer: whether a screen point is over one of its elements.
  void setInterfaceHitTest(InterfaceHitTest hitTest) { m_InterfaceHitTest = std::move(hitTest); }
  bool isOverInterface(Vector2 screenPoint) const;
  // A key or a controller button presses at no place, so over nothing.
  bool isOverInterface(const Finger& finger) const;
  // Whether any of this frame's fingers is over an interface element.
  bool isPointerOverInterface() const;

  // --- the mouse as the interface reads it: a touch reads as its primary button
  bool isMouseButtonHeld() const { return m_Mouse.frame().bHeld; }
  bool wasMouseButtonPressed() const { return m_Mouse.frame().bPressed; }
  bool wasMouseButtonReleased() const { return m_Mouse.frame().bReleased; }
  Vector2 mousePosition() const { return m_FrameMousePosition; }

  // --- keys -------------------------------------------------------------------
  bool isKeyHeld(Key key) const { return keyLatch(key).frame().bHeld; }
  bool wasKeyPressed(Key key) const { return keyLatch(key).frame().bPressed; }
  bool wasKeyReleased(Key key) const { return keyLatch(key).frame().bReleased; }

  // --- what feeds the model ---------------------------------------------------
  // An SDL event from the window (connect it to the window's event listeners).
  void handleEvent(const SDL_Event& event);
  // A bot's or a test's finger: pressed at a point (or moved there while
  // pressed), then lifted.
  void press(Vector2 screenPosition);
  void release();
  // A bot's or a test's key, held from pressKey until releaseKey as a key
  // of the keyboard is.
  void pressKey(Key key);
  void releaseKey(Key key);

  void onFrameStart() override;

 private:
  struct Touch {
    std::int64_t id = 0;
    Vector2 position;
    bool bSinceLatch = false;  // went down after the last frame started
  };

  void handleMouseButton(const SDL_Event& event, bool bDown);
  void handleTouch(const SDL_Event& event);
  void handleKey(const SDL_Event& event, bool bDown);
  void handleControllerAdded(int deviceIndex);
  void handleControllerRemoved(std::int32_t instanceId);
  void handleControllerButton(const SDL_Event& event, bool bDown);
  void refreshPointers();
  Vector2 fromWindowPoints(int x, int y) const;
  Vector2 fromTouchFraction(float x, float y) const;
  Vector2 firstPlacedPosition() const;
  PressLatch& keyLatch(Key key) { return m_Keys[static_cast<std::size_t>(key)]; }
  const PressLatch& keyLatch(Key key) const { return m_Keys[static_cast<std::size_t>(key)]; }

  Engine& m_Engine;
  InterfaceHitTest m_InterfaceHitTest;

  // Between frames: what the platform and the bots say now.
  std::vector<Touch> m_Touches;
  std::vector<Touch> m_TapsSinceLatch;  // touches that came and went before a frame saw them
  Vector2 m_MousePosition;
  Vector2 m_InjectedPosition;
  std::set<std::int32_t> m_ControllersHoldingA;
  std::map<std::int32_t, _SDL_GameController*> m_Controllers;

  PressLatch m_MouseButton;
  PressLatch m_Buttons;  // space or controller A
  PressLatch m_Injected;
  PressLatch m_Pointer;  // any of them, or a touch
  PressLatch m_Mouse;    // the mouse as the interface reads it
  std::array<PressLatch, static_cast<std::size_t>(Key::Count)> m_Keys;

  // The frame's view.
  std::vector<Finger> m_Fingers;
  Vector2 m_FrameMousePosition;
};

}  // namespace engine
