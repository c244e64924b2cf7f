/*
 * Guards a full reset behind two presses. The first press sets m_bUpdating and notes the game
 * time, and onUpdate calls Refresh once the wait runs out. A second press before that clears the
 * flag, resets and shows the done label.
 */
#include "game/ui/GUIResetBtn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/App.h"
#include "game/audio/GameMusic.h"
#include "game/online/GameAchievementManager.h"
#include "game/ui/UIGMMenu.h"

namespace game {

void GUIResetBtn::onEnable() { m_Click.bind(getComponent<engine::Button>(), [this] { OnPress(); }); }

void GUIResetBtn::onStart() {
  m_Label = gameObject().getComponentInChildren<engine::LocalizedLabel>();
  Refresh();
}

void GUIResetBtn::Refresh() {
  ShowTerm(kTermReset);
  m_bUpdating = false;
  m_ConfirmationShownAt = 0;
}

// The empty string is static so that the returned reference stays valid when there is no label.
const std::string& GUIResetBtn::LabelTerm() const {
  static const std::string kNone;
  const engine::LocalizedLabel* label = m_Label.get();
  return label ? label->term() : kNone;
}

void GUIResetBtn::ShowTerm(const char* term) {
  if (engine::LocalizedLabel* label = m_Label.get()) label->setTerm(term);
}

// While the label reads kTermDone a press does nothing; Refresh makes the button ask again.
void GUIResetBtn::OnPress() {
  if (m_bUpdating) {
    m_bUpdating = false;
    ResetEverything();
    ShowTerm(kTermDone);
  } else if (LabelTerm() != kTermDone) {
    m_bUpdating = true;
    m_ConfirmationShownAt = static_cast<float>(engine().time().time());
    ShowTerm(kTermConfirm);
  }
}

void GUIResetBtn::ResetEverything() {
  // The sound switches go back on through the music keeper, so that what is
  // heard follows the new record at once.
  if (GameMusic* music = GameMusic::Instance(world())) music->ApplySwitches(AudioData{});
  // Goals and record texts follow the app's reset, so that they work from the state it leaves.
  if (App* app = App::Singleton(world())) app->Reset();
  if (GameAchievementManager* goals = GameAchievementManager::Instance(world())) goals->LoadLevel(true);
  if (UIGMMenu* menu = UIGMMenu::Singleton(world())) menu->RefreshRecordTexts();
}

void GUIResetBtn::onUpdate() {
  if (!m_bUpdating) return;
  // A first press at 10 s is forgotten on the first update later than 13 s; at exactly 13 s it
  // still stands.
  if (static_cast<float>(engine().time().time()) - m_ConfirmationShownAt > kConfirmationShown) Refresh();
}

}  // namespace game
