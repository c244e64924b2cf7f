/*
 * Switches the menu between its main, settings, comfort, sign-in and leaderboard screens with a
 * state machine whose states are filled in onStart. A click or a back press asks for another
 * state, and that state's start shows its page, starts the matching transition and, on the first
 * three, binds the gear button to where it leads from there. OnEndOnTransition brings the main
 * state, so it has to come after onStart. The best score and goals labels get their words through
 * hooks on their translation.
 */
#include "game/ui/UIGMMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/LocalizedLabel.h"
#include "game/app/PlayerControls.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"

namespace game {
namespace {

// Null both for an unset label and for one whose object has no LocalizedLabel, so callers need a
// single check.
engine::LocalizedLabel* LocalizedOf(const engine::Ref<engine::Label>& label) {
  return label ? label->gameObject().getComponent<engine::LocalizedLabel>() : nullptr;
}

}  // namespace

UIGMMenu::UIGMMenu(Definition definition) : m_Definition(std::move(definition)) {}

void UIGMMenu::onCreate() {
  UITransitionManager::onCreate();
  world().services().provide(*this);
  m_MenuPage = getComponent<UIPageElement>();
}

void UIGMMenu::onDestroy() {
  world().services().withdraw(*this);
  // The handler set in onStart captures this menu, so it must not outlive it.
  if (engine::InterfaceInput* input = world().service<engine::InterfaceInput>()) input->setBackHandler({});
}

void UIGMMenu::onStart() {
  // The states live in members because the IsIn checks compare the current state's address with
  // theirs. Leaving unbinds the gear, so that it does nothing on the sign-in and leaderboard
  // pages, which bind no click of their own to it.
  m_StateMain = {.OnStart = [this](auto*) { OnMainStart(); }, .OnUpdate = {}, .OnEnd = [this](auto*) { m_SettingClick.unbind(); }};
  m_StateSetting = {.OnStart = [this](auto*) { OnSettingStart(); },
                    .OnUpdate = {},
                    .OnEnd = [this](auto*) { m_SettingClick.unbind(); }};
  m_StateComfort = {.OnStart = [this](auto*) { OnComfortStart(); },
                    .OnUpdate = {},
                    .OnEnd = [this](auto*) { m_SettingClick.unbind(); }};
  m_StateSignIn = {.OnStart = [this](auto*) { OnPackPageStart(kStateSignIn, kPageSignIn); },
                   .OnUpdate = {},
                   .OnEnd = [this](auto*) {
                     // Told here rather than by the buttons, so that going back counts as leaving
                     // too.
                     if (UISignInPage* page = m_Definition.SignInPage.get()) page->OnLeft();
                   }};
  m_StateLeaderboard = {.OnStart = [this](auto*) { OnPackPageStart(kStateLeaderboard, kPageLeaderboard); },
                        .OnUpdate = {},
                        .OnEnd = {}};
  if (engine::LocalizedLabel* goals = LocalizedOf(m_Definition.TextGoals)) {
    goals->setHook([this](std::string_view, std::string& text) { OnLocalizationChangedForGoals(text); });
  }
  if (engine::LocalizedLabel* best = LocalizedOf(m_Definition.TextScore)) {
    best->setHook([&world = world()](std::string_view, std::string& text) {
      text = BestScoreLine(text, ScoreManager::GetPlayerBestScore(world));
    });
  }
  // Comes after the hooks are set, so that the refreshed texts pass through them.
  RefreshRecordTexts();
  if (engine::InterfaceInput* input = world().service<engine::InterfaceInput>()) input->setBackHandler([this] { OnBack(); });
}

void UIGMMenu::RefreshRecordTexts() {
  for (const engine::Ref<engine::Label>* label : {&m_Definition.TextScore, &m_Definition.TextGoals}) {
    if (engine::LocalizedLabel* localized = LocalizedOf(*label)) localized->refresh();
  }
}

std::string UIGMMenu::BestScoreLine(const std::string& label, int bestScore) {
  // With Best and 1200 the line reads Best, two spaces, then 1200 at 160% size; the size tag stays
  // open because nothing follows the number.
  return label + "  <size=160%>" + std::to_string(bestScore);
}

void UIGMMenu::onUpdate() {
  UITransitionManager::onUpdate();
  if (const engine::InputSystem* input = world().service<engine::InputSystem>(); input && PlayerControls::AskedHideInterface(*input)) {
    if (engine::Canvas* canvas = engine::Canvas::of(gameObject())) {
      // The cursor follows the canvas, so hiding the interface hides both and asking again brings
      // both back.
      canvas->setEnabled(!canvas->enabled());
      engine::setCursorVisible(canvas->enabled());
    }
  }
  m_FSM.Update();
}

void UIGMMenu::OnEndOnTransition() { m_FSM.PushState(m_StateMain, true); }

void UIGMMenu::OnClickSetting() { m_FSM.ReplaceState(m_StateSetting); }

void UIGMMenu::OnClickMain() { m_FSM.ReplaceState(m_StateMain); }

void UIGMMenu::OnClickComfort() { m_FSM.ReplaceState(m_StateComfort); }

void UIGMMenu::OnBack() {
  // Comfort sits one level below the settings, so going back climbs one step from it; on the main
  // screen nothing happens.
  if (IsInComfort()) {
    OnClickSetting();
  } else if (!IsInMain()) {
    OnClickMain();
  }
}

void UIGMMenu::OpenSignInPage(SocialSignIn::DelLoginCallback callback) {
  UISignInPage* page = m_Definition.SignInPage.get();
  if (!page) {
    // The caller is answered even without a page, and the menu stays in its current state.
    if (callback) callback(false);
    return;
  }
  m_FSM.ReplaceState(m_StateSignIn);
  page->Open(std::move(callback));
}

void UIGMMenu::OpenLeaderboardPage() {
  m_FSM.ReplaceState(m_StateLeaderboard);
  if (UILeaderboardPage* page = m_Definition.LeaderboardPage.get()) page->Open();
}

void UIGMMenu::OnPackPageStart(const char* state, const char* page) {
  ShowPage(page);
  UpdateTransition(state, kSwitchSeconds, 0, kSwitchSeconds, 0);
}

void UIGMMenu::OnLocalizationChangedForGoals(std::string& translation) const {
  if (const GameAchievementManager* goals = GameAchievementManager::Instance(world())) {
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
  // The same gear button closes the settings, so here its click leads to main.
  m_SettingClick.bind(m_Definition.BtnSetting.get(), [this] { OnClickMain(); });
  ShowPage(kPageSettings);
  UpdateTransition(kStateSetting, kSwitchSeconds, 0, kSwitchSeconds, 0);
}

void UIGMMenu::OnComfortStart() {
  m_SettingClick.bind(m_Definition.BtnSetting.get(), [this] { OnClickSetting(); });
  ShowPage(kPageComfort);
  UpdateTransition(kStateComfort, kSwitchSeconds, 0, kSwitchSeconds, 0);
}

}  // namespace game
