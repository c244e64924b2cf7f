#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/PressLatch.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The keys the game asks about. Escape is also a phone's back button.
enum class Key { Space, Return, Escape, R, P, Up, Down, Left, Right, Tab, H, F11, F12, Count };

// What a keyboard or a game controller asks of the interface: move the focus,
// press the focused element, go back, pause. Arrow keys, the d-pad and the
// left stick move; Tab and Shift+Tab step through in reading order; Enter,
// the space bar and the controller's A press; Escape (a phone's back button)
// and B go back; the controller's Start pauses. A held arrow, d-pad or stick
// repeats as a held key does.
enum class Navigation { Up, Down, Left, Right, Next, Previous, Submit, Cancel, Pause, Count };

// What put a finger on the screen.
enum class FingerSource {
  Touch,     // a finger on a touch screen
  Injected,  // a bot or a test (press / release)
  Mouse,     // the mouse's primary button
  Button,    // the space bar or a game controller's main button: no place on the screen
};

// What the player touched last: hints name the button they are using.
enum class InputDevice { Touch, Mouse, Keyboard, Controller };

// Any key of the keyboard, by the platform's own code: the keys a player
// binds to a command. Named as the platform names them ("Space", "Left Shift").
using KeyCode = std::int32_t;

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

  // Any key, as bound by the player: pressed this frame, and the first key
  // pressed this frame (what a player picks when binding a key).
  bool wasKeyCodePressed(KeyCode code) const;
  std::optional<KeyCode> firstKeyCodePressed() const;
  static KeyCode keyCodeOf(Key key);
  // "" for a code the platform has no name for; none for a name it does not know.
  static std::string keyCodeName(KeyCode code);
  static std::optional<KeyCode> keyCodeNamed(std::string_view name);

  // --- how the one-touch pointer is held ------------------------------------
  // The key that holds it (Space at first; Enter and a controller's A always do).
  void setHoldKey(KeyCode code);
  KeyCode holdKey() const { return m_HoldKey; }
  // Hold-free: a press (not on the interface) holds the pointer down until
  // the next one lets it go, for players who cannot keep a button pressed.
  void setHoldFree(bool bHoldFree);
  bool isHoldFree() const { return m_bHoldFree; }
  // A held-free pointer lets go (a pause: the run resumes with nothing held).
  void letGoOfHoldFree();

  // --- game controllers --------------------------------------------------------
  // Starts listening to game controllers (plugged in now or later), with the
  // extra mappings of `mappingFile` when there is one (the community's
  // gamecontrollerdb.txt format). False, with a warning logged, when the
  // platform has no controller support; the game plays on without them.
  bool openControllers(const std::filesystem::path& mappingFile);
  // Takes the controllers' events waiting in the platform's queue (also done
  // at each frame's start, so that a run without a window hears its
  // controllers too).
  void pumpControllerEvents();
  bool wasPadButtonPressed(PadButton button) const { return padLatch(button).frame().bPressed; }
  bool isPadButtonHeld(PadButton button) const { return padLatch(button).frame().bHeld; }
  // A controller was pulled out since the last frame.
  bool wasControllerRemoved() const { return m_bControllerRemovedFrame; }
  int controllerCount() const { return static_cast<int>(m_Controllers.size()); }
  // Shakes the controller played last, at a strength in [0, 1]; false when
  // there is none or it has no motors.
  bool rumble(float strength, double seconds);

  // --- what the player used last ----------------------------------------------
  InputDevice lastInputDevice() const { return m_LastDevice; }
  // The labels of the controller played last (Xbox-style before any).
  PadStyle lastPadStyle() const { return m_LastPadStyle; }

  // --- navigation ---------------------------------------------------------------
  // Whether the command came this frame (a held direction comes again as it repeats).
  bool wasNavigated(Navigation command) const { return m_NavigationFrame[static_cast<std::size_t>(command)]; }
  bool wasAnyNavigation() const { return m_NavigationFrame.any(); }
  // The interface took this frame's press of the space bar, Enter or the
  // controller's A (it pressed a focused button): the one-touch pointer lets go of it at
  // once and ignores that key until it is released.
  void claimButtonPress();

  // --- what feeds the model ---------------------------------------------------
  // An SDL event from the window (connect it to the window's event listeners).
  void handleEvent(const SDL_Event& event);
  // A bot's or a test's finger: pressed at a point (or moved there while
  // pressed), then lifted.
  void press(Vector2 screenPosition);
  void release();
  // A bot's or a test's mouse moved without a press (hover), and its keys.
  void moveMouse(Vector2 screenPosition);
  void setKeyDown(Key key, bool bDown);
  // Any key of the keyboard, by its code, as a bot or a test presses it.
  void setKeyCodeDown(KeyCode code, bool bDown);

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
  // Any key's code, pressed (not a repeat) or let go.
  void recordKeyCode(KeyCode code, bool bDown);
  void handleControllerAdded(int deviceIndex);
  void handleControllerRemoved(std::int32_t instanceId);
  void handleControllerButton(const SDL_Event& event, bool bDown);
  void handleControllerAxis(const SDL_Event& event);
  void usedController(std::int32_t instanceId);
  void used(InputDevice device) { m_LastDevice = device; }
  void navigate(Navigation command) { m_NavigationSinceLatch.set(static_cast<std::size_t>(command)); }
  void navigateByKey(Key key, bool bShift);
  // The left stick held towards a direction presses it, then repeats it.
  void latchStick();
  void refreshPointers();
  // Whether a press of the pointer that just went down lies on the interface.
  bool isNewPressOnInterface() const;
  Vector2 fromWindowPoints(int x, int y) const;
  Vector2 fromTouchFraction(float x, float y) const;
  Vector2 firstPlacedPosition() const;
  PressLatch& keyLatch(Key key) { return m_Keys[static_cast<std::size_t>(key)]; }
  const PressLatch& keyLatch(Key key) const { return m_Keys[static_cast<std::size_t>(key)]; }
  PressLatch& padLatch(PadButton button) { return m_PadButtons[static_cast<std::size_t>(button)]; }
  const PressLatch& padLatch(PadButton button) const { return m_PadButtons[static_cast<std::size_t>(button)]; }

  Engine& m_Engine;
  InterfaceHitTest m_InterfaceHitTest;

  // Between frames: what the platform and the bots say now.
  std::vector<Touch> m_Touches;
  std::vector<Touch> m_TapsSinceLatch;  // touches that came and went before a frame saw them
  Vector2 m_MousePosition;
  Vector2 m_InjectedPosition;
  std::set<std::int32_t> m_ControllersHoldingA;
  std::map<std::int32_t, Vector2> m_Sticks;  // each controller's left stick, in [-1, 1], y downwards
  std::optional<Navigation> m_StickDirection;
  double m_StickNextRepeat = 0;
  std::bitset<static_cast<std::size_t>(Navigation::Count)> m_NavigationSinceLatch;
  bool m_bButtonsClaimed = false;
  std::map<std::int32_t, _SDL_GameController*> m_Controllers;
  bool m_bControllersOpen = false;
  std::int32_t m_LastController = -1;
  InputDevice m_LastDevice = InputDevice::Mouse;
  PadStyle m_LastPadStyle = PadStyle::Xbox;
  bool m_bControllerRemovedSinceLatch = false;

  PressLatch m_MouseButton;
  PressLatch m_Buttons;  // space or controller A
  PressLatch m_Injected;
  PressLatch m_Pointer;  // any of them, or a touch (or, held free, toggled by them)
  KeyCode m_HoldKey;
  std::set<KeyCode> m_KeyCodesHeld;
  std::vector<KeyCode> m_KeyCodesPressedSinceLatch;
  std::vector<KeyCode> m_KeyCodesPressedFrame;
  bool m_bHoldFree = false;
  bool m_bHeldFree = false;      // the toggled hold
  bool m_bPressedForHold = false;  // the hand that toggles it, now
  PressLatch m_Mouse;    // the mouse as the interface reads it
  std::array<PressLatch, static_cast<std::size_t>(Key::Count)> m_Keys;
  std::array<PressLatch, static_cast<std::size_t>(PadButton::Count)> m_PadButtons;  // of any controller

  // The frame's view.
  std::bitset<static_cast<std::size_t>(Navigation::Count)> m_NavigationFrame;
  std::vector<Finger> m_Fingers;
  Vector2 m_FrameMousePosition;
  bool m_bControllerRemovedFrame = false;
};

}  // namespace engine
