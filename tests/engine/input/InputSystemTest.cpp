/*
 * Feeds hand-built SDL events to an input system and checks what it reports once a frame has run.
 * The builders make one event each, the fixture hands it straight to the input system without
 * SDL's own queue, and running an engine frame turns what has arrived into answers. The tests
 * therefore go in the order send, frame, expect, and a press that no frame has followed is not
 * reported yet. Pressed and released are edges that last one frame, while held lasts until
 * something lets go. The closing tests change what counts as holding: another key, or a press that
 * works as a switch.
 */
#include "engine/input/InputSystem.h"
#include "support/CaseNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::FingerSource;
using engine::InputSystem;
using engine::Key;
using engine::Vector2;

// SDL events as a window would hand them over.
SDL_Event mouseButton(bool bDown, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  // An ordinary mouse is device 0 here. Passing SDL_TOUCH_MOUSEID as the device poses as a mouse
  // event that SDL made out of a touch.
  SDL_Event event{};
  event.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// SDL gives touch places as fractions of the window, not as pixels. Device 1 stands for a real
// touch screen; SDL_MOUSE_TOUCHID marks a touch that SDL made out of the mouse.
SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Only the key code is filled in, not the scan code, so the input system has to tell keys apart by
// code. A repeat is a further key-down sent while the key stays down.
SDL_Event key(bool bDown, SDL_Keycode code, bool bRepeat = false) {
  SDL_Event event{};
  event.type = bDown ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = code;
  event.key.repeat = bRepeat ? 1 : 0;
  return event;
}

SDL_Event controllerButton(bool bDown, SDL_JoystickID controller, Uint8 button = SDL_CONTROLLER_BUTTON_A) {
  SDL_Event event{};
  event.type = bDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = controller;
  event.cbutton.button = button;
  return event;
}

// For a removal SDL puts the controller's instance number here, the same one its button events
// carry, so the two can be matched.
SDL_Event controllerRemoved(SDL_JoystickID controller) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERDEVICEREMOVED;
  event.cdevice.which = controller;
  return event;
}

// The engine is declared first because the input system is built on it and has to be destroyed
// before it.
class Input : public ::testing::Test {
 protected:
  engine::Engine engine;
  InputSystem input{engine};

  // Touch fractions are scaled by this size: 0.25 across and 0.5 down become pixel (200, 300).
  void SetUp() override {
    engine.screen().width = 800;
    engine.screen().height = 600;
  }
  void frame() { engine.runFrame(1.0 / 60.0); }
  void send(const SDL_Event& event) { input.handleEvent(event); }
};

// Each way of pressing the one-touch pointer, with its way of letting go.
struct PressWay {
  const char* name;
  std::function<void(InputSystem&)> press;
  std::function<void(InputSystem&)> release;
  // Whether the press must also show as a held mouse button: true for the mouse, a touch and the
  // bot, false for the space bar and the controller.
  bool bReadsAsMouse;
};

class EveryWayOfPressing : public Input, public ::testing::WithParamInterface<PressWay> {};

// The press edge shows in the first frame after the press and is gone in the second, though the
// hold goes on. The release edge follows the same pattern.
TEST_P(EveryWayOfPressing, presses_the_pointer_as_one_finger_with_edges_for_one_frame_each) {
  const PressWay& way = GetParam();
  frame();
  EXPECT_FALSE(input.isPressed());
  way.press(input);
  EXPECT_FALSE(input.isPressed());  // seen from the next frame on
  frame();
  EXPECT_TRUE(input.isPressed());
  EXPECT_TRUE(input.wasPressedThisFrame());
  EXPECT_FALSE(input.wasReleasedThisFrame());
  EXPECT_EQ(input.fingerCount(), 1);
  EXPECT_EQ(input.isMouseButtonHeld(), way.bReadsAsMouse);
  frame();
  EXPECT_TRUE(input.isPressed());
  EXPECT_FALSE(input.wasPressedThisFrame());
  way.release(input);
  frame();
  EXPECT_FALSE(input.isPressed());
  EXPECT_TRUE(input.wasReleasedThisFrame());
  EXPECT_EQ(input.fingerCount(), 0);
  frame();
  EXPECT_FALSE(input.wasReleasedThisFrame());
}

// Press and release name the same finger or controller, since a release has to match what went
// down. The bot has one finger and lets go without naming a place.
INSTANTIATE_TEST_SUITE_P(
    Ways, EveryWayOfPressing,
    ::testing::Values(
        PressWay{"mouse", [](InputSystem& in) { in.handleEvent(mouseButton(true, 10, 20)); },
                 [](InputSystem& in) { in.handleEvent(mouseButton(false, 10, 20)); }, true},
        PressWay{"touch", [](InputSystem& in) { in.handleEvent(touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f)); },
                 [](InputSystem& in) { in.handleEvent(touch(SDL_FINGERUP, 7, 0.5f, 0.5f)); }, true},
        PressWay{"space_bar", [](InputSystem& in) { in.handleEvent(key(true, SDLK_SPACE)); },
                 [](InputSystem& in) { in.handleEvent(key(false, SDLK_SPACE)); }, false},
        PressWay{"controller_main_button", [](InputSystem& in) { in.handleEvent(controllerButton(true, 3)); },
                 [](InputSystem& in) { in.handleEvent(controllerButton(false, 3)); }, false},
        PressWay{"bot", [](InputSystem& in) { in.press({100, 200}); }, [](InputSystem& in) { in.release(); }, true}),
    test_support::ByCaseName{});

// Both events arrive before the frame, so looking only at the latest state would miss the tap. The
// press is kept for one frame instead, and both edges fall in it.
TEST_F(Input, a_tap_shorter_than_a_frame_is_still_seen_for_one_frame) {
  frame();
  send(touch(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
  send(touch(SDL_FINGERUP, 1, 0.25f, 0.5f));
  frame();
  EXPECT_TRUE(input.isPressed());
  EXPECT_TRUE(input.wasPressedThisFrame());
  EXPECT_TRUE(input.wasReleasedThisFrame());
  ASSERT_EQ(input.fingerCount(), 1);
  EXPECT_EQ(input.fingers()[0].position, (Vector2{200, 300}));
  frame();
  EXPECT_FALSE(input.isPressed());
  EXPECT_EQ(input.fingerCount(), 0);
}

// Two touches make two fingers, and the mouse, space bar and controller share a third. Lifting
// touch 1 and the mouse button leaves touch 2 and the shared finger, whose source is then Button.
TEST_F(Input, fingers_count_each_touch_and_the_mouse_space_and_controller_as_one) {
  send(touch(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  send(touch(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
  send(mouseButton(true, 5, 5));
  send(key(true, SDLK_SPACE));
  send(controllerButton(true, 0));
  frame();
  EXPECT_EQ(input.fingerCount(), 3);
  send(touch(SDL_FINGERUP, 1, 0.1f, 0.1f));
  send(mouseButton(false, 5, 5));
  frame();
  EXPECT_EQ(input.fingerCount(), 2);
  EXPECT_EQ(input.fingers()[1].source, FingerSource::Button);
  send(key(false, SDLK_SPACE));
  frame();
  EXPECT_EQ(input.fingerCount(), 2);  // the controller still holds its button
  // No release edge is due while something still presses the pointer.
  EXPECT_FALSE(input.wasReleasedThisFrame());
}

// The mouse event repeats the touch at the same place, 0.5 * 800 = 400 and 0.25 * 600 = 150, and
// must be dropped by its device number.
TEST_F(Input, a_touch_reads_as_the_mouse_and_is_not_counted_twice_when_the_platform_also_sends_it_as_a_mouse) {
  send(touch(SDL_FINGERDOWN, 4, 0.5f, 0.25f));
  send(mouseButton(true, 400, 150, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  frame();
  EXPECT_EQ(input.fingerCount(), 1);
  EXPECT_TRUE(input.isMouseButtonHeld());
  EXPECT_TRUE(input.wasMouseButtonPressed());
  EXPECT_EQ(input.mousePosition(), (Vector2{400, 150}));
  send(touch(SDL_FINGERMOTION, 4, 0.75f, 0.5f));
  frame();
  EXPECT_EQ(input.pointerPosition(), (Vector2{600, 300}));
}

// The mirror case: the mouse is real and the touch is its echo, so the finger that stays must have
// the mouse as its source.
TEST_F(Input, a_mouse_sent_also_as_a_touch_counts_once) {
  send(mouseButton(true, 40, 30));
  send(touch(SDL_FINGERDOWN, 0, 0.05f, 0.05f, SDL_MOUSE_TOUCHID));
  frame();
  EXPECT_EQ(input.fingerCount(), 1);
  EXPECT_EQ(input.fingers()[0].source, FingerSource::Mouse);
}

// SDL reports the mouse in window units, so a pixel scale of 2 turns (100, 50) into (200, 100).
// The motion moves the pointer even though the right button presses nothing.
TEST_F(Input, mouse_places_are_in_screen_pixels_and_other_buttons_do_not_press) {
  engine.screen().pixelScale = 2;
  send(mouseMotion(100, 50));
  send(mouseButton(true, 100, 50, SDL_BUTTON_RIGHT));
  frame();
  EXPECT_FALSE(input.isPressed());
  EXPECT_EQ(input.pointerPosition(), (Vector2{200, 100}));
}

// The strip left of x = 100 plays the interface. The space bar presses while the cursor lies in
// it, so the place is over the interface but the press is not.
TEST_F(Input, a_finger_over_an_interface_element_is_told_apart_but_a_key_presses_over_nothing) {
  input.setInterfaceHitTest([](Vector2 point) { return point.x < 100; });
  send(mouseMotion(50, 50));  // the cursor rests on a button
  send(key(true, SDLK_SPACE));
  frame();
  EXPECT_TRUE(input.isPressed());
  EXPECT_FALSE(input.isPointerOverInterface());
  EXPECT_TRUE(input.isOverInterface(input.pointerPosition()));

  send(key(false, SDLK_SPACE));
  send(touch(SDL_FINGERDOWN, 9, 0.05f, 0.5f));
  frame();
  EXPECT_TRUE(input.isPointerOverInterface());
  // The answer follows the finger's present place, not where it came down: it moves from x = 40 to
  // x = 400.
  send(touch(SDL_FINGERMOTION, 9, 0.5f, 0.5f));
  frame();
  EXPECT_FALSE(input.isPointerOverInterface());
}

TEST_F(Input, without_an_interface_hook_nothing_is_over_the_interface) {
  input.press({10, 10});
  frame();
  EXPECT_FALSE(input.isPointerOverInterface());
}

TEST_F(Input, a_bot_and_a_player_press_the_same_pointer) {
  input.press({10, 10});
  send(mouseButton(true, 300, 300));
  frame();
  EXPECT_EQ(input.fingerCount(), 2);
  // With the bot's finger gone the mouse's is left, so the pointer moves to the mouse without a
  // release edge.
  input.release();
  frame();
  EXPECT_TRUE(input.isPressed());
  EXPECT_FALSE(input.wasReleasedThisFrame());
  EXPECT_EQ(input.pointerPosition(), (Vector2{300, 300}));
}

// A second press without a release moves the finger already down, so it raises no new press edge.
TEST_F(Input, a_bot_moves_its_finger_by_pressing_elsewhere) {
  input.press({10, 10});
  frame();
  input.press({50, 60});
  frame();
  EXPECT_FALSE(input.wasPressedThisFrame());
  EXPECT_EQ(input.pointerPosition(), (Vector2{50, 60}));
}

// No button-up events are sent for the two held buttons, so the removal alone has to clear them.
TEST_F(Input, a_controller_pulled_out_while_its_button_is_held_lets_go) {
  send(controllerButton(true, 5));
  send(controllerButton(true, 5, SDL_CONTROLLER_BUTTON_B));
  frame();
  EXPECT_TRUE(input.isPressed());
  send(controllerRemoved(5));
  frame();
  EXPECT_FALSE(input.isPressed());
  EXPECT_TRUE(input.wasReleasedThisFrame());
}

TEST_F(Input, a_key_is_pressed_for_one_frame_and_held_until_let_go_whatever_it_repeats) {
  send(key(true, SDLK_r));
  frame();
  EXPECT_TRUE(input.wasKeyPressed(Key::R));
  EXPECT_TRUE(input.isKeyHeld(Key::R));
  // A repeat must not raise the press edge again, or holding a key would act many times.
  send(key(true, SDLK_r, true));
  frame();
  EXPECT_FALSE(input.wasKeyPressed(Key::R));
  EXPECT_TRUE(input.isKeyHeld(Key::R));
  send(key(false, SDLK_r));
  frame();
  EXPECT_TRUE(input.wasKeyReleased(Key::R));
  EXPECT_FALSE(input.isKeyHeld(Key::R));
  EXPECT_FALSE(input.isPressed());  // R is no pointer
}

TEST_F(Input, the_phones_back_button_reads_as_escape) {
  send(key(true, SDLK_AC_BACK));
  frame();
  EXPECT_TRUE(input.wasKeyPressed(Key::Escape));
  EXPECT_FALSE(input.wasKeyPressed(Key::Return));
}

// The lookup goes through each engine's own world, so an engine with no input system built on it
// finds none.
TEST_F(Input, the_input_system_is_its_engines_and_no_other_engines) {
  EXPECT_EQ(engine.world().service<InputSystem>(), &input);
  engine::Engine other;
  EXPECT_EQ(other.world().service<InputSystem>(), nullptr);
}

}  // namespace

namespace {

// Comfort: the key that holds the wolf is the player's to choose, and
// hold-free play turns each press into a switch.
TEST_F(Input, a_chosen_hold_key_holds_the_pointer_and_space_no_longer_does) {
  // The name lookup gives an optional, empty for an unknown name. The code it finds is the one
  // SDL's key events carry, so it can be sent as it is.
  const engine::KeyCode shift = InputSystem::keyCodeNamed("Left Shift").value();
  input.setHoldKey(shift);
  send(key(true, SDLK_SPACE));
  frame();
  EXPECT_FALSE(input.isPressed());
  send(key(false, SDLK_SPACE));
  send(key(true, shift));
  frame();
  EXPECT_TRUE(input.isPressed());
  EXPECT_TRUE(input.wasKeyCodePressed(shift));
  EXPECT_EQ(input.firstKeyCodePressed(), shift);
  EXPECT_EQ(InputSystem::keyCodeName(shift), "Left Shift");
  EXPECT_FALSE(InputSystem::keyCodeNamed("No Such Key"));
}

TEST_F(Input, held_free_a_press_holds_until_the_next_one_and_a_press_on_the_interface_changes_nothing) {
  input.setInterfaceHitTest([](Vector2 point) { return point.x < 100; });
  input.setHoldFree(true);
  // A tap takes two frames, one with the button down and one with it up, so the checks after it
  // see only what outlasts the release.
  const auto tap = [this](int x) {
    send(mouseButton(true, x, 300));
    frame();
    send(mouseButton(false, x, 300));
    frame();
  };
  tap(400);
  EXPECT_TRUE(input.isPressed()) << "the first tap holds";
  tap(50);
  EXPECT_TRUE(input.isPressed()) << "a tap on a button is the button's";
  tap(400);
  EXPECT_FALSE(input.isPressed()) << "the next tap lets go";
  // This tap starts a new hold, so that there is one for letGoOfHoldFree to end.
  tap(400);
  input.letGoOfHoldFree();
  frame();
  EXPECT_FALSE(input.isPressed()) << "a pause lets go";
}

}  // namespace
