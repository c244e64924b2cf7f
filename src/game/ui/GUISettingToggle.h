#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

// A switch of the settings (on the toggle of its own object): it shows the
// setting as it is, whatever changes it (F11 or the window manager for full
// screen), and a flip changes it.
class GUISettingToggle : public engine::Component {
 public:
  // Each reads and changes the setting of the engine the switch is in.
  struct Definition {
    std::function<bool(engine::Engine&)> Get;
    std::function<void(engine::Engine&, bool)> Set;
  };

  explicit GUISettingToggle(Definition definition) : m_Definition(std::move(definition)) {}

  // The record's sound switches, saved at once.
  static Definition MusicSwitch();
  static Definition EffectsSwitch();
  static Definition AmbientSwitch();
  static Definition FullscreenSwitch();
  static Definition RemindersSwitch();
  // The comfort page's switches, kept on this computer.
  static Definition RumbleSwitch();
  static Definition ReduceMotionSwitch();
  static Definition HoldFreeSwitch();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  Definition m_Definition;
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Listeners<bool>::Id m_Listener = 0;
};

// One choice among a few (a language, an interface size): pressed, the
// choice is made at once and kept; the button stands out while its choice is
// the one in force.
class GUIChoiceBtn : public engine::Component {
 public:
  struct Definition {
    std::function<bool(engine::Engine&)> IsChosen;
    std::function<void(engine::Engine&)> Choose;
  };

  explicit GUIChoiceBtn(Definition definition) : m_Definition(std::move(definition)) {}

  // The game speaks this language.
  static Definition Language(std::string code);
  // The run's interface at this size, in percent.
  static Definition InterfaceSize(int percent);

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }
  void onLateUpdate() override;

 private:
  Definition m_Definition;
  engine::ClickBinding m_Click;
};

// A key of the player's choice for a command: pressed, it asks for a key and
// takes the next one pressed (Escape leaves the binding as it was); it
// shows the bound key's name.
class GUIKeyBindingBtn : public engine::Component {
 public:
  struct Definition {
    std::function<engine::KeyCode(engine::Engine&)> Get;
    std::function<bool(engine::Engine&, engine::KeyCode)> Set;
  };

  explicit GUIKeyBindingBtn(Definition definition) : m_Definition(std::move(definition)) {}

  static Definition HoldKey();
  static Definition PauseKey();
  bool IsWaitingForKey() const { return m_bWaiting; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  void ShowKey();

  Definition m_Definition;
  engine::ClickBinding m_Click;
  bool m_bWaiting = false;
  // The frame the button was pressed: the press's own key is not the one chosen.
  std::uint64_t m_PressedFrame = 0;
};

// On the settings card: opens the comfort page.
class GUIComfortBtn : public engine::Component {
 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }

 private:
  engine::ClickBinding m_Click;
};

}  // namespace game
