#pragma once

#include <span>
#include <string_view>

#include "game/common/EGameAchievement.h"
#include "game/online/RunMoment.h"

namespace game {

// One objective as the game defines it.
struct ObjectiveRow {
  EGameAchievement Id;
  // Qualifying moments needed within one run.
  int NbSteps;
  // The term of its wording in the localization table: "Achievement/" and
  // the objective's name.
  std::string_view TextKey;
  // The wording in English, with the table's icon placeholders ("{[SpriteUp]}").
  std::string_view DefaultDescription;
  // The moment of the run that advances it, when the run's figures pass its
  // test (every such moment does, without a test).
  ERunMoment AdvancedBy;
  bool (*Test)(const RunFigures& figures);

  // The objective's name ("ReachT2"): its text key past "Achievement/".
  std::string_view Name() const;
  bool IsAdvancedBy(ERunMoment moment, const RunFigures& figures) const;
};

// Every objective, in the order of EGameAchievement.
std::span<const ObjectiveRow> ObjectiveTable();
// The row of an objective; nullptr for a value outside the table.
const ObjectiveRow* FindObjectiveRow(EGameAchievement id);
// The objective's name ("ReachT2"), by which the log names it; "Invalid" for
// a value outside the table.
const char* GameAchievementName(EGameAchievement achievement);

}  // namespace game
