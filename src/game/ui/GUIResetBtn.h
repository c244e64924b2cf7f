#pragma once

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedLabel.h"

namespace game {

// Erases all progress, with a confirmation: a press shows the confirmation
// for 3 s, and a second press within 0.25 s of the one before erases
// everything; a later press only keeps the confirmation up. Its label is the
// text below the button's object.
class GUIResetBtn : public engine::Component {
 public:
  static constexpr const char* kTermReset = "Menu/Menu_Reset";
  static constexpr const char* kTermConfirm = "Menu/Menu_ResetComfirm";
  static constexpr const char* kTermDone = "Menu/Menu_Reseted";
  // Game-clock seconds.
  static constexpr float kConfirmWindow = 0.25f;
  static constexpr float kConfirmationShown = 3;

  void OnPress();
  // Back to the idle label, with no press remembered.
  void Refresh();
  bool bConfirming() const { return m_bUpdating; }
  const std::string& LabelTerm() const;

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }
  void onUpdate() override;

 private:
  void ShowTerm(const char* term);
  void ResetEverything();

  engine::Ref<engine::LocalizedLabel> m_Label;
  float m_LastTimeMouseUpAsButton = 0;
  bool m_bUpdating = false;
  engine::ClickBinding m_Click;
};

}  // namespace game
