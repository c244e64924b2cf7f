#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

// A switch of the settings (on the toggle of its own object): it shows the
// setting as it is, whatever changes it (F11 or the window manager for full
// screen), and a flip changes it.
class GUISettingToggle : public engine::Component {
 public:
  struct Definition {
    std::function<bool()> Get;
    std::function<void(bool)> Set;
  };

  explicit GUISettingToggle(Definition definition) : m_Definition(std::move(definition)) {}

  // The record's sound switches, saved at once.
  static Definition MusicSwitch();
  static Definition EffectsSwitch();
  static Definition AmbientSwitch();
  static Definition FullscreenSwitch();
  static Definition RemindersSwitch();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  Definition m_Definition;
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Listeners<bool>::Id m_Listener = 0;
};

// A button that speaks one language: pressed, the game switches to it at
// once and keeps it; it stands out while its language is the one spoken.
class GUILanguageBtn : public engine::Component {
 public:
  explicit GUILanguageBtn(std::string code) : m_Code(std::move(code)) {}
  const std::string& Code() const { return m_Code; }

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }
  void onLateUpdate() override;

 private:
  std::string m_Code;
  engine::ClickBinding m_Click;
};

}  // namespace game
