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
  // The version of the objectives' stored data this build writes.
  static constexpr int kVersion = 26;
  static constexpr int kNbActiveAchievements = 3;

  int Version = 0;
  std::vector<ActiveAchievementData> ActiveAchievements;

  void Reset() { ActiveAchievements.clear(); }

  // Whether the list is one level's three objectives in ascending order, the
  // only form the objectives are kept in.
  bool HoldsOneLevel() const;
  // Whether the objectives can go on from the stored level: this version,
  // and one level's objectives.
  bool IsUsable() const { return Version == kVersion && HoldsOneLevel(); }

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("Version", Version);
    v("ActiveAchievements", ActiveAchievements);
  }
};

}  // namespace game
