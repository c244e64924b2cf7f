/*
 * Keeps two views of the objectives in step: the map of objects, rebuilt from the table by
 * LoadLevel, and the stored list of active ones inside App's data. A moment of the run goes from
 * OnRunMoment through Unlock to the objective, and a newly done one is marked in the stored list
 * and saved. Finishing a level does not change the active list by itself; that waits for the next
 * LevelUp call. Level and score multiplier are not stored but worked out from the first active
 * objective's number.
 */
#include "game/online/GameAchievementManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/Localization.h"
#include "game/app/App.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"

namespace game {
namespace {

using E = EGameAchievement;

// Objectives 0 to 29 make the levels; the level-up entry after them only
// exists online.
constexpr int kNbLevelAchievements = GameAchievementNumber(E::LevelUp);

// A level's objectives from the number of its first: level L starts at 3L - 3.
constexpr int FirstNumberOfLevel(int level) { return 3 * level - 3; }

}  // namespace

// Points into App's own data, so writing through it changes the record that App saves.
game::AchievementData* GameAchievementManager::AchievementData() const {
  App* app = App::Singleton(world());
  return app ? &app->Data().Achievement : nullptr;
}

std::vector<ActiveAchievementData>* GameAchievementManager::ActiveAchievements() const {
  game::AchievementData* data = AchievementData();
  return data ? &data->ActiveAchievements : nullptr;
}

void GameAchievementManager::onCreate() {
  world().services().provide(*this);
  LoadLevel(false);
}

void GameAchievementManager::onDestroy() {
  world().services().withdraw(*this);
}

// Clearing the map destroys the objects, so pointers obtained earlier from Find or
// GetActiveGameAchievement must not be used after a LoadLevel.
void GameAchievementManager::SetAchievements() {
  m_AchievementList.clear();
  for (const ObjectiveRow& row : ObjectiveTable()) m_AchievementList.emplace(row.Id, GameAchievement(row, world()));
  // Always there to be earned online, whatever the level.
  FindMutable(E::LevelUp)->Reveal();
}

// The objects are rebuilt first because both paths below reveal objectives, and that needs fresh,
// hidden ones. Without application data only the level-up entry ends up revealed. A restore that
// returns false falls through to the first level.
void GameAchievementManager::LoadLevel(bool bReset) {
  SetAchievements();
  game::AchievementData* data = AchievementData();
  if (!data) {
    engine::Log::error("[Achievement] No application data: no objective is active");
    return;
  }
  if (!bReset && RestoreStoredLevel(*data)) return;
  ResetToFirstLevel(data->ActiveAchievements);
}

bool GameAchievementManager::RestoreStoredLevel(game::AchievementData& data) {
  // A player with no goals stored yet (the first launches) simply starts at
  // the first level: nothing went wrong.
  if (data.Version == 0 && data.ActiveAchievements.empty()) {
    data.Version = s_Version;
    ActivateFrom(data.ActiveAchievements, FirstNumberOfLevel(1));
    LevelUp(-1);
    return true;
  }
  if (data.Version != s_Version) {
    // Stamped before giving up, so that the first level set up by the caller belongs to a record
    // of the current version.
    data.Version = s_Version;
    engine::Log::info("[Achievement] Wrong data version");
    return false;
  }
  // Anything but one level's three, in order, would set the level (and the
  // score multiplier with it) from a number no level has.
  if (!data.HoldsOneLevel()) {
    engine::Log::info("[Achievement] Can't find saved achievements");
    return false;
  }
  for (const ActiveAchievementData& entry : data.ActiveAchievements) {
    GameAchievement* achievement = FindMutable(entry.Achievement);
    if (!achievement) continue;
    // Has to come before Unlock, which ignores an objective that is still hidden.
    achievement->Reveal();
    // Done in an earlier session: no prompt, no analytics event again.
    if (entry.bUnlocked) achievement->Unlock(true, false);
  }
  // Moves on at once if all three were already done when the record was stored; otherwise it
  // changes nothing. It must follow the loop, as it clears the list being walked there.
  LevelUp(-1);
  return true;
}

void GameAchievementManager::ResetToFirstLevel(std::vector<ActiveAchievementData>& active) {
  engine::Log::info("[Achievement] Reset achievements");
  ActivateFrom(active, FirstNumberOfLevel(1));
  LevelUp(-1);
}

// Replaces the whole list with not-done entries: first = 3 gives objectives 3, 4 and 5. The bound
// at kNbLevelAchievements keeps the level-up entry out of the active slots. The list itself is not
// saved here; LevelUp does that after its call.
void GameAchievementManager::ActivateFrom(std::vector<ActiveAchievementData>& active, int first) {
  active.clear();
  for (int number = first; number < kNbLevelAchievements && number < first + kNbActiveAchievements; ++number) {
    const auto name = static_cast<EGameAchievement>(number);
    active.emplace_back(name, false);
    FindMutable(name)->Reveal();
  }
}

// A negative ForcedLevel continues after the last active objective: with 3, 4 and 5 all done,
// first becomes 6, the start of level 3. An empty list has nothing left to do and leads to number
// 0, the first level. A forced level takes its start from FirstNumberOfLevel, so 4 gives 9, and
// the active objectives need not be done.
bool GameAchievementManager::LevelUp(int ForcedLevel) {
  std::vector<ActiveAchievementData>* active = ActiveAchievements();
  if (!active) return false;
  int first = 0;
  if (ForcedLevel < 0) {
    for (const ActiveAchievementData& entry : *active) {
      if (!IsUnlocked(entry.Achievement)) return false;
    }
    if (!active->empty()) first = GameAchievementNumber(active->back().Achievement) + 1;
  } else {
    if (ForcedLevel < 1 || ForcedLevel > kLastLevel) {
      engine::Log::error(engine::format("[Achievement] There is no level {0}", ForcedLevel));
      return false;
    }
    first = FirstNumberOfLevel(ForcedLevel);
  }
  // At level 10 the last active number is 29, so going on would start at 30 and leave the list
  // empty. The refusal holds for a forced level too.
  if (!active->empty() && GetLevel() >= kLastLevel) return false;
  ActivateFrom(*active, first);
  SaveObjectives();
  return true;
}

void GameAchievementManager::StartNewGameplay() {
  // Decided once, at the start: a run that began coached stays uncounted to its end, even if the
  // tutorial stops being pending on the way. The mode must already be the current one, since
  // IsCountingMode asks the mode manager.
  m_WasTutoActiveAtTheBeginning = IsCountingMode() && App::IsInGameTutoPending(world());
  // Only the steps are reset; objectives already done stay done.
  for (auto& [name, achievement] : m_AchievementList) achievement.ResetNbStepsLeft();
}

void GameAchievementManager::Unlock(EGameAchievement achievement) {
  if (!IsCountingMode() || m_WasTutoActiveAtTheBeginning) return;
  GameAchievement* entry = FindMutable(achievement);
  if (!entry) return;
  // The state is compared before and after the call so that the record, the save and the event
  // follow only the moment that completes the objective. Steps still missing, a hidden objective
  // or one done earlier all return below.
  const bool bWasUnlocked = entry->State() == EGameAchievementState::UNLOCKED;
  entry->Unlock(false, true);
  if (bWasUnlocked || entry->State() != EGameAchievementState::UNLOCKED) return;
  MarkDoneInStoredRecord(achievement);
  SaveObjectives();
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) {
    analytics->customEvent("Objective", {{"id", GameAchievementNumber(achievement)}});
  }
}

// Goes through the whole table, not just the active rows, because hidden and done objectives
// ignore Unlock. The active list does not move on within this loop, so one moment cannot finish a
// level and also count for the next.
void GameAchievementManager::OnRunMoment(ERunMoment moment, const RunFigures& figures) {
  for (const ObjectiveRow& row : ObjectiveTable()) {
    if (row.IsAdvancedBy(moment, figures)) Unlock(row.Id);
  }
}

// An objective outside the active slots matches no entry and leaves the record as it is.
void GameAchievementManager::MarkDoneInStoredRecord(EGameAchievement achievement) {
  std::vector<ActiveAchievementData>* active = ActiveAchievements();
  if (!active) return;
  for (ActiveAchievementData& entry : *active) {
    if (entry.Achievement == achievement) entry.bUnlocked = true;
  }
}

void GameAchievementManager::SaveObjectives() const {
  // In the middle of a run: the disk's wait is not the frame's.
  if (App* app = App::Singleton(world())) app->SaveInBackground();
}

// Hidden objectives go through this loop as well, but their own UpdateOnline reports nothing.
void GameAchievementManager::UpdateOnline() const {
  for (const auto& [name, achievement] : m_AchievementList) achievement.UpdateOnline();
}

bool GameAchievementManager::IsCountingMode() const {
  const GameMode* mode = GameModeManager::Current(world());
  return mode && mode->CountsObjectives();
}

const GameAchievement* GameAchievementManager::Find(EGameAchievement name) const {
  const auto found = m_AchievementList.find(name);
  return found != m_AchievementList.end() ? &found->second : nullptr;
}

GameAchievement* GameAchievementManager::FindMutable(EGameAchievement name) {
  return const_cast<GameAchievement*>(Find(name));
}

bool GameAchievementManager::IsUnlocked(EGameAchievement name) const {
  const GameAchievement* achievement = Find(name);
  return achievement && achievement->State() == EGameAchievementState::UNLOCKED;
}

const GameAchievement* GameAchievementManager::GetActiveGameAchievement(int index) const {
  const std::vector<ActiveAchievementData>* active = ActiveAchievements();
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (!active || index < 0 || index >= static_cast<int>(active->size())) return nullptr;
  return Find((*active)[static_cast<std::size_t>(index)].Achievement);
}

int GameAchievementManager::FirstActiveNumber() const {
  const std::vector<ActiveAchievementData>* active = ActiveAchievements();
  return active && !active->empty() ? GameAchievementNumber(active->front().Achievement) : 0;
}

// First numbers 0, 3 and 27 give levels 1, 2 and 10. With no active objective the number is 0,
// which gives level 1, and the clamp keeps the result within the levels that exist.
int GameAchievementManager::GetLevel() const {
  return std::clamp(static_cast<int>(std::nearbyint((FirstActiveNumber() + 3.0) / 3.0)), 1, kLastLevel);
}

// Level 1 gives 10 and level 10 gives 28.
int GameAchievementManager::GetScoreMultiplier() const { return 2 * GetLevel() + 8; }

// A slot that is empty or names an unknown objective is skipped, so the result can be shorter than
// three and holds no null pointers.
std::vector<const GameAchievement*> GameAchievementManager::ActiveGameAchievements() const {
  std::vector<const GameAchievement*> achievements;
  for (int index = 0; index < kNbActiveAchievements; ++index) {
    if (const GameAchievement* achievement = GetActiveGameAchievement(index)) achievements.push_back(achievement);
  }
  return achievements;
}

std::string GameAchievementManager::GetCurrentAchievementsBulletPointStr() const {
  const std::vector<const GameAchievement*> active = ActiveGameAchievements();
  // The level of the last active objective, over the number of levels.
  const int level = active.empty() ? 1 : (GameAchievementNumber(active.back()->Name()) + 1) / 3;
  // The division drops the level-up entry: thirty objectives and that one make 31, and 31 / 3 is
  // 10.
  const int nbLevels = static_cast<int>(m_AchievementList.size()) / 3;
  std::string text = engine::translate(world(), "objective") + engine::format(" ({0}/{1})<size=75%>\n  ", level, nbLevels);
  for (std::size_t i = 0; i < active.size(); ++i) {
    const bool bDone = active[i]->State() == EGameAchievementState::UNLOCKED;
    if (i > 0) text += "\n  ";
    text += (bDone ? "<s> " : " ") + std::string("- ") + active[i]->Description() + (bDone ? "  </s>" : "");
  }
  return text;
}

// Wordings and stars are gathered in one pass, which keeps them in the same order, and the stars
// are added below the text after the loop. Without active objectives both parts are empty, but the
// level and multiplier lines are still written.
std::string GameAchievementManager::GetCurrentAchievementsStrFull() const {
  std::string text;
  // A star per objective, of one size and in the same order, filled once
  // that objective is done: the player sees which is done at a glance.
  std::string stars;
  for (const GameAchievement* achievement : ActiveGameAchievements()) {
    const bool bDone = achievement->State() == EGameAchievementState::UNLOCKED;
    if (!text.empty()) text += "\n";
    text += "<line-height=125%>" + std::string(bDone ? "<s> " : "") + achievement->Description() +
            (bDone ? " </s>" : "");
    if (!stars.empty()) stars += " ";
    stars += bDone ? "<sprite name=\"UI_Star\">" : "<sprite name=\"UI_StarEmpty\">";
  }
  text += "\n<line-height=100%>\n<size=130%>" + stars;
  text += "\n\n<size=140%>" + engine::translate(world(), "Misc/Level") + " " + std::to_string(GetLevel());
  text += "\n<size=100%>" + engine::translate(world(), "Misc/ScoreMultiplier") + " x" + std::to_string(GetScoreMultiplier());
  return text;
}

}  // namespace game
