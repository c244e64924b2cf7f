#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/brio/ai/brio_SimpleFSM.h"
#include "game/online/SocialSignIn.h"
#include "game/ui/UILeaderboardPage.h"
#include "game/ui/UISignInPage.h"
#include "game/ui/pages/UIPageElement.h"
#include "game/ui/pages/UITransitionManager.h"

namespace game {

// The menu's screens: the main one (the carousel of runs, the best score and
// the rank of the day, the goals), the settings, which the gear button opens
// and closes again, the comfort page the settings open (the gear, Escape and
// B go back to the settings from it), and the pack's pages (the name of a new
// player, today's pack), which Escape and B leave for the main one. Nothing
// shows until the menu's run has started.
class UIGMMenu : public UITransitionManager {
 public:
  struct Definition {
    engine::Ref<engine::Button> BtnSetting;
    // The best score's line: it shows its term with the best score after it.
    engine::Ref<engine::Label> TextScore;
    // The goals' label: it shows the goals in full in the current language.
    engine::Ref<engine::Label> TextGoals;
    // The pack's pages: the name a new player picks, and today's pack.
    engine::Ref<UISignInPage> SignInPage;
    engine::Ref<UILeaderboardPage> LeaderboardPage;
  };

  static constexpr const char* kStateMain = "Main";
  static constexpr const char* kStateSetting = "Setting";
  static constexpr const char* kStateSignIn = "SignIn";
  static constexpr const char* kStateLeaderboard = "Leaderboard";
  static constexpr const char* kPageMain = "Main";
  static constexpr const char* kPageSettings = "Settings";
  static constexpr const char* kStateComfort = "Comfort";
  static constexpr const char* kPageComfort = "Comfort";
  static constexpr const char* kPageSignIn = "SignIn";
  static constexpr const char* kPageLeaderboard = "Leaderboard";
  static constexpr float kSwitchSeconds = 0.3f;

  explicit UIGMMenu(Definition definition);

  static UIGMMenu* Singleton(const engine::World& world) { return world.service<UIGMMenu>(); }

  // The menu's run has started: the main screen comes.
  void OnEndOnTransition();
  void OnClickSetting();
  void OnClickMain();
  void OnClickComfort();
  // The page where a player new to the pack picks their name; callback
  // hears whether they signed in.
  void OpenSignInPage(SocialSignIn::DelLoginCallback callback);
  void OpenLeaderboardPage();
  // The goals' label is about to be translated: it shows the goals in full.
  void OnLocalizationChangedForGoals(std::string& translation) const;

  // The best score and the goals as the record now has them (after a reset).
  void RefreshRecordTexts();
  // The best score's line: its label, then the number, larger.
  static std::string BestScoreLine(const std::string& label, int bestScore);

  bool IsInMain() const { return m_FSM.GetCurrentState() == &m_StateMain; }
  bool IsInSetting() const { return m_FSM.GetCurrentState() == &m_StateSetting; }
  bool IsInComfort() const { return m_FSM.GetCurrentState() == &m_StateComfort; }
  bool IsInSignIn() const { return m_FSM.GetCurrentState() == &m_StateSignIn; }
  bool IsInLeaderboard() const { return m_FSM.GetCurrentState() == &m_StateLeaderboard; }

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void OnMainStart();
  void OnSettingStart();
  void OnComfortStart();
  // A page of its own over the menu, left by its buttons or going back.
  void OnPackPageStart(const char* state, const char* page);
  void ShowPage(const char* pageState);
  void OnBack();


  Definition m_Definition;
  engine::Ref<UIPageElement> m_MenuPage;
  engine::ClickBinding m_SettingClick;
  Brio::AI::brio_SimpleFSM m_FSM;
  Brio::AI::brio_SimpleFSM::State m_StateMain;
  Brio::AI::brio_SimpleFSM::State m_StateSetting;
  Brio::AI::brio_SimpleFSM::State m_StateComfort;
  Brio::AI::brio_SimpleFSM::State m_StateSignIn;
  Brio::AI::brio_SimpleFSM::State m_StateLeaderboard;
};

}  // namespace game
