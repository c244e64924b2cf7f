/*
 * Turns an objective's number into its name for logs.
 */
#include "game/online/EGameAchievement.h"

#include <array>

namespace game {
namespace {

// Indexed by the objective's number, so the order must match the enum. A name too many does not
// compile, but a name too few leaves a null pointer at the end.
constexpr std::array<const char*, GameAchievementNumber(EGameAchievement::COUNT)> kNames = {
    "ReachT2",
    "Sweep7",
    "Collect20Stars",
    "ReachT3",
    "TouchTheClouds",
    "Fever5s",
    "Score300T1",
    "Up5onT3",
    "Collect60Stars",
    "ReachT4",
    "FeverMode5X",
    "Score4000Points",
    "ReachT3InFever",
    "Do32Up",
    "Fever17s",
    "ReachT5",
    "Score6000Points",
    "ReachT2NoFever",
    "Do10CloudTouches",
    "Do5CloudTouchesInFever",
    "Do2CloudTouchT5",
    "ReachT7",
    "ReachT2NoUp",
    "Fever34s",
    "ReachT8",
    "Score17500Points",
    "Do10UpT1",
    "ReachT10",
    "FlyThroughT4InFever",
    "Do20CloudTouchesNotInFever",
    "LevelUp",
};

}  // namespace

const char* GameAchievementName(EGameAchievement achievement) {
  const int number = GameAchievementNumber(achievement);
  // Checked while still signed: cast to size_t, a negative number would become a huge index.
  if (number < 0 || number >= GameAchievementNumber(EGameAchievement::COUNT)) return "Invalid";
  return kNames[static_cast<std::size_t>(number)];
}

}  // namespace game
