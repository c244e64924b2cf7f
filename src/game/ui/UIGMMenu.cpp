#include "game/ui/UIGMMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/LocalizedLabel.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"

namespace game {

UIGMMenu::UIGMMenu(Definition definition) : m_Definition(std::move(definition)) {}

void UIGMMenu::onCreate() {
  UITransitionManager::onCreate();
  s_Instance = this;
  m_MenuPage = getComponent<UIPageElement>();
}

void UIGMMenu::onDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
  if (engine::InterfaceInput* input = engine::InterfaceInput::current()) input->setBackHandler({});
}

void UIGMMenu::onStart() {
  m_StateMain = {.OnStart = [this](auto*) { OnMainStart(); }, .OnUpdate = {}, .OnEnd = [this](auto*) { m_SettingClick.unbind(); }};
  m_StateSetting = {.OnStart = [this](auto*) { OnSettingStart(); },
                    .OnUpdate = {},
                    .OnEnd = [this](auto*) { m_SettingClick.unbind(); }};
  engine::LocalizedLabel* goals = m_Definition.TextGoals ? m_Definition.TextGoals->gameObject().getComponent<engine::LocalizedLabel>() : nullptr;
  if (goals) goals->setHook([this](std::string_view, std::string& text) { OnLocalizationChangedForGoals(text); });
  RefreshRecordTexts();
  if (engine::InterfaceInput* input = engine::InterfaceInput::current()) input->setBackHandler([this] { OnBack(); });
}

void UIGMMenu::RefreshRecordTexts() {
  if (engine::Label* score = m_Definition.TextScore.get()) score->setText(std::to_string(ScoreManager::GetPlayerBestScore()));
  engine::LocalizedLabel* goals = m_Definition.TextGoals ? m_Definition.TextGoals->gameObject().getComponent<engine::LocalizedLabel>() : nullptr;
  if (goals) goals->refresh();
}

void UIGMMenu::onUpdate() {
  UITransitionManager::onUpdate();
  if (const engine::InputSystem* input = engine::InputSystem::current(); input && input->wasKeyPressed(engine::Key::H)) {
    if (engine::Canvas* canvas = engine::Canvas::of(gameObject())) {
      canvas->setEnabled(!canvas->enabled());
      engine::setCursorVisible(canvas->enabled());
    }
  }
  m_FSM.Update();
}

void UIGMMenu::OnEndOnTransition() { m_FSM.PushState(m_StateMain, true); }

void UIGMMenu::OnClickSetting() { m_FSM.ReplaceState(m_StateSetting); }

void UIGMMenu::OnClickMain() { m_FSM.ReplaceState(m_StateMain); }

void UIGMMenu::OnBack() {
  if (IsInSetting()) OnClickMain();
}

void UIGMMenu::OnLocalizationChangedForGoals(std::string& translation) const {
  if (const GameAchievementManager* goals = GameAchievementManager::Instance()) {
    translation = goals->GetCurrentAchievementsStrFull();
  }
}

void UIGMMenu::ShowPage(const char* pageState) {
  if (UIPageElement* page = m_MenuPage.get()) page->PageState(pageState);
}

void UIGMMenu::OnMainStart() {
  m_SettingClick.bind(m_Definition.BtnSetting.get(), [this] { OnClickSetting(); });
  ShowPage(kPageMain);
  UpdateTransition(kStateMain, kSwitchSeconds, 0, kSwitchSeconds, 0);
}

void UIGMMenu::OnSettingStart() {
  m_SettingClick.bind(m_Definition.BtnSetting.get(), [this] { OnClickMain(); });
  ShowPage(kPageSettings);
  UpdateTransition(kStateSetting, kSwitchSeconds, 0, kSwitchSeconds, 0);
}

}  // namespace game
