#pragma once

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

// The button that flips the run the menu's play starts between the timed
// run and the infinite run; its switch picture says which.
class GUIFreeRun : public engine::Component {
 public:
  struct Definition {
    engine::Sprite FreeRunOn{};
    engine::Sprite FreeRunOff{};
    engine::Ref<engine::Image> UISwitch;
  };

  explicit GUIFreeRun(Definition definition) : m_Definition(std::move(definition)) {}

  void OnPress();
  void UpdateSprite();

 protected:
  void onStart() override;

 private:
  Definition m_Definition;
  engine::ClickBinding m_Click;
};

// A toggle (on its own object) that is on exactly while the infinite run is
// the one chosen, and chooses it when switched.
class UIToggleInfiniteMode : public engine::Component {
 public:
  void OnValueChanged(bool bValue);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  void ShowChoice();

  engine::Ref<engine::Toggle> m_Toggle;
  engine::Listeners<bool>::Id m_Listener = 0;
};

}  // namespace game
