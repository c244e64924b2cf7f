#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/flow/GameMode.h"

namespace game {

// Back to the menu, from the pause page or the end of a run (the button on
// its own object).
class GUIPauseMenuBtn : public engine::Component {
 public:
  struct Definition {
    bool bSendAnalytics = true;
  };

  GUIPauseMenuBtn() = default;
  explicit GUIPauseMenuBtn(Definition definition) : m_Definition(definition) {}

  void OnPress();
  static void GoToMenu(const engine::World& world);

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }

 private:
  Definition m_Definition;
  engine::ClickBinding m_Click;
};

// The same run again, from the pause page or the end of a run. A timed run
// levels the goals up first, as the end of a run does.
class GUIPauseRestartBtn : public engine::Component {
 public:
  void OnPress();

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }

 private:
  engine::ClickBinding m_Click;
};

// A play button of the menu (the button on its own object): it chooses its
// kind of run and starts it (the tutorial first while it has not been passed).
class GUIPlayBtn : public engine::Component {
 public:
  explicit GUIPlayBtn(EGameMode mode) : m_Mode(mode) {}
  EGameMode Mode() const { return m_Mode; }
  void OnPress();

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }

 private:
  EGameMode m_Mode;
  engine::ClickBinding m_Click;
};

// The analytics event of a run's button: "Btn_" + the mode's name + "_GameOver" +
// suffix at the end of the run (no values), else "_Pause" + suffix with the
// territory and the time played.
void SendRunButtonEvent(const engine::World& world, const std::string& suffix);

}  // namespace game
