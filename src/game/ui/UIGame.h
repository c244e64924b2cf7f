#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/ui/UIGameMode.h"
#include "game/ui/pages/UITransition.h"

namespace game {

// The timed run's screens: the goals card at the start, the pause page with
// its "Score" and "Help" tabs, and the end of the run: the territory reached
// and the points with the best score or the new best, the goals before and
// after a level-up with its animation, then the score screen: the run's
// summary (GUIRunSummary) over the Play again pill and the menu button.
class UIGame : public UIGameMode {
 public:
  struct Definition {
    UIGameMode::Definition GameMode;
    engine::Ref<engine::Button> BtnLevelUpNext;
    engine::Ref<UITransition> PanelGoals;
    engine::Ref<engine::Label> TextGoals;
    engine::Ref<engine::Label> TextScore;
    engine::Ref<engine::Label> TextTerritory;
    engine::Ref<engine::Label> TextGameOverLevelUp;
    engine::Ref<engine::Label> TextLevelUpStage1NewLevel;
    engine::Ref<engine::Label> TextGameOverLevelUpStage2;
    engine::Ref<engine::Label> TextGameOverScore;
  };

  static constexpr const char* kStateLevelUpStage1 = "LevelUpStage1";
  static constexpr const char* kStateLevelUpStage2 = "LevelUpStage2";
  static constexpr const char* kStateScore = "Score";
  static constexpr const char* kTabScore = "Score";
  // The end of a run, from StartLevelUp(), on the unscaled clock.
  static constexpr float kWaitBeforeResult = 1.75f;
  static constexpr float kWaitBeforeLevelUpPunch = 0.75f;
  static constexpr float kLevelUpPunchSeconds = 1.5f;
  static constexpr float kGoalsHideAtStart = 0.25f;

  explicit UIGame(Definition definition);

  // The world's timed-run screens, or nullptr.
  static UIGame* Instance(const engine::World& world) { return world.service<UIGame>(); }

  // The run has started: the goals card goes.
  void OnPlayerStartPlaying() { HideGoals(kGoalsHideAtStart); }
  // The run is over: the end-of-run sequence begins.
  void StartLevelUp();
  // Hides the goals card, once in a scene.
  void HideGoals(float duration);
  void OnClickLevelUpNext();

  bool IsLevelingUp() const { return m_FSM.GetCurrentState() == &m_StateLevelUp; }
  bool IsShowingScore() const { return m_FSM.GetCurrentState() == &m_StateScore; }
  // Whether the run that ended moved the goals to the next level.
  bool bLeveledUp() const { return m_bLeveledUp; }

  // The end card's text: the territory, the points, and the best score or
  // the new-best line (a score equal to the best is a new best).
  static std::string GameOverScoreText(const engine::World& world, int territory, int score, int bestScore);

 protected:
  const char* PauseTabName() const override { return kTabScore; }
  void onCreate() override;
  void onDestroy() override;
  void StartUp() override;
  void OnPausedStart() override;
  void OnBack() override;

 private:
  void OnLevelUpStart();
  void OnLevelUpEnd();
  void OnScoreStart();
  void ReportTheRun(int territory);
  engine::Routine LevelUpSequence();
  engine::Routine ShortSequence();


  Brio::AI::brio_SimpleFSM::State m_StateLevelUp;
  Brio::AI::brio_SimpleFSM::State m_StateScore;
  // Its scene's parts (the screens' own are its base's to use).
  Definition m_Definition;
  bool m_bGoalsHidden = false;
  engine::ClickBinding m_LevelUpNextClick;
  engine::TweenId m_LevelUpPunch;
  bool m_bLeveledUp = false;
};

}  // namespace game
