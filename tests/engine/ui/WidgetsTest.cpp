/*
 * Drives buttons, toggles, tabs, drag surfaces and focus the way a player would: a test feeds
 * presses, keys or SDL events to the input system, runs a frame of the engine, and reads what the
 * widgets and the interface's input made of it. A press and its release get a frame each, so the
 * widgets can see both. Listeners record their calls in the test's own variables. The focus rules
 * are also tested without an engine, as plain rectangles handed to moveFocus and readingOrder,
 * with the controls of a page looked up by name.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InterfaceTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragSurface.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/TabStrip.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Key;
using engine::Rect;
using engine::SelectableState;
using engine::Vector2;

// A canvas the size of the screen (one unit a pixel), with the input system
// and the interface's input a launcher builds.
class Widgets : public interface_test::InterfaceTest {
 protected:
  Widgets() { canvasObject.addComponent<engine::RectTransform>().stretchOverParent(); }

  // A 200 x 100 button whose lower-left corner stands at (x, y) on the canvas.
  Button& button(const char* name, float x, float y, engine::GameObject* parent = nullptr) {
    // Both anchors lie on the parent's lower-left corner, so the offsets are plain coordinates.
    // Under a parent that covers the canvas, as in these tests, they are canvas coordinates too.
    engine::GameObject& object = element(name, {0, 0}, {0, 0}, {x, y}, {x + 200, y + 100}, parent);
    // The image comes first because the button takes a pointer to it, and recolours it to show its
    // state.
    auto& image = object.addComponent<engine::Image>();
    return object.addComponent<Button>(&image);
  }
  // The screen point (y downwards) of a canvas point.
  static Vector2 screen(float x, float y) { return {x, 1080 - y}; }
  void frame() { engine.runFrame(1.0 / 60.0); }
  // Press and release each get a frame; released before a frame had run, the press could go
  // unseen.
  void tap(Vector2 at) {
    input.press(at);
    frame();
    input.release();
    frame();
  }
  void key(Key pressed) {
    input.setKeyDown(pressed, true);
    frame();
    input.setKeyDown(pressed, false);
    frame();
  }
  // The returned function keeps a reference, so the count must live as long as the listener may be
  // called.
  static std::function<void()> counter(int& count) {
    return [&count] { ++count; };
  }

  // Members are built in the order they stand, so input comes before the interfaceInput that
  // refers to it, and both come after the engine in the base class.
  engine::InputSystem input{engine};
  engine::InterfaceInput interfaceInput{engine, input};
  engine::TweenSystem tweens{engine};
};

TEST_F(Widgets, a_button_clicks_when_let_go_over_it_and_not_when_the_finger_slides_off) {
  Button& play = button("Play", 100, 100);
  int clicks = 0;
  play.onClick().add(counter(clicks));
  tap(screen(150, 150));
  EXPECT_EQ(clicks, 1);

  input.press(screen(150, 150));
  frame();
  EXPECT_EQ(play.state(), SelectableState::Pressed);
  input.press(screen(900, 900));  // slides off
  frame();
  EXPECT_EQ(play.state(), SelectableState::Normal);
  input.release();
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, a_button_shows_its_looks_plays_its_sound_on_press_and_punches_back_to_rest) {
  Button& play = button("Play", 100, 100);
  play.setLooks({.normal = Color::white(), .hovered = {0.5f, 0.5f, 0.5f, 1}, .pressed = {0.2f, 0.2f, 0.2f, 1},
                 .disabled = {1, 1, 1, 0.25f}});
  int sounds = 0;
  Button::setPressSound(engine.world(), counter(sounds));
  input.moveMouse(screen(150, 150));
  frame();
  EXPECT_EQ(play.target()->color().r, 0.5f);  // hovered
  input.press(screen(150, 150));
  frame();
  EXPECT_EQ(play.target()->color().r, 0.2f);
  EXPECT_EQ(sounds, 1);
  frame();
  EXPECT_GT(play.transform().localScale().x, 1.0f);  // the punch swells it
  input.release();
  // Thirty frames are half a second, by the end of which the punch must be over.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FLOAT_EQ(play.transform().localScale().x, 1.0f);

  play.setInteractable(false);
  // No frame has run since the button was disabled, so the look has to be in place as soon as the
  // call returns.
  EXPECT_EQ(play.target()->color().a, 0.25f);
  int clicks = 0;
  play.onClick().add(counter(clicks));
  tap(screen(150, 150));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(sounds, 1);
}

TEST_F(Widgets, a_press_on_a_button_is_the_interfaces_and_a_picture_alone_leaves_it_to_the_game) {
  button("Pause", 100, 100);
  engine::GameObject& timer = element("Timer", {0, 0}, {0, 0}, {500, 500}, {600, 600});
  timer.addComponent<engine::Image>();
  EXPECT_TRUE(interfaceInput.isOverWidget(screen(150, 150)));
  // The point lies on the timer's image, which takes no press of its own, so it counts the same as
  // the empty spot at (900, 900).
  EXPECT_FALSE(interfaceInput.isOverWidget(screen(550, 550)));
  EXPECT_FALSE(interfaceInput.isOverWidget(screen(900, 900)));
}

TEST_F(Widgets, a_toggle_flips_on_each_click_and_tells_its_listeners_unless_set_quietly) {
  engine::GameObject& object = element("Music", {0, 0}, {0, 0}, {100, 100}, {300, 200});
  auto& image = object.addComponent<engine::Image>();
  auto& toggle = object.addComponent<engine::Toggle>(&image, engine::Toggle::Pictures{}, true);
  std::vector<bool> heard;
  toggle.onValueChanged().add([&heard](bool value) { heard.push_back(value); });
  tap(screen(150, 150));
  tap(screen(150, 150));
  // The second argument keeps the listeners quiet: the toggle began on, two taps made it off and
  // on, and this third change leaves heard with two entries though isOn is now false.
  toggle.setIsOn(false, false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle.isOn());
}

TEST_F(Widgets, a_tab_strip_shows_the_panel_of_the_current_tab_only) {
  engine::GameObject& stripObject = element("Tabs", {0, 0}, {1, 1}, {}, {});
  auto& strip = stripObject.addComponent<engine::TabStrip>();
  Button& scoreTab = button("Score", 100, 900, &stripObject);
  Button& helpTab = button("Help", 400, 900, &stripObject);
  engine::GameObject& scorePanel = element("ScorePanel", {0, 0}, {1, 1}, {}, {}, &stripObject);
  engine::GameObject& helpPanel = element("HelpPanel", {0, 0}, {1, 1}, {}, {}, &stripObject);
  strip.addTab("Score", scoreTab, scorePanel);
  strip.addTab("Help", helpTab, helpPanel);
  // The listener joins after both tabs were added, and the first tab added is current by then, so
  // changes starts empty.
  std::vector<std::string> changes;
  strip.onTabChanged().add([&changes](const std::string& tab) { changes.push_back(tab); });
  EXPECT_EQ(strip.current(), "Score");
  EXPECT_TRUE(scorePanel.activeSelf());
  EXPECT_FALSE(helpPanel.activeSelf());

  // Help spans 400 to 600 across and 900 to 1000 up. Both panels stretch over the strip too, but
  // carry no widget that could catch the tap.
  tap(screen(450, 950));
  EXPECT_EQ(strip.current(), "Help");
  EXPECT_FALSE(scorePanel.activeSelf());
  EXPECT_TRUE(helpPanel.activeSelf());
  EXPECT_LT(scoreTab.baseColour().a, 1.0f);  // the idle tab fades
  EXPECT_FALSE(strip.select("Settings"));     // no such tab: nothing changes
  EXPECT_EQ(strip.current(), "Help");
  EXPECT_EQ(changes, (std::vector<std::string>{"Help"}));
}

TEST_F(Widgets, a_drag_past_the_dead_zone_lets_go_of_the_button_below_and_reports_its_speed) {
  engine::GameObject& carousel = element("Carousel", {0, 0}, {1, 1}, {}, {});
  carousel.addComponent<engine::Image>();
  auto& surface = carousel.addComponent<engine::DragSurface>();
  Button& card = button("Card", 800, 400, &carousel);
  int clicks = 0;
  card.onClick().add(counter(clicks));
  std::vector<Vector2> releases;
  surface.onDragEnd().add([&releases](Vector2 velocity) { releases.push_back(velocity); });

  input.press(screen(850, 450));
  frame();
  EXPECT_TRUE(card.isPressed());
  // 12 pixels a frame to the left: 720 pixels a second.
  for (int step = 1; step <= 10; ++step) {
    // The finger leaves the card at the fifth step, 850 - 60 = 790 against the card's left edge at
    // 800, and the tenth ends at 730. Moving left makes the reported speed negative.
    input.press(screen(850 - 12.0f * step, 450));
    frame();
  }
  EXPECT_TRUE(surface.isDragging());
  EXPECT_FALSE(card.isPressed());
  input.release();
  frame();
  EXPECT_EQ(clicks, 0);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_NEAR(releases[0].x, -720, 1);
  EXPECT_NEAR(releases[0].y, 0, 1e-3);
}

TEST_F(Widgets, a_drag_surface_measures_the_speed_of_the_last_moments_only) {
  engine::DragSurface surface;
  surface.pointerDown({0, 0}, 0);
  surface.pointerMove({500, 0}, 0.5);  // fast at first
  // Twenty moves 0.02 s apart hold still from 0.5 s to 0.9 s. Over the whole gesture the speed
  // would average about 556 a second (500 / 0.9), so the 0 expected means the fast stretch has
  // dropped out of the measurement.
  for (int i = 1; i <= 20; ++i) surface.pointerMove({500, 0}, 0.5 + 0.02 * i);  // then at rest
  EXPECT_NEAR(surface.releaseVelocity().x, 0, 1e-3);
  surface.pointerDown({0, 0}, 1);
  // pointerMove tells whether the gesture has become a drag. The new pointerDown sets a new
  // origin, from which 8 units stay inside the dead zone and 20 pass it.
  EXPECT_FALSE(surface.pointerMove({8, 0}, 1.01));  // within the dead zone
  EXPECT_TRUE(surface.pointerMove({20, 0}, 1.02));
}

// --- focus -------------------------------------------------------------------

// A control of a page laid out as the game lays it, in canvas units of the
// 1920 x 1080 reference (y upwards), by its middle and size.
struct Control {
  const char* name;
  Rect rect;
};

// Turns a middle measured from the top into a lower-left corner with y upwards: back, at (1792,
// 127) and 110 by 110, gets x = 1792 - 55 = 1737 and y = 1080 - 127 - 55 = 898.
Control control(const char* name, float middleX, float middleYFromTop, float width, float height) {
  return {name, {middleX - width / 2, 1080 - middleYFromTop - height / 2, width, height}};
}

// The settings: a column of switches on the left; the languages, reset and
// comfort on the right; the back arrow in the top corner.
const std::vector<Control> kSettings = {
    control("back", 1792, 127, 110, 110),         control("music", 788, 423, 140, 70),
    control("effects", 788, 541, 140, 70),        control("ambience", 788, 661, 140, 70),
    control("full_screen", 788, 781, 140, 70),    control("reminders", 788, 901, 140, 70),
    control("english", 1128, 558, 330, 90),       control("francais", 1508, 558, 330, 90),
    control("reset", 1320, 708, 710, 90),         control("comfort", 1320, 835, 710, 90),
};
// The comfort page: three switches on the left; the text sizes and the keys
// on the right.
const std::vector<Control> kComfort = {
    control("back", 1792, 127, 110, 110),         control("reduce_motion", 788, 432, 140, 70),
    control("tap_to_hold", 788, 562, 140, 70),    control("rumble", 788, 693, 140, 70),
    control("size_100", 1065, 543, 210, 90),      control("size_125", 1320, 543, 210, 90),
    control("size_150", 1572, 543, 210, 90),      control("hold_key", 1130, 843, 330, 90),
    control("pause_key", 1509, 843, 330, 90),
};
// The menu: the gear in the top corner, the card's play pill, and the
// carousel's three pills under it.
const std::vector<Control> kMenu = {
    control("gear", 1792, 127, 110, 110),         control("play", 710, 750, 500, 120),
    control("timed_pill", 462, 960, 300, 80),     control("pack_pill", 750, 960, 220, 80),
    control("tutorial_pill", 998, 960, 220, 80),
};

// One move on one page. The page is a pointer to a vector at namespace scope, which lives as long
// as the tests; expected repeats from where the focus has to stay.
struct FocusCase {
  const char* name;
  const std::vector<Control>* page;
  const char* from;
  engine::FocusMove move;
  const char* expected;
};

std::vector<Rect> rectsOf(const std::vector<Control>& page) {
  std::vector<Rect> rects;
  for (const Control& each : page) rects.push_back(each.rect);
  return rects;
}

std::size_t indexOf(const std::vector<Control>& page, std::string_view name) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].name == name) return i;
  }
  // A misspelt name marks the test failed yet lets it run on from control 0; the fatal ASSERT
  // macros cannot be used in a function that returns a value.
  ADD_FAILURE() << "no control " << name;
  return 0;
}

class FocusMoves : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusMoves, go_to_the_nearest_control_that_way_or_stay) {
  const FocusCase& c = GetParam();
  const std::optional<std::size_t> to = engine::moveFocus(rectsOf(*c.page), indexOf(*c.page, c.from), c.move);
  // Staying put comes back as the index the move began from, so even the cases that stay hold a
  // value; an empty optional is the answer for a page without controls.
  ASSERT_TRUE(to.has_value());
  EXPECT_STREQ((*c.page)[*to].name, c.expected);
}

using engine::FocusMove;

// Nearness weighs both directions. Down from the gear, play is only 623 units lower (750 - 127)
// against 833 for the tutorial pill, but 1082 to the left against 794, and the pill wins. Left
// from reset, 708 from the top, ambience at 661 is 47 off its level and full_screen at 781 is 73
// off, so ambience wins. Each case's name becomes part of its test's name, so names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, FocusMoves,
    ::testing::Values(
        FocusCase{"settings_right_from_music_to_the_language_beside_it", &kSettings, "music", FocusMove::Right,
                  "english"},
        FocusCase{"settings_right_from_english_to_francais", &kSettings, "english", FocusMove::Right, "francais"},
        FocusCase{"settings_right_from_francais_to_the_back_arrow_the_only_control_further_right", &kSettings,
                  "francais", FocusMove::Right, "back"},
        FocusCase{"settings_left_from_english_to_the_switch_level_with_it", &kSettings, "english", FocusMove::Left,
                  "effects"},
        FocusCase{"settings_down_the_switches", &kSettings, "effects", FocusMove::Down, "ambience"},
        FocusCase{"settings_down_from_the_last_switch_stays", &kSettings, "reminders", FocusMove::Down, "reminders"},
        FocusCase{"settings_right_from_reminders_to_comfort_on_its_level", &kSettings, "reminders",
                  FocusMove::Right, "comfort"},
        FocusCase{"settings_down_from_english_to_reset", &kSettings, "english", FocusMove::Down, "reset"},
        FocusCase{"settings_left_from_reset_to_the_switch_on_its_level", &kSettings, "reset", FocusMove::Left,
                  "ambience"},
        FocusCase{"settings_up_from_francais_to_the_back_arrow", &kSettings, "francais", FocusMove::Up, "back"},
        FocusCase{"comfort_right_from_tap_to_hold_to_the_first_size", &kComfort, "tap_to_hold", FocusMove::Right,
                  "size_100"},
        FocusCase{"comfort_right_along_the_sizes", &kComfort, "size_100", FocusMove::Right, "size_125"},
        FocusCase{"comfort_down_from_a_size_to_the_key_below_it", &kComfort, "size_100", FocusMove::Down,
                  "hold_key"},
        FocusCase{"comfort_left_from_the_hold_key_to_the_rumble_switch", &kComfort, "hold_key", FocusMove::Left,
                  "rumble"},
        FocusCase{"comfort_up_from_the_pause_key_to_the_size_above_it", &kComfort, "pause_key", FocusMove::Up,
                  "size_150"},
        FocusCase{"menu_right_from_the_gear_stays_for_nothing_is_right_of_it", &kMenu, "gear", FocusMove::Right,
                  "gear"},
        FocusCase{"menu_left_along_the_pills", &kMenu, "tutorial_pill", FocusMove::Left, "pack_pill"},
        FocusCase{"menu_right_from_the_last_pill_to_the_gear_the_only_control_further_right", &kMenu,
                  "tutorial_pill", FocusMove::Right, "gear"},
        FocusCase{"menu_up_from_a_pill_to_play", &kMenu, "pack_pill", FocusMove::Up, "play"},
        FocusCase{"menu_down_from_play_to_the_pill_under_it", &kMenu, "play", FocusMove::Down, "pack_pill"},
        FocusCase{"menu_up_from_play_to_the_gear_the_only_control_above", &kMenu, "play", FocusMove::Up, "gear"},
        FocusCase{"menu_up_from_a_pill_to_play_level_with_it_before_the_gear", &kMenu, "tutorial_pill",
                  FocusMove::Up, "play"},
        FocusCase{"menu_left_from_the_gear_to_play", &kMenu, "gear", FocusMove::Left, "play"},
        FocusCase{"menu_down_from_the_gear_to_the_pill_nearest_the_corner", &kMenu, "gear", FocusMove::Down,
                  "tutorial_pill"},
        FocusCase{"tab_steps_in_reading_order", &kMenu, "gear", FocusMove::Next, "play"},
        FocusCase{"tab_wraps_from_the_last_to_the_first", &kMenu, "tutorial_pill", FocusMove::Next, "gear"},
        FocusCase{"shift_tab_wraps_from_the_first_to_the_last", &kMenu, "gear", FocusMove::Previous,
                  "tutorial_pill"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two rows: three buttons on top (0, 1, 2 from the left, given out of order
// as 1, 0, 2), two below (3 and 4).
const std::vector<Rect> kRows = {{400, 600, 200, 100}, {100, 610, 200, 100}, {700, 590, 200, 100},
                                 {150, 200, 300, 140}, {600, 200, 300, 140}};

TEST(FocusOrder, reads_rows_from_the_top_and_each_row_from_the_left) {
  // The answer lists indices into the input: 1 comes first because the leftmost rectangle of the
  // top row, at x = 100, was given second.
  EXPECT_EQ(engine::readingOrder(kRows), (std::vector<std::size_t>{1, 0, 2, 3, 4}));
  // With no controls even staying has no index to name, so the answer is empty.
  EXPECT_EQ(engine::moveFocus({}, 0, engine::FocusMove::Right), std::nullopt);
}

TEST_F(Widgets, the_first_arrow_shows_the_focus_and_enter_presses_the_focused_button) {
  Button& home = button("Home", 100, 100);
  Button& resume = button("Resume", 400, 100);
  int resumed = 0, homes = 0;
  resume.onClick().add(counter(resumed));
  home.onClick().add(counter(homes));
  key(Key::Return);  // no default and no focus shown: Enter presses nothing
  EXPECT_EQ(resumed + homes, 0);
  resume.setDefaultFocus(true);
  key(Key::Down);
  EXPECT_TRUE(interfaceInput.isFocusShown());
  EXPECT_EQ(interfaceInput.focused(), &resume);
  EXPECT_EQ(resume.state(), SelectableState::Hovered);
  key(Key::Right);  // nothing to the right: the focus stays
  EXPECT_EQ(interfaceInput.focused(), &resume);
  key(Key::Left);
  EXPECT_EQ(interfaceInput.focused(), &home);
  key(Key::Return);
  EXPECT_EQ(homes, 1);

  home.gameObject().setActive(false);  // its page closed: the focus moves on
  frame();
  EXPECT_EQ(interfaceInput.focused(), &resume);
  input.press(screen(1500, 900));  // the pointer hides the focus
  frame();
  EXPECT_FALSE(interfaceInput.isFocusShown());
}

TEST_F(Widgets, a_page_that_comes_with_a_default_button_shows_the_focus_there_and_enter_presses_it) {
  engine::GameObject& page = element("Page", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  page.setActive(false);
  Button& home = button("Home", 100, 100, &page);
  Button& next = button("Next", 400, 100, &page);
  next.setDefaultFocus(true);
  int nexts = 0;
  next.onClick().add(counter(nexts));
  frame();
  EXPECT_FALSE(interfaceInput.isFocusShown());
  page.setActive(true);  // the page opens
  frame();
  EXPECT_TRUE(interfaceInput.isFocusShown());
  EXPECT_EQ(interfaceInput.focused(), &next);
  key(Key::Return);
  EXPECT_EQ(nexts, 1);

  key(Key::Left);  // an arrow moves on; the default, still there, does not pull it back
  frame();
  EXPECT_EQ(interfaceInput.focused(), &home);
  // Hiding the focus first makes sure that the focus seen at the end comes from the page opening
  // again and was not left over.
  input.press(screen(1500, 900));
  frame();
  input.release();
  frame();
  page.setActive(false);  // it closes and comes again: the focus shows on its default once more
  // A frame with the page closed lets the interface notice that it went away before it returns.
  frame();
  page.setActive(true);
  frame();
  EXPECT_TRUE(interfaceInput.isFocusShown());
  EXPECT_EQ(interfaceInput.focused(), &next);
}

TEST_F(Widgets, a_button_the_arrows_may_not_reach_never_takes_the_focus_and_enter_stays_the_wolfs) {
  Button& pause = button("Pause", 1800, 1000);
  pause.setFocusable(false);
  int pauses = 0;
  pause.onClick().add(counter(pauses));
  key(Key::Down);
  EXPECT_FALSE(interfaceInput.isFocusShown());
  // The key is held down here, not tapped with key(), because isPressed is read while Enter is
  // down.
  input.setKeyDown(Key::Return, true);
  frame();
  EXPECT_EQ(pauses, 0);
  EXPECT_TRUE(input.isPressed()) << "Enter presses the wolf like the space bar";
  input.setKeyDown(Key::Return, false);
  frame();
}

TEST_F(Widgets, the_space_bar_that_presses_a_focused_button_never_presses_the_wolf) {
  Button& resume = button("Resume", 400, 100);
  int clicks = 0;
  resume.onClick().add(counter(clicks));
  key(Key::Down);
  input.setKeyDown(Key::Space, true);
  frame();
  // The click comes while the bar is still down, so a focused button acts on the key going down,
  // not on its release.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(input.isPressed());
  EXPECT_FALSE(input.wasPressedThisFrame());
  frame();
  EXPECT_FALSE(input.isPressed());  // held on, it stays the interface's
  input.setKeyDown(Key::Space, false);
  frame();
  // The release is withheld as well; the game sees neither end of a press that the interface took.
  EXPECT_FALSE(input.wasReleasedThisFrame());
  input.setKeyDown(Key::Space, true);  // a new press with the focus hidden is the wolf's
  // The focus is hidden after the key goes down but before the frame, which is enough: whose press
  // it is gets settled when the frame runs.
  interfaceInput.hideFocus();
  frame();
  EXPECT_TRUE(input.isPressed());
}

TEST_F(Widgets, escape_and_the_controllers_b_call_the_back_hook) {
  int backs = 0;
  interfaceInput.setBackHandler(counter(backs));
  key(Key::Escape);
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  // No release event follows: the hook answers to the button going down. Escape, over the two
  // frames of key(), must count once for the total to be 2.
  input.handleEvent(b);
  frame();
  EXPECT_EQ(backs, 2);
}

TEST_F(Widgets, a_stick_held_over_repeats_as_a_held_arrow_does) {
  SDL_Event tilt{};
  tilt.type = SDL_CONTROLLERAXISMOTION;
  tilt.caxis.which = 1;
  tilt.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  tilt.caxis.value = 30000;
  // One event is enough, as the stick counts as held over until another axis event arrives. 30000
  // is near the axis's full 32767.
  input.handleEvent(tilt);
  int moves = 0;
  for (int i = 0; i < 60; ++i) {  // a second
    frame();
    moves += input.wasNavigated(engine::Navigation::Right) ? 1 : 0;
  }
  // Once at once, again after 0.4 s, then about every 0.14 s.
  EXPECT_GE(moves, 4);
  // By that rhythm the moves fall at 0, 0.4, 0.54, 0.68, 0.82 and 0.96 s, six in the second; the
  // range leaves room for rounding to whole frames.
  EXPECT_LE(moves, 6);
  tilt.caxis.value = 0;
  input.handleEvent(tilt);
  frame();
  EXPECT_FALSE(input.wasAnyNavigation());
}

}  // namespace
