/*
 * Turns platform events and injected presses into one view of the input per frame. Events come
 * from the window through handleEvent, or from the controller queue through pumpControllerEvents,
 * and change the live state: touches, held keys, sticks and press latches. refreshPointers folds
 * that state into the pointer latches, so code that changes what holds the pointer calls it
 * afterwards. onFrameStart then latches the live state and builds the finger list that the frame's
 * queries read. claimButtonPress is the exception: it changes the current frame's view, when the
 * interface takes a press.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// The mouse finger and the button finger share this id, as onFrameStart lists at most one of them.
// The injected finger has its own, since it can stand in the list beside either.
constexpr std::int64_t kMouseFingerId = -1;
constexpr std::int64_t kInjectedFingerId = -2;

// The left stick: pushed past this far it presses a direction, and lets go
// of it below the lower mark (so a stick resting near the edge does not chatter).
constexpr float kStickPress = 0.55f;
constexpr float kStickRelease = 0.3f;
// A held direction repeats after this long, then at this pace (a keyboard's feel).
constexpr double kRepeatDelaySeconds = 0.4;
constexpr double kRepeatIntervalSeconds = 0.14;

// Several codes can share one Key: the keypad's Enter reads as Return, and the back button as
// Escape. A code with no Key can still be bound by a player, because recordKeyCode keeps raw
// codes.
std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_r: return Key::R;
    case SDLK_p: return Key::P;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_TAB: return Key::Tab;
    case SDLK_h: return Key::H;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    default: return std::nullopt;
  }
}

// A button without a command here still reaches its latch in handleControllerButton.
std::optional<Navigation> navigationOfControllerButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Navigation::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Navigation::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Navigation::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Navigation::Right;
    case SDL_CONTROLLER_BUTTON_A: return Navigation::Submit;
    case SDL_CONTROLLER_BUTTON_B: return Navigation::Cancel;
    case SDL_CONTROLLER_BUTTON_START: return Navigation::Pause;
    default: return std::nullopt;
  }
}

PadStyle styleOf(SDL_GameController* controller) {
  switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return PadStyle::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return PadStyle::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadStyle::Nintendo;
    default: return PadStyle::Other;
  }
}

// A mapping file is a few hundred kilobytes; anything far larger is no mapping file.
constexpr std::size_t kMaxMappingFileBytes = std::size_t{4} << 20;

// The direction a stick points to, if it is pushed far enough: its larger axis wins.
std::optional<Navigation> stickDirection(Vector2 stick, float threshold) {
  // The larger axis is measured, not the length: a stick at 0.5, 0.5 is about 0.71 long, yet does
  // not pass a threshold of 0.55.
  if (std::max(std::fabs(stick.x), std::fabs(stick.y)) < threshold) return std::nullopt;
  // An exact diagonal counts as horizontal: 0.7, 0.7 gives Right.
  if (std::fabs(stick.x) >= std::fabs(stick.y)) return stick.x > 0 ? Navigation::Right : Navigation::Left;
  return stick.y > 0 ? Navigation::Down : Navigation::Up;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : m_Engine(engine), m_HoldKey(SDLK_SPACE) {
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

InputSystem::~InputSystem() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
  // The controllers are closed before the subsystem that serves them is shut down. The flag pairs
  // that shutdown with the one successful start in openControllers.
  for (const auto& [instance, controller] : m_Controllers) SDL_GameControllerClose(controller);
  if (m_bControllersOpen) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool InputSystem::openControllers(const std::filesystem::path& mappingFile) {
  // A second call does not start the subsystem again, nor does it read its mapping file.
  if (m_bControllersOpen) return true;
  // Our window may not have the focus (a test, a second screen): a controller still plays.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::warning(std::string("[Input] No game controllers: ") + SDL_GetError());
    return false;
  }
  // Set before the mapping file is read: without a readable file the controllers still work, on
  // the mappings SDL already has, and the call still returns true.
  m_bControllersOpen = true;
  std::string mappings;
  if (readRegularFile(mappingFile, mappings, kMaxMappingFileBytes) != FileRead::Read) return true;
  // SDL reads straight from `mappings` without copying it first, so the string must live until
  // this call returns. The final 1 has SDL free the reader itself. The size limit above keeps the
  // cast to int in range.
  const int added = SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(mappings.data(), static_cast<int>(mappings.size())), 1);
  if (added <= 0) {
    Log::warning("[Input] " + mappingFile.string() + " holds no controller mappings we can read" +
                 (added < 0 ? std::string(": ") + SDL_GetError() : std::string()));
  } else {
    Log::info("[Input] " + std::to_string(added) + " controller mappings read from " + mappingFile.string());
  }
  return true;
}

void InputSystem::pumpControllerEvents() {
  if (!m_bControllersOpen) return;
  SDL_PumpEvents();
  SDL_Event events[64];
  int count = 0;
  // Only controller events are taken out; the window's events stay queued for whoever reads them.
  // With 150 waiting, the loop takes 64, 64 and 22, then gets 0 and stops; an error, which is
  // negative, stops it too.
  while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE)) > 0) {
    for (int i = 0; i < count; ++i) handleEvent(events[i]);
  }
  // The raw joystick events under them are nobody's: they would only fill the queue.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

bool InputSystem::rumble(float strength, double seconds) {
  // m_LastController may name a controller since unplugged, or be -1 before one is played; neither
  // is found, so the call returns false.
  auto played = m_Controllers.find(m_LastController);
  if (played == m_Controllers.end()) return false;
  // Out-of-range input is clamped before the narrowing cast. A strength of 0.5 becomes 32768 for
  // both motors, and 0.25 seconds become 250 milliseconds below.
  const auto motors = static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 65535.0f));
  const auto milliseconds = static_cast<Uint32>(std::lround(std::max(seconds, 0.0) * 1000.0));
  return SDL_GameControllerRumble(played->second, motors, motors, milliseconds) == 0;
}

// --- the frame's view ------------------------------------------------------------

void InputSystem::onFrameStart() {
  // Pumped before anything is latched, so controller events that waited in the queue count in this
  // frame and not the next.
  pumpControllerEvents();
  // The latches go first because the finger list below is built from their frame state.
  for (PressLatch* latch : {&m_MouseButton, &m_Buttons, &m_Injected, &m_Pointer, &m_Mouse}) latch->latch();
  for (PressLatch& key : m_Keys) key.latch();
  for (PressLatch& button : m_PadButtons) button.latch();
  m_KeyCodesPressedFrame = std::move(m_KeyCodesPressedSinceLatch);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before new presses
  // are added.
  m_KeyCodesPressedSinceLatch.clear();
  m_bControllerRemovedFrame = m_bControllerRemovedSinceLatch;
  m_bControllerRemovedSinceLatch = false;
  // Must run before the navigation bits are copied: a direction the stick presses or repeats here
  // is then part of this frame.
  latchStick();
  m_NavigationFrame = m_NavigationSinceLatch;
  m_NavigationSinceLatch.reset();

  m_Fingers.clear();
  for (const Touch& touch : m_Touches) m_Fingers.push_back({touch.id, touch.position, FingerSource::Touch});
  // These touches have already left m_Touches. Listing them for this one frame keeps a quick tap
  // from being lost.
  for (const Touch& tap : m_TapsSinceLatch) m_Fingers.push_back({tap.id, tap.position, FingerSource::Touch});
  m_TapsSinceLatch.clear();
  // From here on a frame has seen these touches, so lifting one no longer records it as a tap.
  for (Touch& touch : m_Touches) touch.bSinceLatch = false;
  if (m_Injected.frame().bHeld) m_Fingers.push_back({kInjectedFingerId, m_InjectedPosition, FingerSource::Injected});
  // The mouse, the space bar and the controller make one finger between them.
  if (m_MouseButton.frame().bHeld) {
    m_Fingers.push_back({kMouseFingerId, m_MousePosition, FingerSource::Mouse});
  } else if (m_Buttons.frame().bHeld && !m_bButtonsClaimed) {
    m_Fingers.push_back({kMouseFingerId, m_MousePosition, FingerSource::Button});
  }
  // A touch or an injected finger thus moves the mouse position the interface reads, while
  // m_MousePosition itself stays where the real mouse left it.
  m_FrameMousePosition = firstPlacedPosition();
}

Vector2 InputSystem::firstPlacedPosition() const {
  for (const Finger& finger : m_Fingers) {
    if (finger.source == FingerSource::Touch || finger.source == FingerSource::Injected) return finger.position;
  }
  return m_MousePosition;
}

Vector2 InputSystem::pointerPosition() const {
  return m_Fingers.empty() ? m_FrameMousePosition : m_Fingers.front().position;
}

bool InputSystem::isOverInterface(Vector2 screenPoint) const {
  // Until a hit test is set, no point counts as over the interface.
  return m_InterfaceHitTest && m_InterfaceHitTest(screenPoint);
}

bool InputSystem::isOverInterface(const Finger& finger) const {
  // The button finger carries the mouse's position only as a filler, so its source is checked
  // before its place.
  return finger.source != FingerSource::Button && isOverInterface(finger.position);
}

bool InputSystem::isPointerOverInterface() const {
  return std::any_of(m_Fingers.begin(), m_Fingers.end(), [this](const Finger& f) { return isOverInterface(f); });
}

void InputSystem::latchStick() {
  Vector2 strongest;
  for (const auto& [instance, stick] : m_Sticks) {
    // With several controllers the stick pushed furthest decides, so one lying idle does not
    // cancel the one in use.
    if (stick.squaredLength() > strongest.squaredLength()) strongest = stick;
  }
  const double now = m_Engine.time().unscaledTime();
  // Pushed to 0.6 the stick presses Right; eased to 0.4 it still holds, being above 0.3; at 0.2 it
  // lets go. Swinging to another direction also ends the hold, and the new one must then reach
  // 0.55.
  const bool bStillHeld = m_StickDirection && stickDirection(strongest, kStickRelease) == m_StickDirection;
  if (bStillHeld) {
    if (now < m_StickNextRepeat) return;
    navigate(*m_StickDirection);
    // Counted from now, not from the moment the repeat was due, so a long frame brings one repeat
    // and no burst to catch up.
    m_StickNextRepeat = now + kRepeatIntervalSeconds;
    return;
  }
  m_StickDirection = stickDirection(strongest, kStickPress);
  if (!m_StickDirection) return;
  navigate(*m_StickDirection);
  // A direction pressed at 10.0 seconds repeats on the first frame at or after 10.4, then about
  // every 0.14 seconds while it is held.
  m_StickNextRepeat = now + kRepeatDelaySeconds;
}

bool InputSystem::wasKeyCodePressed(KeyCode code) const {
  return std::find(m_KeyCodesPressedFrame.begin(), m_KeyCodesPressedFrame.end(), code) != m_KeyCodesPressedFrame.end();
}

std::optional<KeyCode> InputSystem::firstKeyCodePressed() const {
  // Codes are appended as they arrive, so the front one was pressed earliest.
  if (m_KeyCodesPressedFrame.empty()) return std::nullopt;
  return m_KeyCodesPressedFrame.front();
}

KeyCode InputSystem::keyCodeOf(Key key) {
  switch (key) {
    case Key::Space: return SDLK_SPACE;
    case Key::Return: return SDLK_RETURN;
    case Key::Escape: return SDLK_ESCAPE;
    case Key::R: return SDLK_r;
    case Key::P: return SDLK_p;
    case Key::Up: return SDLK_UP;
    case Key::Down: return SDLK_DOWN;
    case Key::Left: return SDLK_LEFT;
    case Key::Right: return SDLK_RIGHT;
    case Key::Tab: return SDLK_TAB;
    case Key::H: return SDLK_h;
    case Key::F11: return SDLK_F11;
    case Key::F12: return SDLK_F12;
    case Key::Count: break;
  }
  return SDLK_UNKNOWN;
}

std::string InputSystem::keyCodeName(KeyCode code) { return SDL_GetKeyName(code); }

std::optional<KeyCode> InputSystem::keyCodeNamed(std::string_view name) {
  // The name is copied because SDL needs a terminating zero, which a string_view does not promise.
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
  if (code == SDLK_UNKNOWN) return std::nullopt;
  return code;
}

void InputSystem::setHoldKey(KeyCode code) {
  m_HoldKey = code;
  // Applied at once: if the old key is still down it stops holding the pointer, and a new key
  // already down starts to.
  refreshPointers();
}

void InputSystem::setHoldFree(bool bHoldFree) {
  m_bHoldFree = bHoldFree;
  m_bHeldFree = false;
  refreshPointers();
}

// A press that is still down does not take the hold up again, because m_bPressedForHold stays set
// until that press ends.
void InputSystem::letGoOfHoldFree() {
  m_bHeldFree = false;
  refreshPointers();
}

void InputSystem::claimButtonPress() {
  // Call it after onFrameStart, since it goes by the frame's state. Claiming the same press twice
  // does nothing, so the toggle below cannot be undone a second time.
  if (!m_Buttons.frame().bHeld || m_bButtonsClaimed) return;
  m_bButtonsClaimed = true;
  // Removed at once, so code that reads the fingers later in this frame no longer sees the press.
  // Touch, mouse and injected fingers stay, and in the ordinary mode any of them keeps the pointer
  // held.
  std::erase_if(m_Fingers, [](const Finger& finger) { return finger.source == FingerSource::Button; });
  if (m_bHoldFree) {
    // The key's press turned the hold over: it was the interface's, so it does not.
    if (m_Buttons.frame().bPressed) m_bHeldFree = !m_bHeldFree;
    m_Pointer.forget(m_bHeldFree);
  } else if (m_Fingers.empty()) {
    // The pointer was held only by that key: it was never pressed for the game.
    m_Pointer.forget(false);
  }
  refreshPointers();
}

// --- what feeds the model ----------------------------------------------------------

void InputSystem::press(Vector2 screenPosition) {
  // The place is stored first: refreshPointers may test it against the interface to decide whether
  // the press toggles a free hold.
  m_InjectedPosition = screenPosition;
  m_Injected.set(true);
  refreshPointers();
}

void InputSystem::release() {
  m_Injected.set(false);
  refreshPointers();
}

// No pointer refresh is needed, as a move presses nothing; the new place shows from the next
// frame's start.
void InputSystem::moveMouse(Vector2 screenPosition) { m_MousePosition = screenPosition; }

void InputSystem::recordKeyCode(KeyCode code, bool bDown) {
  if (bDown) {
    used(InputDevice::Keyboard);
    m_KeyCodesHeld.insert(code);
    // Kept apart from the held set, so a key pressed and let go between two frames is still
    // reported as pressed.
    m_KeyCodesPressedSinceLatch.push_back(code);
  } else {
    m_KeyCodesHeld.erase(code);
  }
  if (code == m_HoldKey) refreshPointers();
}

void InputSystem::setKeyCodeDown(KeyCode code, bool bDown) {
  // A code with a Key takes the longer way, so that its latch and its navigation command follow
  // too; other codes are only recorded.
  if (const std::optional<Key> key = keyOf(code)) return setKeyDown(*key, bDown);
  recordKeyCode(code, bDown);
}

void InputSystem::setKeyDown(Key key, bool bDown) {
  // Shift is not looked at here, so an injected Tab moves to the next element, never to the
  // previous one.
  if (bDown) navigateByKey(key, false);
  recordKeyCode(keyCodeOf(key), bDown);
  keyLatch(key).set(bDown);
  refreshPointers();
}

void InputSystem::navigateByKey(Key key, bool bShift) {
  switch (key) {
    case Key::Up: return navigate(Navigation::Up);
    case Key::Down: return navigate(Navigation::Down);
    case Key::Left: return navigate(Navigation::Left);
    case Key::Right: return navigate(Navigation::Right);
    case Key::Tab: return navigate(bShift ? Navigation::Previous : Navigation::Next);
    case Key::Return:
    case Key::Space: return navigate(Navigation::Submit);
    case Key::Escape: return navigate(Navigation::Cancel);
    default: return;
  }
}

void InputSystem::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: handleMouseButton(event, true); break;
    case SDL_MOUSEBUTTONUP: handleMouseButton(event, false); break;
    case SDL_MOUSEMOTION:
      // A touch screen also sends the touch as the mouse: the touch counts once, as itself.
      if (event.motion.which != SDL_TOUCH_MOUSEID) m_MousePosition = fromWindowPoints(event.motion.x, event.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleTouch(event); break;
    case SDL_KEYDOWN: handleKey(event, true); break;
    case SDL_KEYUP: handleKey(event, false); break;
    case SDL_CONTROLLERDEVICEADDED: handleControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: handleControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN: handleControllerButton(event, true); break;
    case SDL_CONTROLLERBUTTONUP: handleControllerButton(event, false); break;
    case SDL_CONTROLLERAXISMOTION: handleControllerAxis(event); break;
    default: break;
  }
}

void InputSystem::handleMouseButton(const SDL_Event& event, bool bDown) {
  // The mouse events SDL makes from a touch are dropped, since handleTouch already counts that
  // finger.
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  m_MousePosition = fromWindowPoints(event.button.x, event.button.y);
  if (bDown) used(InputDevice::Mouse);
  m_MouseButton.set(bDown);
  refreshPointers();
}

void InputSystem::handleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A mouse may also be sent as a touch: it counts once, as the mouse.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vector2 position = fromTouchFraction(finger.x, finger.y);
  auto known = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.id == finger.fingerId; });
  if (event.type == SDL_FINGERUP) {
    // The lift of a finger that was never recorded is ignored.
    if (known == m_Touches.end()) return;
    // A finger down and up between two frame starts would leave no trace once erased below, so it
    // is set aside for the next frame, at the place where it lifted.
    if (known->bSinceLatch) m_TapsSinceLatch.push_back({known->id, position, false});
    m_Touches.erase(known);
  } else if (known != m_Touches.end()) {
    known->position = position;
  } else if (event.type == SDL_FINGERDOWN) {
    // Added at the end, which keeps the list in the order of going down; isNewPressOnInterface
    // relies on the last one being the newest. Motion of an unknown finger adds nothing.
    m_Touches.push_back({finger.fingerId, position, true});
    used(InputDevice::Touch);
  }
  refreshPointers();
}

void InputSystem::handleKey(const SDL_Event& event, bool bDown) {
  const SDL_Keycode code = event.key.keysym.sym;
  // Recorded before the lookup below, so keys without a Key can be bound as well. Repeats are left
  // out: a held key counts as pressed once.
  if (event.key.repeat == 0) recordKeyCode(code, bDown);
  const std::optional<Key> key = keyOf(code);
  if (!key) return;
  const bool bArrow = *key == Key::Up || *key == Key::Down || *key == Key::Left || *key == Key::Right;
  // A held arrow moves the focus on as it repeats; every other key presses once.
  if (bDown && (event.key.repeat == 0 || bArrow || *key == Key::Tab)) {
    navigateByKey(*key, (event.key.keysym.mod & KMOD_SHIFT) != 0);
  }
  if (event.key.repeat != 0) return;
  keyLatch(*key).set(bDown);
  // Needed although recordKeyCode may have refreshed already: when Space is the hold key and is
  // let go, its latch was still down at that point, and only this call releases the pointer.
  refreshPointers();
}

// Controllers plugged in before the start are announced as added too.
void InputSystem::handleControllerAdded(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::warning(std::string("[Input] A game controller could not be opened: ") + SDL_GetError());
    return;
  }
  // The added event gives a device index, while the later events name the controller by its
  // instance id, so the map is keyed by the latter.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (m_Controllers.contains(instance)) {
    SDL_GameControllerClose(controller);  // opened twice: SDL counts each opening
    return;
  }
  m_Controllers[instance] = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::info(std::string("[Input] Game controller connected: ") + (name ? name : "unnamed") + " (" +
            std::string(nameOf(styleOf(controller))) + " buttons)");
}

void InputSystem::handleControllerRemoved(std::int32_t instanceId) {
  if (auto open = m_Controllers.find(instanceId); open != m_Controllers.end()) {
    SDL_GameControllerClose(open->second);
    m_Controllers.erase(open);
    m_bControllerRemovedSinceLatch = true;
    Log::info("[Input] Game controller disconnected");
  }
  // A controller pulled out while its button is held lets go.
  m_ControllersHoldingA.erase(instanceId);
  // The latches are shared by all controllers and do not record which one holds them, so all of
  // them are let go.
  for (PressLatch& button : m_PadButtons) button.set(false);
  // Otherwise the last tilt of the missing stick would go on repeating its direction in
  // latchStick.
  m_Sticks.erase(instanceId);
  refreshPointers();
}

void InputSystem::handleControllerButton(const SDL_Event& event, bool bDown) {
  const std::optional<Navigation> command = navigationOfControllerButton(event.cbutton.button);
  if (bDown && command) navigate(*command);
  if (bDown) usedController(event.cbutton.which);
  // The check keeps the index inside the latch array. The cast relies on PadButton numbering its
  // buttons as SDL does, so the two orders must stay in step.
  if (event.cbutton.button < static_cast<Uint8>(PadButton::Count)) {
    padLatch(static_cast<PadButton>(event.cbutton.button)).set(bDown);
  }
  if (event.cbutton.button != SDL_CONTROLLER_BUTTON_A) return;
  if (bDown) {
    // Held by controller, not as a single flag: if two controllers hold A and one lets go, the
    // pointer stays held by the other.
    m_ControllersHoldingA.insert(event.cbutton.which);
  } else {
    m_ControllersHoldingA.erase(event.cbutton.which);
  }
  refreshPointers();
}

void InputSystem::handleControllerAxis(const SDL_Event& event) {
  constexpr float kFullTilt = 32767.0f;
  // The first axis event creates a centred entry. Each event carries one axis only, so the other
  // keeps its last value: a raw 16384 on x reads as about 0.5 and leaves y alone.
  Vector2& stick = m_Sticks[event.caxis.which];
  if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = static_cast<float>(event.caxis.value) / kFullTilt;
  if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = static_cast<float>(event.caxis.value) / kFullTilt;
  // A stick resting off centre is no choice of the player's; one pushed is.
  if (std::max(std::fabs(stick.x), std::fabs(stick.y)) >= kStickPress) usedController(event.caxis.which);
}

void InputSystem::usedController(std::int32_t instanceId) {
  used(InputDevice::Controller);
  m_LastController = instanceId;
  // If the controller is not open, the labels of the one before are kept.
  if (auto open = m_Controllers.find(instanceId); open != m_Controllers.end()) m_LastPadStyle = styleOf(open->second);
}

void InputSystem::refreshPointers() {
  // The bound key, as the keyboard or a script holds it.
  const bool bHoldKey = m_KeyCodesHeld.contains(m_HoldKey) ||
                        (m_HoldKey == SDLK_SPACE && keyLatch(Key::Space).isDown());
  // Enter and the controller's A count whichever key is bound, so a player can always press with
  // them.
  m_Buttons.set(bHoldKey || keyLatch(Key::Return).isDown() || !m_ControllersHoldingA.empty());
  // A claimed press stays the interface's until the key is let go.
  if (!m_Buttons.isDown()) m_bButtonsClaimed = false;
  const bool bPlaced = !m_Touches.empty() || m_MouseButton.isDown() || m_Injected.isDown();
  // Keys and buttons are left out, so holding the space bar never reads as a mouse press to the
  // interface.
  m_Mouse.set(bPlaced);
  const bool bPressed = bPlaced || (m_Buttons.isDown() && !m_bButtonsClaimed);
  if (!m_bHoldFree) {
    m_Pointer.set(bPressed);
    return;
  }
  // Held free, each new press that is not on the interface turns the hold over.
  if (bPressed && !m_bPressedForHold && !isNewPressOnInterface()) m_bHeldFree = !m_bHeldFree;
  // Remembered so that only the step from nothing pressed to something pressed toggles: a first
  // press holds, its release changes nothing, the next press lets go. A second finger put down
  // beside the first is not a new press, nor is a drag off an interface element.
  m_bPressedForHold = bPressed;
  m_Pointer.set(m_bHeldFree);
}

bool InputSystem::isNewPressOnInterface() const {
  // The newest touch decides, not the first.
  if (!m_Touches.empty()) return isOverInterface(m_Touches.back().position);
  if (m_MouseButton.isDown()) return isOverInterface(m_MousePosition);
  if (m_Injected.isDown()) return isOverInterface(m_InjectedPosition);
  return false;  // a key or a button presses at no place
}

Vector2 InputSystem::fromWindowPoints(int x, int y) const {
  // Mouse events come in window points, which differ from pixels on a dense display: with a scale
  // of 2, the point 100, 50 is pixel 200, 100.
  const float scale = m_Engine.screen().pixelScale;
  return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

Vector2 InputSystem::fromTouchFraction(float x, float y) const {
  // SDL gives touches as fractions of the window: 0.5, 0.25 on a 1920 x 1080 screen is 960, 270.
  const Screen& screen = m_Engine.screen();
  return {x * static_cast<float>(screen.width), y * static_cast<float>(screen.height)};
}

}  // namespace engine
