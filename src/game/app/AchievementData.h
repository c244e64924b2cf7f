#pragma once

#include <vector>

#include "game/common/EGameAchievement.h"

namespace game {

// One of the three objectives of the current level, as kept between launches.
struct ActiveAchievementData {
  EGameAchievement Achievement = EGameAchievement::Invalid;
  bool bUnlocked = false;

  ActiveAchievementData() = default;
  ActiveAchievementData(EGameAchievement achievement, bool unlocked) : Achievement(achievement), bUnlocked(unlocked) {}

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("Achievement", Achievement);
    v("bUnlocked", bUnlocked);
  }
};

// Objective progress. A new record has version 0, which the objectives read
// as "never set up" and answer by starting the player at level 1.
struct AchievementData {
  int Version = 0;
  std::vector<ActiveAchievementData> ActiveAchievements;

  void Reset() { ActiveAchievements.clear(); }

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("Version", Version);
    v("ActiveAchievements", ActiveAchievements);
  }
};

}  // namespace game
