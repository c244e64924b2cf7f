#pragma once

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedLabel.h"

namespace game {

// Erases all progress, with a confirmation: a press turns the label into
// "Tap again to reset" for 3 s, and a second press while it shows erases
// everything; after that the label goes back and a press asks again. Its
// label is the text below the button's object.
class GUIResetBtn : public engine::Component {
 public:
  static constexpr const char* kTermReset = "Menu/Menu_Reset";
  static constexpr const char* kTermConfirm = "Menu/Menu_ResetComfirm";
  static constexpr const char* kTermDone = "Menu/Menu_Reseted";
  // How long the confirmation waits for the second press, in game-clock seconds.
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
  float m_ConfirmationShownAt = 0;
  bool m_bUpdating = false;
  engine::ClickBinding m_Click;
};

}  // namespace game
