#pragma once

#include <cstdint>

namespace game {

// The objectives, three per level in this order (objective n belongs to level
// n / 3 + 1), then the level-up entry that only exists online. The stored
// record keeps the integer values below: never renumber them. What each one
// asks of the player is in the objectives' table (online/ObjectiveTable.h).
enum class EGameAchievement : std::int32_t {
  ReachT2 = 0,
  Sweep7 = 1,
  Collect20Stars = 2,
  ReachT3 = 3,
  TouchTheClouds = 4,
  Fever5s = 5,
  Score300T1 = 6,
  Up5onT3 = 7,
  Collect60Stars = 8,
  ReachT4 = 9,
  FeverMode5X = 10,
  Score4000Points = 11,
  ReachT3InFever = 12,
  Do32Up = 13,
  Fever17s = 14,
  ReachT5 = 15,
  Score6000Points = 16,
  ReachT2NoFever = 17,
  Do10CloudTouches = 18,
  Do5CloudTouchesInFever = 19,
  Do2CloudTouchT5 = 20,
  ReachT7 = 21,
  ReachT2NoUp = 22,
  Fever34s = 23,
  ReachT8 = 24,
  Score17500Points = 25,
  Do10UpT1 = 26,
  ReachT10 = 27,
  FlyThroughT4InFever = 28,
  Do20CloudTouchesNotInFever = 29,
  LevelUp = 30,
  COUNT = 31,
  Invalid = 32,
};

// The objective's number in the table (its stored value).
constexpr int GameAchievementNumber(EGameAchievement achievement) { return static_cast<int>(achievement); }

}  // namespace game
