/*
 * Takes a run's screens from the goals card at the start, through the pause, to the end-of-run
 * cards and the score, on top of what UIGameMode does. StartLevelUp enters the level-up state,
 * whose start records the score, writes the texts, reports the run and asks the goals for a new
 * level. The answer picks one of two timed routines, which move the transitions from card to card.
 * The next button, or going back once that button is available, then leads to the score state.
 * StartUp fills both states, so it has to run before StartLevelUp.
 */
#include "game/ui/UIGame.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/app/App.h"
#include "game/audio/SoundFxManager.h"
#include "game/flow/GameModeManager.h"
#include "game/online/GameAchievementManager.h"
#include "game/online/RankFinder.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/ui/UIInfiniteRun.h"

namespace game {
namespace {

// The timings of the end-of-run steps: show, delay before show, hide, delay
// before hide.
struct StepTimings {
  float show, showDelay, hide, hideDelay;
};
constexpr StepTimings kLevelUpStage1{0.5f, 0.25f, 0.25f, 0};
// Stage 2 waits longer to show here, 0.75 s against 0.25 s in the short sequence, where no stage 1
// card comes before it.
constexpr StepTimings kLevelUpStage2AfterLevelUp{0.5f, 0.75f, 0.5f, 0};
constexpr StepTimings kLevelUpStage2{0.5f, 0.25f, 0.25f, 0};
constexpr StepTimings kScore{0.5f, 1, 0.5f, 0.25f};

int PlayerTerritory(const engine::World& world) {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  return pawn ? pawn->Counts().NbLevels : 0;
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.get()) shown->setText(std::move(text));
}

std::string FullGoalsText(const engine::World& world) {
  const GameAchievementManager* goals = GameAchievementManager::Instance(world);
  return goals ? goals->GetCurrentAchievementsStrFull() : std::string();
}

// The goals as the end of the run shows them. A coached run's figures may
// meet goals it could not count: the card says they count from the next run,
// above the empty stars, so that they read as waiting, not as missed.
std::string GoalsAtTheEndText(const engine::World& world) {
  const GameAchievementManager* goals = GameAchievementManager::Instance(world);
  const std::string text = FullGoalsText(world);
  // Without a goals manager the text is empty, and an uncoached run gets the goals alone.
  if (!goals || !goals->bRunCoached()) return text;
  return "<size=80%>" + engine::translate(world, "Run/GoalsFromNextRun") + "\n<size=100%>" + text;
}

}  // namespace

// The base is built before the members, so GameMode is read before the definition is moved from.
UIGame::UIGame(Definition definition) : UIGameMode(definition.GameMode), m_Definition(std::move(definition)) {}

void UIGame::onCreate() {
  UIGameMode::onCreate();
  world().services().provide(*this);
}

void UIGame::onDestroy() {
  UIGameMode::onDestroy();
  // The level label's swell may still be running when the screens go.
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_LevelUpPunch);
  world().services().withdraw(*this);
}

void UIGame::StartUp() {
  m_StateLevelUp = {.OnStart = [this](auto*) { OnLevelUpStart(); },
                    .OnUpdate = {},
                    .OnEnd = [this](auto*) { OnLevelUpEnd(); }};
  m_StateScore = {.OnStart = [this](auto*) { OnScoreStart(); }, .OnUpdate = {}, .OnEnd = {}};
  UIGameMode::StartUp();
  if (const GameAchievementManager* goals = GameAchievementManager::Instance(world())) {
    SetText(m_Definition.TextGoals, goals->GetCurrentAchievementsBulletPointStr());
  }
  // The coached first run has its own welcome.
  if (App::IsInGameTutoPending(world())) HideGoals(0);
}

void UIGame::HideGoals(float duration) {
  UITransition* panel = m_Definition.PanelGoals.get();
  // The card is hidden once: a pending coached run does it at the start, otherwise the first pause
  // does, and later pauses leave it alone.
  if (m_bGoalsHidden || !panel) return;
  m_bGoalsHidden = true;
  panel->Duration(duration);
  panel->Hide();
}

void UIGame::OnPausedStart() {
  HideGoals(kPlayPauseHide);
  UIGameMode::OnPausedStart();
  SetText(m_Definition.TextScore, FullGoalsText(world()));
  SetText(m_Definition.TextTerritory, UIInfiniteRun::TerritoryText(world()));
}

void UIGame::OnBack() {
  if (IsLevelingUp()) {
    // Escape skips to the score once the next button is there to press.
    const engine::Button* next = m_Definition.BtnLevelUpNext.get();
    // Until then the press is swallowed here and does not reach the base's own handling.
    if (next && next->isAvailable()) OnClickLevelUpNext();
    return;
  }
  UIGameMode::OnBack();
}

void UIGame::StartLevelUp() { m_FSM.ReplaceState(m_StateLevelUp); }

void UIGame::OnClickLevelUpNext() {
  // A press outside the level-up state is ignored, so a repeated one cannot start the score again.
  if (IsLevelingUp()) m_FSM.ReplaceState(m_StateScore);
}

std::string UIGame::GameOverScoreText(const engine::World& world, int territory, int score, int bestScore) {
  std::string text = "<line-height=125%><size=150%>" + engine::translate(world, "Run/Territory") + " " +
                     std::to_string(territory) + "\n<size=125%><sprite name=\"UI_Star\"> " + std::to_string(score) +
                     " " + engine::translate(world, "Run/Points") + "\n<size=100%>";
  // The best score passed in by OnLevelUpStart already counts this run, so a record arrives as
  // equal: 90 against 120 adds the standing best, while 130 against 130 reads as a new best, as
  // does a tie.
  if (score < bestScore) return text + engine::translate(world, "Run/BestScore") + ": " + std::to_string(bestScore);
  return text + engine::translate(world, "Run/NewBestScore");
}

void UIGame::OnLevelUpStart() {
  m_LevelUpNextClick.bind(m_Definition.BtnLevelUpNext.get(), [this] { OnClickLevelUpNext(); });
  const int territory = PlayerTerritory(world());
  const ScoreManager* score = ScoreManager::Singleton(world());
  const int lastScore = score ? score->LastScore() : 0;
  // Recorded before the text below reads the best score, so that the figure compared includes this
  // run.
  ScoreManager::AddScoreToPlayerBestScore(world(), lastScore);
  SetText(m_Definition.TextGameOverScore, GameOverScoreText(world(), territory, lastScore, ScoreManager::GetPlayerBestScore(world())));
  // Taken before LevelUp, so this card lists the goals as the run left them; the stage 2 text, set
  // after it, shows those that hold then.
  SetText(m_Definition.TextGameOverLevelUp, GoalsAtTheEndText(world()));
  ReportTheRun(territory);
  GameAchievementManager* goals = GameAchievementManager::Instance(world());
  m_bLeveledUp = goals && goals->LevelUp(-1);
  SetText(m_Definition.TextGameOverLevelUpStage2, GoalsAtTheEndText(world()));
  if (goals) SetText(m_Definition.TextLevelUpStage1NewLevel, engine::translate(world(), "Misc/Level") + " " + std::to_string(goals->GetLevel()));
  startRoutine(m_bLeveledUp ? LevelUpSequence() : ShortSequence());
}

// The leaderboard and the analytics hear of the run.
void UIGame::ReportTheRun(int territory) {
  if (const ScoreManager* score = ScoreManager::Singleton(world())) {
    // The callback captures the world and not this object, so it does not need these screens when
    // the answer comes.
    score->ReportScore([&world = world()](bool bSuccess) {
      engine::Log::info(std::string("Score reported: ") + (bSuccess ? "True" : "False"));
      // The rank on the score screen counts this run.
      if (bSuccess) RankFinder::LoadScoresEverywhere(world);
    });
  }
  const GameMode* mode = GameModeManager::Current(world());
  engine::Analytics* analytics = world().service<engine::Analytics>();
  if (!mode || !analytics) return;
  analytics->customEvent("On_" + mode->GetModeName() + "_GameOver",
                         {{"Level", "Level_" + std::to_string(territory)}, {"Time", mode->TotalGameTime()}});
}

engine::Routine UIGame::LevelUpSequence() {
  // The waits run on unscaled time, so a slowed or stopped game clock does not hold the cards
  // back.
  co_await engine::WaitForUnscaledSeconds{kWaitBeforeResult};
  UpdateTransition(kStateLevelUpStage1, kLevelUpStage1.show, kLevelUpStage1.showDelay, kLevelUpStage1.hide,
                   kLevelUpStage1.hideDelay);
  co_await engine::WaitForUnscaledSeconds{kWaitBeforeLevelUpPunch};
  if (SoundFxManager* effects = SoundFxManager::Singleton(world())) effects->PlayLevelUpFx();
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (engine::Label* newLevel = m_Definition.TextLevelUpStage1NewLevel.get(); tweens && newLevel) {
    m_LevelUpPunch = engine::punchScale(*tweens, newLevel->gameObject(), {1, 1, 1},
                                        {.duration = kLevelUpPunchSeconds,
                                         .clock = engine::TweenClock::Unscaled,
                                         .target = &newLevel->gameObject()});
  }
  // Stage 2 waits out the whole swell, and just as long when there is no label to swell, so the
  // pace stays the same.
  co_await engine::WaitForUnscaledSeconds{kLevelUpPunchSeconds};
  const StepTimings& t = kLevelUpStage2AfterLevelUp;
  UpdateTransition(kStateLevelUpStage2, t.show, t.showDelay, t.hide, t.hideDelay);
}

engine::Routine UIGame::ShortSequence() {
  co_await engine::WaitForUnscaledSeconds{kWaitBeforeResult};
  // With no new level, stage 1 and its sound are left out.
  const StepTimings& t = kLevelUpStage2;
  UpdateTransition(kStateLevelUpStage2, t.show, t.showDelay, t.hide, t.hideDelay);
}

// Leaving the state is enough to silence the next button; the state's start binds it anew.
void UIGame::OnLevelUpEnd() { m_LevelUpNextClick.unbind(); }

void UIGame::OnScoreStart() { UpdateTransition(kStateScore, kScore.show, kScore.showDelay, kScore.hide, kScore.hideDelay); }

}  // namespace game
