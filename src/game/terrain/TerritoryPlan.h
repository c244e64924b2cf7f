#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/common/EProceduralGenerationType.h"
#include "game/common/ObjectTemplate.h"
#include "game/terrain/SlopeParams.h"

namespace game {

class HillLine;
class Slope;
struct SlopeKeypoint;

// The territories of a slope and their looks. On the main slope the first
// territory begins at the first keypoint and each next one a set distance
// on, behind a flat stretch whose ends and whose new territory are marked by
// triggers; every territory draws a colour and a palette kind of its own (or
// takes those the scene's controller forces); the hills keep the scene's
// materials, whose colours the scene's background blends from one territory
// to the next. The scene's mode says whether the
// territories come in order or at random, or whether the first is kept for
// good. A background slope keeps the scene's look.
class TerritoryPlan {
 public:
  // The first territory's length, then the distance from one territory's
  // start to the next one's (the flat stretch between them included).
  static constexpr float kFirstTerritoryLength = 1000;
  static constexpr float kTerritoryLength = 1400;
  // Levels past this one are drawn at random from 2 to 9.
  static constexpr int kNbOrderedLevels = 10;

  // The triggers placed at each territory boundary of the main slope.
  struct Triggers {
    const ObjectTemplate& ChangeLevel;   // the start of a territory
    const ObjectTemplate& ChangeBounds;  // both ends of the flat stretch
  };

  // look: the scene's materials, sprite and colours.
  TerritoryPlan(Slope& slope, HillLine& line, SlopeParams look, Triggers triggers);

  // The main slope's first territory, on its first keypoint.
  void StartFirstTerritory();
  // Before the line grows: a new territory once its last keypoint has
  // reached the place planned for it.
  void BeforeGrowth();
  // Gives a keypoint the look of a new territory on the main slope, or the
  // slope's own on a background slope; a territory trigger is placed on it
  // when asked for and far enough from the start.
  void NewLook(SlopeKeypoint& keypoint, bool bSpawnTrigger);

  const SlopeParams& Look() const { return m_SlopeParams; }
  int Level() const { return m_Level; }
  float ChangeLevelAtX() const { return m_ChangeLevelAtX; }
  // The slope's frame moved by dx: so does the next territory's start.
  void Translate(float dx) { m_ChangeLevelAtX += dx; }
  const std::vector<engine::Color>& PrimaryColorsPerLevel() const { return m_PrimaryColorsPerLevel; }
  // The primary colour of territory level (from 1); white for one not drawn yet.
  engine::Color GetPrimaryColor(int level) const;

 private:
  void ChangeLevelOnKeypoint();
  void InsertFlatStretch();
  engine::Color DrawPrimaryColor();
  EProceduralGenerationType DrawProceduralGenerationType();
  void PlaceTrigger(const ObjectTemplate& prefab, float x, std::shared_ptr<const SlopeParams> params);

  Slope& m_Slope;
  HillLine& m_Line;
  SlopeParams m_SlopeParams;
  Triggers m_Triggers;
  bool m_bPickRandomLevel = false;
  std::vector<engine::Color> m_PrimaryColorsPerLevel;
  float m_ChangeLevelAtX = std::numeric_limits<float>::max();
  int m_Level = 0;
};

}  // namespace game
