/*
 * Drives a reset button through idle, confirming and done with one flag, the time of the last
 * press and the label's current term. Presses move it forward, and the update takes it back to
 * idle once presses stop.
 */
#include "game/ui/GUIResetBtn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/App.h"
#include "game/online/GameAchievementManager.h"
#include "game/ui/UIGMMenu.h"

namespace game {

void GUIResetBtn::onEnable() { m_Click.bind(getComponent<engine::Button>(), [this] { OnPress(); }); }

void GUIResetBtn::onStart() {
  // The label must be found before Refresh, which cannot show a term without it.
  m_Label = gameObject().getComponentInChildren<engine::LocalizedLabel>();
  Refresh();
}

void GUIResetBtn::Refresh() {
  ShowTerm(kTermReset);
  m_bUpdating = false;
  m_LastTimeMouseUpAsButton = 0;
}

const std::string& GUIResetBtn::LabelTerm() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string kNone;
  const engine::LocalizedLabel* label = m_Label.get();
  return label ? label->term() : kNone;
}

void GUIResetBtn::ShowTerm(const char* term) {
  if (engine::LocalizedLabel* label = m_Label.get()) label->setTerm(term);
}

void GUIResetBtn::OnPress() {
  const auto now = static_cast<float>(engine().time().time());
  // Presses at 10.0 and 10.2 s erase. One at 10.5 is too late to erase again and leaves the done
  // label alone, but moves the return to idle to just after 13.5.
  if (m_bUpdating && now - m_LastTimeMouseUpAsButton < kConfirmWindow) {
    ResetEverything();
    ShowTerm(kTermDone);
  } else if (LabelTerm() != kTermDone) {
    m_bUpdating = true;
    ShowTerm(kTermConfirm);
  }
  m_LastTimeMouseUpAsButton = now;
}

void GUIResetBtn::ResetEverything() {
  // The app goes first, so the goals and the record texts are refreshed after its reset.
  if (App* app = App::Singleton()) app->Reset();
  if (GameAchievementManager* goals = GameAchievementManager::Instance()) goals->LoadLevel(true);
  if (UIGMMenu* menu = UIGMMenu::Singleton()) menu->RefreshRecordTexts();
}

void GUIResetBtn::onUpdate() {
  if (!m_bUpdating) return;
  if (static_cast<float>(engine().time().time()) - m_LastTimeMouseUpAsButton > kConfirmationShown) Refresh();
}

}  // namespace game
