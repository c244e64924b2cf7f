#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/InputSystem.h"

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
// The names are made again only when the player picks up another device or
// binds another key, never in a frame where neither changed. Lives for the
// whole application, provided to its world.
class InputNames : public engine::Component {
 public:
  static constexpr const char* kPlaceholders[] = {"Hold", "Tap", "Pause", "Restart", "Hide"};

  // The term a placeholder shows for a device ("Input/Hold_Mouse",
  // "Input/Pause_PlayStation"); the device is a name of the input's own:
  // "Touch", "Mouse", "Keyboard", or a pad style ("Xbox", "PlayStation", "Nintendo").
  static std::string TermOf(const std::string& placeholder, const std::string& device);
  // The device the texts name now, as TermOf takes it.
  std::string CurrentDevice() const;

  // The player bound another key: the world's texts name it at once.
  static void BindingsChanged(const engine::World& world);

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override { Refresh(); }
  void onUpdate() override;

 private:
  // What the player used last, as the input tells it (nothing without an input).
  struct Device {
    engine::InputDevice used;
    engine::PadStyle padStyle;
    bool operator==(const Device&) const = default;
  };
  std::optional<Device> DeviceUsed() const;
  void Refresh();

  // The device the texts name now.
  std::optional<Device> m_Shown;
};

}  // namespace game
