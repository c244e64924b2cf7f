#pragma once

#include "engine/input/InputSystem.h"

namespace game {

// What the player presses for each of the game's commands, with the keys and
// with a game controller alike: one place to read them, so that every
// screen answers the same buttons.
class PlayerControls {
 public:
  // R, or the controller's Y: play the run again.
  static bool AskedRestart(const engine::InputSystem& input);
  // H, or the controller's Back: hide the run's interface, or show it again.
  static bool AskedHideInterface(const engine::InputSystem& input);
  // P (or the key the player chose), or the controller's Start: pause, or resume.
  static bool AskedPause(const engine::InputSystem& input, engine::KeyCode pauseKey);
};

}  // namespace game
