#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Input written down ahead, one event a line, replayed in a headless run as
// a player's hand would give it:
//   # a comment
//   1.5 down 960 700     press at a point
//   1.6 move 990 700     move (pressed: a drag; else the mouse hovers)
//   1.7 up 990 700       lift there
//   3 key Down           press and release a key (Space, Return or Enter,
//                        Escape, Up, Down, Left, Right, Tab, R, P, H, F11)
// Times are seconds of the run, in order; points are on the screen as if it
// were 1920 x 1080 (x to the right, y downwards), scaled to the real one.
class InputScript {
 public:
  enum class Action { Down, Up, Move, Key };
  struct Event {
    double time = 0;
    Action action = Action::Down;
    Vector2 point;  // on the 1920 x 1080 screen
    Key key = Key::Space;
  };

  static constexpr Vector2 kScriptScreen{1920, 1080};

  // The script in a text; none, with `error` naming the line and what is
  // wrong with it, when a line is not an event.
  static std::optional<InputScript> parse(std::string_view text, std::string& error);
  static std::optional<InputScript> load(const std::string& file, std::string& error);

  const std::vector<Event>& events() const { return m_Events; }

  // Gives the input every event due by `time` (seconds), on a screen of the
  // given size; a key pressed in one call is released in the next.
  void playUntil(double time, InputSystem& input, Vector2 screenSize);

 private:
  std::vector<Event> m_Events;
  std::size_t m_Next = 0;
  std::vector<Key> m_KeysToRelease;
  bool m_bPressed = false;
};

}  // namespace engine
