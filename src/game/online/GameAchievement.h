#pragma once

#include <string>
#include <string_view>

#include "game/common/EGameAchievement.h"
#include "game/online/EGameAchievementState.h"
#include "game/online/ObjectiveTable.h"

namespace engine {
class World;
}

namespace game {

// One objective: which it is, how many qualifying moments it needs within one
// run, and how far it has got. Built from its row of the objectives' table at
// every launch; only the active objectives' done flags are kept in the stored
// record, by the objectives' manager. It speaks and reports through the
// manager's world (its texts, its online service).
class GameAchievement {
 public:
  GameAchievement(const ObjectiveRow& row, const engine::World& world);

  EGameAchievement Name() const { return m_Name; }
  EGameAchievementState State() const { return m_State; }
  int NbSteps() const { return m_NbSteps; }
  int NbStepsLeft() const { return m_NbStepsLeft; }
  // The English wording, icons as sprite tags; the game shows Description().
  const std::string& DefaultDescription() const { return m_Description; }
  // The wording in the player's language, icons as sprite tags.
  std::string Description() const;

  // A new run: every step is needed again.
  void ResetNbStepsLeft() { m_NbStepsLeft = m_NbSteps; }
  // A hidden objective becomes active.
  void Reveal();
  // One qualifying moment (or, with bIgnoreSteps, all of them) for an active
  // objective; the last one unlocks it and, with bShow, flashes it struck
  // through at the top right.
  void Unlock(bool bIgnoreSteps, bool bShow);
  // Tells the online game service, when the player is signed in, that this
  // objective is revealed or unlocked.
  void UpdateOnline() const;

  // The online game service's identifier of an objective it mirrors; empty
  // for the others.
  static std::string GetAchievementId(EGameAchievement name);
  // Text with the icon placeholders "{[SpriteUp]}", "{[SpriteCloud]}" and
  // "{[SpriteFever]}" replaced by the sprite tags of the game's icons.
  static std::string WithIconSprites(const engine::World& world, std::string text);

 private:
  void ShowDone() const;

  EGameAchievement m_Name = EGameAchievement::Invalid;
  std::string_view m_TextKey;
  std::string m_Description;
  int m_NbSteps = 1;
  int m_NbStepsLeft = 1;
  EGameAchievementState m_State = EGameAchievementState::HIDDEN;
  const engine::World* m_World;
};

}  // namespace game
