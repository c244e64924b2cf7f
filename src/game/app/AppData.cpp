/*
 * Checks that a stored objective list is usable and puts a record back to a new player's settings.
 */
#include "game/app/AppData.h"

namespace game {

bool AchievementData::HoldsOneLevel() const {
  if (ActiveAchievements.size() != kNbActiveAchievements) return false;
  // The first of a level is a multiple of three among the levels' objectives.
  const int first = GameAchievementNumber(ActiveAchievements.front().Achievement);
  const int lastFirst = GameAchievementNumber(EGameAchievement::LevelUp) - kNbActiveAchievements;
  // Objectives numbered 3, 4, 5 can form a level; 4, 5, 6 cannot, because 4 % 3 is 1.
  if (first < 0 || first > lastFirst || first % kNbActiveAchievements != 0) return false;
  for (int slot = 0; slot < kNbActiveAchievements; ++slot) {
    if (GameAchievementNumber(ActiveAchievements[static_cast<std::size_t>(slot)].Achievement) != first + slot) {
      return false;
    }
  }
  return true;
}

void AppData::Reset() {
  bShouldAskRateUs = true;
  bShouldSignInSocial = false;
  Achievement.Reset();
  Score.Reset();
  Tuto.Reset();
  Audio.Reset();
  Game.Reset();
}

}  // namespace game
