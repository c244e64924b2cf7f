/*
 * Stateless checks that join a key press and its controller counterpart with an or, so either
 * device alone gives the command.
 */
#include "game/app/PlayerControls.h"

namespace game {

bool PlayerControls::AskedRestart(const engine::InputSystem& input) {
  return input.wasKeyPressed(engine::Key::R) || input.wasPadButtonPressed(engine::PadButton::Y);
}

bool PlayerControls::AskedHideInterface(const engine::InputSystem& input) {
  return input.wasKeyPressed(engine::Key::H) || input.wasPadButtonPressed(engine::PadButton::Back);
}

// The caller passes the pause key because players can rebind it; R and H are fixed.
bool PlayerControls::AskedPause(const engine::InputSystem& input, engine::KeyCode pauseKey) {
  return input.wasKeyCodePressed(pauseKey) || input.wasNavigated(engine::Navigation::Pause);
}

}  // namespace game
