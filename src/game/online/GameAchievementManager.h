#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/app/AchievementData.h"
#include "game/flow/GameMode.h"
#include "game/online/GameAchievement.h"
#include "game/online/RunMoment.h"

namespace game {

// The objectives and the player's level. Thirty objectives make ten levels of
// three; only the three of the current level are active, shown on screen and
// counted. When all three are done the next level check moves the player on,
// which raises the score multiplier and opens the spawners kept for higher
// levels. The active three and whether each is done live in the stored
// record; everything else is rebuilt at every launch.
//
// The objectives' table (ObjectiveTable.h) says which moment of the run
// advances each objective; the run tells its moments (OnRunMoment), and each
// row that the moment advances counts through Unlock. What counts, and when,
// is decided here: only in a mode that counts objectives (the timed run), and
// not in a run the in-game tutorial coached. The manager is the only one to
// change the objectives' part of the stored record. Lives for the whole
// application.
class GameAchievementManager : public engine::Component, public OnModeWaitingReceiver {
 public:
  // The version of the objectives' stored data: a record of another version
  // starts the player again at level 1.
  static constexpr int s_Version = game::AchievementData::kVersion;
  static constexpr int kNbActiveAchievements = game::AchievementData::kNbActiveAchievements;
  static constexpr int kLastLevel = 10;

  // The world's, or nullptr before its start-up scene made it.
  static GameAchievementManager* Instance(const engine::World& world) { return world.service<GameAchievementManager>(); }
  static int Version() { return s_Version; }

  // The objective of active slot index (0 to 2); nullptr outside the slots.
  const GameAchievement* GetActiveGameAchievement(int index) const;
  const GameAchievement* Find(EGameAchievement name) const;
  // The current level, 1 to 10.
  int GetLevel() const;
  // What the level adds to every score gain: 2 x level + 8.
  int GetScoreMultiplier() const;

  // Moves to the next level once every active objective is done (ForcedLevel
  // below 0), or straight to ForcedLevel (1 to 10); false when nothing
  // changed: an objective still to do, the last level reached, or no such
  // level.
  bool LevelUp(int ForcedLevel);
  // Rebuilds the objectives from the stored record, or from level 1 when
  // bReset is set (after the player's data were erased).
  void LoadLevel(bool bReset);
  // A run begins: steps count afresh, and a run the in-game tutorial
  // coaches counts for nothing.
  void StartNewGameplay();
  // A moment of the player's run, with the run's figures just after it: every
  // objective it advances counts it.
  void OnRunMoment(ERunMoment moment, const RunFigures& figures);
  // A qualifying moment for an objective. Counts only for an active
  // objective in a timed run that the in-game tutorial did not coach.
  void Unlock(EGameAchievement achievement);
  // Tells the online game service of every revealed and unlocked objective.
  void UpdateOnline() const;
  // A mode begins waiting: goals all done in the last run move the player up
  // before this one starts.
  void OnModeWaiting() override { LevelUp(-1); }

  // The HUD's list of the active objectives, done ones struck through.
  std::string GetCurrentAchievementsBulletPointStr() const;
  // The pause, end-of-run and menu text: the active objectives, stars for the
  // done ones, the level and the score multiplier.
  std::string GetCurrentAchievementsStrFull() const;
  // The run under way began coached: its goals do not count.
  bool bRunCoached() const { return m_WasTutoActiveAtTheBeginning; }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // The stored record of the objectives and its list of active ones, inside
  // the application's record; nullptr before the application exists.
  game::AchievementData* AchievementData() const;
  std::vector<ActiveAchievementData>* ActiveAchievements() const;
  void MarkDoneInStoredRecord(EGameAchievement achievement);
  // The objectives changed: the record is saved.
  void SaveObjectives() const;

  // The whole table afresh, every objective hidden but the online level-up.
  void SetAchievements();
  GameAchievement* FindMutable(EGameAchievement name);
  // Restores the stored level and its done objectives (a player with none
  // stored yet starts at the first level); false, with the reason logged,
  // when the stored record cannot be used.
  bool RestoreStoredLevel(game::AchievementData& data);
  // The first level's objectives, after the stored ones could not be used.
  void ResetToFirstLevel(std::vector<ActiveAchievementData>& active);
  // Makes the three objectives from number first the active ones.
  void ActivateFrom(std::vector<ActiveAchievementData>& active, int first);
  bool IsUnlocked(EGameAchievement name) const;
  // The active objectives in slot order.
  std::vector<const GameAchievement*> ActiveGameAchievements() const;
  // The first active objective's number (0 while none is active).
  int FirstActiveNumber() const;
  // Whether the current mode counts objectives: only the timed run does.
  bool IsCountingMode() const;


  std::map<EGameAchievement, GameAchievement> m_AchievementList;
  bool m_WasTutoActiveAtTheBeginning = false;
};

}  // namespace game
