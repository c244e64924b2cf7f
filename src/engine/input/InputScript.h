#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Input written down ahead, one event a line, replayed in a headless run as
// a player's hand would give it:
//   # a comment
//   1.5 down 960 700     press at a point
//   1.6 move 990 700     move (pressed: a drag; else the mouse hovers)
//   1.7 up 990 700       lift there
//   3 key Down           press and release a key (Space, Return or Enter,
//                        Escape, Up, Down, Left, Right, Tab, R, P, H, F11,
//                        F12)
//   4 pad A down         a game controller's button (A, B, X, Y, Back, Start,
//   4.5 pad A up         DpadUp, DpadDown, DpadLeft, DpadRight, ...)
//   5 pad LeftX 0.8      one of its axes, in [-1, 1] (LeftX, LeftY, RightX, ...)
//   0 pad connect PlayStation   plug in a controller labelled so (Xbox,
//   9 pad disconnect            PlayStation, Nintendo); the first pad line
//                               plugs in an Xbox-style one if none is
// The controller is a software device plugged into the platform, so its
// events take the way a real controller's take.
// Times are seconds of the run, in order; points are on the screen as if it
// were 1920 x 1080 (x to the right, y downwards), scaled to the real one.
class InputScript {
 public:
  enum class Action { Down, Up, Move, Key, PadButton, PadAxis, PadConnect, PadDisconnect };
  struct Event {
    double time = 0;
    Action action = Action::Down;
    Vector2 point;  // on the 1920 x 1080 screen
    Key key = Key::Space;
    PadButton padButton = PadButton::A;
    bool bPadButtonDown = false;
    PadAxis padAxis = PadAxis::LeftX;
    float padAxisValue = 0;
    PadStyle padStyle = PadStyle::Xbox;
  };

  static constexpr Vector2 kScriptScreen{1920, 1080};

  // The script in a text; none, with `error` naming the line and what is
  // wrong with it, when a line is not an event.
  static std::optional<InputScript> parse(std::string_view text, std::string& error);
  // A script far longer than any played by hand or by a test is refused.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
  static std::optional<InputScript> load(const std::string& file, std::string& error);

  const std::vector<Event>& events() const { return m_Events; }
  // Whether the script plays a game controller (the run must listen to controllers).
  bool drivesController() const;

  // Gives the input every event due by `time` (seconds), on a screen of the
  // given size; a key pressed in one call is released in the next.
  void playUntil(double time, InputSystem& input, Vector2 screenSize);

 private:
  std::vector<Event> m_Events;
  std::size_t m_Next = 0;
  void playPad(const Event& event, InputSystem& input);

  std::vector<Key> m_KeysToRelease;
  bool m_bPressed = false;
  // Plugged in by the script's first controller line (shared: it is made
  // only where the script is played, and reading a script needs none).
  std::shared_ptr<class VirtualPad> m_Pad;
};

}  // namespace engine
