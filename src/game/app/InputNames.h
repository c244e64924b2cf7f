#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Every text names the buttons of what the player plays with now: the
// mouse, the keys, a touch screen, or a game controller in its own labels
// (a glyph of its button, inline). The texts hold placeholders, filled from
// the terms of the device used last, and retranslated as soon as the
// player picks up another one:
//   {Hold}    what is held to dive ("the mouse button", "Space", the A glyph)
//   {Tap}     the tap that starts and goes on ("Click", "Press Space", "Tap")
//   {Pause}   {Restart}   {Hide}   the run's shortcuts (P, R, H; Start, Y, Back)
// and, inside those, {HoldKey} and {PauseKey}: the keys the player chose.
// Lives for the whole application.
class InputNames : public engine::Component {
 public:
  static constexpr const char* kPlaceholders[] = {"Hold", "Tap", "Pause", "Restart", "Hide"};

  // The term a placeholder shows for a device ("Input/Hold_Mouse",
  // "Input/Pause_PlayStation"); the device is a name of the input's own:
  // "Touch", "Mouse", "Keyboard", or a pad style ("Xbox", "PlayStation", "Nintendo").
  static std::string TermOf(const std::string& placeholder, const std::string& device);
  // The device the texts name now, as TermOf takes it.
  std::string CurrentDevice() const;

 protected:
  void onStart() override { Refresh(); }
  void onUpdate() override { Refresh(); }

 private:
  void Refresh();

  // The device and the keys the texts name now.
  std::string m_Shown;
};

}  // namespace game
