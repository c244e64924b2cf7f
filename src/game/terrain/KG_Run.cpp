/*
 * Picks hill families by level and grows the line with them. SetLevel refills a list of method
 * pointers and raises a flag; the next GenerateKeypoint answers the flag with a long cliff, then
 * draws one family from the list. One step can therefore add several hills, and a further cliff
 * follows when the baseline has climbed too high.
 */
#include "game/terrain/KG_Run.h"

#include <array>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "game/app/App.h"

namespace game {
namespace {

using Delegate = KG_Run::GenerateSlopeKeypointsDelegate;
using KG = KeypointGenerator;

constexpr Delegate kSimple = &KG::GenerateHill_Simple;
constexpr Delegate kFlat = &KG::GenerateHill_Flat;
constexpr Delegate kMedium = &KG::GenerateHill_Medium;
constexpr Delegate kLong = &KG::GenerateHill_Long;
constexpr Delegate kLongBefore = &KG::GenerateHill_LongBefore;
constexpr Delegate kLongAfter = &KG::GenerateHill_LongAfter;
constexpr Delegate kSimpleUp = &KG::GenerateHill_SimpleUp;
constexpr Delegate kCliff = &KG::GenerateHill_Cliff;
constexpr Delegate kCliffGood = &KG::GenerateHill_CliffGood;
constexpr Delegate kAlternative1 = &KG::GenerateMainSlopeKeypointsAlternative1;
constexpr Delegate kAlternative2 = &KG::GenerateMainSlopeKeypoints2Alternative1;

// Also the number of rows in the table below. Raised without new rows, it would give the added
// levels empty lists, and GenerateKeypoint would fall back on simple hills.
constexpr int kNbLevels = 10;

// Each territory's mix, from level 1 (the first territory after the in-game
// tutorial) to level 10.
const std::array<std::initializer_list<Delegate>, kNbLevels> kFamiliesPerLevel{{
    {kLong, kMedium},
    {kSimple, kSimple, kLongAfter, kMedium},
    {kSimple, kSimple, kFlat, kLongBefore, kMedium},
    {kSimple, kSimple, kSimpleUp, kSimpleUp, kSimpleUp, kSimpleUp, kCliff},
    {kLongBefore, kLong, kLongAfter},
    {kLongBefore, kMedium, kMedium, kAlternative1, kAlternative2},
    {kLong, kLongAfter, kMedium},
    {kSimple, kAlternative1, kAlternative2, kSimpleUp, kSimpleUp, kCliff},
    {kSimple, kMedium, kLongAfter, kLongBefore, kSimpleUp, kSimpleUp, kCliff},
    {kSimple, kFlat, kMedium, kLongAfter, kLongBefore, kSimpleUp, kSimpleUp, kCliffGood, kAlternative1,
     kAlternative2},
}};

}  // namespace

void KG_Run::SetLevel(int level) {
  m_bChangedLevel = true;
  // Runs before the lookup so that level - 1 stays within the table; a draw of 0 gives plain
  // hills.
  if (level > kNbLevels) level = RandomNumbers().range(0, kNbLevels);

  m_GenerateSlopeKeypointsDelegateList.clear();
  if (level == 1 && App::IsInGameTutoPending(world())) {
    m_GenerateSlopeKeypointsDelegateList.push_back(&KG::GenerateHill_TutoInGame);
  } else if (level >= 1) {
    m_GenerateSlopeKeypointsDelegateList = kFamiliesPerLevel[level - 1];
  } else {
    m_GenerateSlopeKeypointsDelegateList.push_back(kSimple);
  }
}

void KG_Run::GenerateKeypoint(KeypointList& keypoints) {
  if (m_bChangedLevel) {
    // Brings the ground back to height 0, so a territory does not inherit the climb of the one
    // before.
    GenerateHill_CliffGood(keypoints);
    m_bChangedLevel = false;
  }
  // A slope always sets a level before it first grows; plain hills keep a
  // slope that did not from standing still.
  if (m_GenerateSlopeKeypointsDelegateList.empty()) {
    GenerateHill_Simple(keypoints);
  } else {
    (this->*RandomNumbers().pick(m_GenerateSlopeKeypointsDelegateList))(keypoints);
  }
  // Tested after the draw, so the baseline may pass the limit by one step. With a unit height of
  // 20, each GenerateHill_SimpleUp adds 10: the sixth from 0 reaches 60 and brings the cliff.
  if (keypoints.back().groundHeight > kMaxGroundHeight) GenerateHill_CliffGood(keypoints);
}

}  // namespace game
