/*
 * Collects presses from mouse, touch, keyboard, controllers and injected input, and once a frame
 * freezes them into a view that queries read. Events and injected calls change the present state
 * as they arrive; whenever a press may have changed, refreshPointers works out the combined
 * latches from the single ones. onFrameStart then latches them all and rebuilds the finger list,
 * so an event that arrives later shows up in the next frame.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

InputSystem* g_CurrentInputSystem = nullptr;

// These ids stand for fingers that no touch screen reported. They differ, so a mouse press and an
// injected press in the same frame stay two fingers.
constexpr std::int64_t kMouseFingerId = -1;
constexpr std::int64_t kInjectedFingerId = -2;

// Keys without a case give no value, and handleKey drops them. Both enter keys share one latch, as
// do Escape and the back button.
std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_r: return Key::R;
    case SDLK_p: return Key::P;
    default: return std::nullopt;
  }
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : m_Engine(engine) {
  m_Engine.addSystem(*this);
  g_CurrentInputSystem = this;
}

InputSystem::~InputSystem() {
  m_Engine.removeSystem(*this);
  // A system made later may have taken this place already, and then it keeps it.
  if (g_CurrentInputSystem == this) g_CurrentInputSystem = nullptr;
  for (const auto& [instance, controller] : m_Controllers) SDL_GameControllerClose(controller);
}

InputSystem* InputSystem::current() { return g_CurrentInputSystem; }

// --- the frame's view ------------------------------------------------------------

void InputSystem::onFrameStart() {
  // The latches turn over first, because the finger list below is built from their frame views.
  for (PressLatch* latch : {&m_MouseButton, &m_Buttons, &m_Injected, &m_Pointer, &m_Mouse}) latch->latch();
  for (PressLatch& key : m_Keys) key.latch();

  m_Fingers.clear();
  for (const Touch& touch : m_Touches) m_Fingers.push_back({touch.id, touch.position, FingerSource::Touch});
  // A finger that came down and lifted between two frames is no longer in m_Touches. It is listed
  // here for one frame, in which m_Pointer reads held, and pressed and released too if nothing
  // else was pressing.
  for (const Touch& tap : m_TapsSinceLatch) m_Fingers.push_back({tap.id, tap.position, FingerSource::Touch});
  m_TapsSinceLatch.clear();
  // From now on a frame has seen these touches, so their lifting is an ordinary release and leaves
  // no tap behind.
  for (Touch& touch : m_Touches) touch.bSinceLatch = false;
  if (m_Injected.frame().bHeld) m_Fingers.push_back({kInjectedFingerId, m_InjectedPosition, FingerSource::Injected});
  // The mouse, the space bar and the controller make one finger between them.
  if (m_MouseButton.frame().bHeld) {
    m_Fingers.push_back({kMouseFingerId, m_MousePosition, FingerSource::Mouse});
  } else if (m_Buttons.frame().bHeld) {
    m_Fingers.push_back({kMouseFingerId, m_MousePosition, FingerSource::Button});
  }
  // Must come after the finger list is complete, since it searches that list.
  m_FrameMousePosition = firstPlacedPosition();
}

// Touches and injected presses override the mouse's place, so that the interface can read them as
// a mouse. Mouse and button fingers need no case, as they already stand at m_MousePosition.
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
  // Calling an empty std::function throws, so with no hit test set nothing counts as interface.
  return m_InterfaceHitTest && m_InterfaceHitTest(screenPoint);
}

bool InputSystem::isOverInterface(const Finger& finger) const {
  return finger.source != FingerSource::Button && isOverInterface(finger.position);
}

bool InputSystem::isPointerOverInterface() const {
  return std::any_of(m_Fingers.begin(), m_Fingers.end(), [this](const Finger& f) { return isOverInterface(f); });
}

// --- what feeds the model ----------------------------------------------------------

void InputSystem::press(Vector2 screenPosition) {
  m_InjectedPosition = screenPosition;
  // Setting a latch that is already down makes no new edge, so repeated calls drag the finger and
  // do not press again.
  m_Injected.set(true);
  refreshPointers();
}

void InputSystem::release() {
  // The position is kept, because a press and release between two frames still has to appear
  // somewhere in the next one.
  m_Injected.set(false);
  refreshPointers();
}

void InputSystem::pressKey(Key key) {
  keyLatch(key).set(true);
  // Space is also a pointer press, so a key change can alter the combined latches.
  refreshPointers();
}

void InputSystem::releaseKey(Key key) {
  keyLatch(key).set(false);
  refreshPointers();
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
    default: break;
  }
}

void InputSystem::handleMouseButton(const SDL_Event& event, bool bDown) {
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  m_MousePosition = fromWindowPoints(event.button.x, event.button.y);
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
    // A lift of an unknown finger changes nothing. Likewise, motion of an unknown finger adds no
    // touch; only a finger going down does.
    if (known == m_Touches.end()) return;
    if (known->bSinceLatch) m_TapsSinceLatch.push_back({known->id, position, false});
    m_Touches.erase(known);
  } else if (known != m_Touches.end()) {
    known->position = position;
  } else if (event.type == SDL_FINGERDOWN) {
    m_Touches.push_back({finger.fingerId, position, true});
  }
  refreshPointers();
}

void InputSystem::handleKey(const SDL_Event& event, bool bDown) {
  if (event.key.repeat != 0) return;
  const std::optional<Key> key = keyOf(event.key.keysym.sym);
  if (!key) return;
  if (bDown) {
    pressKey(*key);
  } else {
    releaseKey(*key);
  }
}

// Controllers plugged in before the start are announced as added too.
void InputSystem::handleControllerAdded(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::warning(std::string("[Input] A game controller could not be opened: ") + SDL_GetError());
    return;
  }
  // The added event carries a device index, while removal and button events carry the instance id,
  // so the map is keyed by the latter.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (m_Controllers.contains(instance)) {
    SDL_GameControllerClose(controller);  // opened twice: SDL counts each opening
    return;
  }
  m_Controllers[instance] = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::info(std::string("[Input] Game controller connected: ") + (name ? name : "unnamed"));
}

void InputSystem::handleControllerRemoved(std::int32_t instanceId) {
  if (auto open = m_Controllers.find(instanceId); open != m_Controllers.end()) {
    SDL_GameControllerClose(open->second);
    m_Controllers.erase(open);
  }
  // A controller pulled out while its button is held lets go.
  m_ControllersHoldingA.erase(instanceId);
  refreshPointers();
}

void InputSystem::handleControllerButton(const SDL_Event& event, bool bDown) {
  if (event.cbutton.button != SDL_CONTROLLER_BUTTON_A) return;
  if (bDown) {
    // Holders are kept one by one, so when two controllers hold A and one lets go, the button
    // stays down.
    m_ControllersHoldingA.insert(event.cbutton.which);
  } else {
    m_ControllersHoldingA.erase(event.cbutton.which);
  }
  refreshPointers();
}

// Each combined latch follows an "or" of its sources, so overlapping presses make one long press:
// with the mouse down, adding and lifting a touch gives m_Pointer no edge. m_Buttons is set first
// because m_Pointer reads it. m_Mouse leaves the buttons out, as they press at no place.
void InputSystem::refreshPointers() {
  m_Buttons.set(keyLatch(Key::Space).isDown() || !m_ControllersHoldingA.empty());
  const bool bPlaced = !m_Touches.empty() || m_MouseButton.isDown() || m_Injected.isDown();
  m_Mouse.set(bPlaced);
  m_Pointer.set(bPlaced || m_Buttons.isDown());
}

// Window points become pixels: at a pixelScale of 2, the point (100, 50) becomes (200, 100).
Vector2 InputSystem::fromWindowPoints(int x, int y) const {
  const float scale = m_Engine.screen().pixelScale;
  return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

// SDL gives touches as fractions of the window: 0.5 across a width of 1080 is pixel 540.
Vector2 InputSystem::fromTouchFraction(float x, float y) const {
  const Screen& screen = m_Engine.screen();
  return {x * static_cast<float>(screen.width), y * static_cast<float>(screen.height)};
}

}  // namespace engine
