#pragma once

#include <string>
#include <string_view>

#include "game/online/EGameAchievement.h"
#include "game/online/EGameAchievementState.h"

namespace game {

// One objective: which it is, how many qualifying events it needs within one
// run, and how far it has got. Built in code at every launch; only the active
// objectives' done flags are kept in the stored record.
class GameAchievement {
 public:
  GameAchievement() = default;
  // defaultDescription is English, with the icon placeholders of the
  // localization table ("{[SpriteUp]}").
  GameAchievement(EGameAchievement name, int nbSteps, std::string_view defaultDescription);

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
  // One qualifying event (or, with bIgnoreSteps, all of them) for an active
  // objective; the last one unlocks it, marks it done in the stored record
  // and, with bShow, flashes it struck through at the top right.
  void Unlock(bool bIgnoreSteps, bool bShow);
  // Tells the online game service, when the player is signed in, that this
  // objective is revealed or unlocked.
  void UpdateOnline() const;

  // The online game service's identifier of an objective it mirrors; empty
  // for the others.
  static std::string GetAchievementId(EGameAchievement name);
  // Text with the icon placeholders "{[SpriteUp]}", "{[SpriteCloud]}" and
  // "{[SpriteFever]}" replaced by the sprite tags of the game's icons.
  static std::string WithIconSprites(std::string text);

 private:
  void MarkDoneInStoredRecord() const;
  void ShowDone() const;

  EGameAchievement m_Name = EGameAchievement::Invalid;
  std::string m_Description;
  int m_NbSteps = 1;
  int m_NbStepsLeft = 1;
  EGameAchievementState m_State = EGameAchievementState::HIDDEN;
};

}  // namespace game
