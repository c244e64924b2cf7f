#pragma once

namespace game {

// Tundrel's identifiers on the online game service, as set up in the
// service's console: the five objectives it mirrors, the level-up, and the
// run leaderboard.
struct GPGSTundrel {
  static constexpr const char* achievement_reach_territory_2 = "tundrel.achievement.reach_territory_2";
  static constexpr const char* achievement_level_up = "tundrel.achievement.level_up";
  static constexpr const char* achievement_reach_territory_10 = "tundrel.achievement.reach_territory_10";
  static constexpr const char* achievement_fever = "tundrel.achievement.fever";
  static constexpr const char* achievement_touch_the_clouds = "tundrel.achievement.touch_the_clouds";
  static constexpr const char* leaderboard_leaderboard = "tundrel.leaderboard.run";
};

}  // namespace game
