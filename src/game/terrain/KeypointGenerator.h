#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/terrain/KeypointList.h"

namespace game {

// What the hills of a slope look like. The slope asks its generator for one
// step whenever someone needs terrain further ahead; a step appends one or
// more keypoints. This base holds what every kind shares: the unit of hill
// size, the two tables of small random variations (one for rises, one for
// falls) and the hill families built from them.
class KeypointGenerator : public engine::Component {
 public:
  static constexpr int kNbRandomVariations = 5;
  // A table is refilled after this many draws.
  static constexpr int kNbDrawsBeforeReset = 20;

  engine::Vector2 m_KeypointUnitDist{12.5f, 7};
  engine::Vector2 m_KeypointUnitDistMultiplier{1, 1};

  // Told by the slope at each territory change.
  virtual void SetLevel(int level);
  // One step: appends at least one keypoint.
  virtual void GenerateKeypoint(KeypointList& keypoints);
  void AddKeypoint(KeypointList& keypoints, const SlopeKeypoint& newKeypoint);

  // The hill unit: length (x) and height (y) in metres.
  engine::Vector2 KeypointUnitDistMultiplied() const;

  // A table gives a, b, c, d, e, -a, -b, -c, -d, -e, a, ... so that every ten
  // draws since a refill sum to zero and the hills do not drift up or down.
  void ResetRandomVariationsUp();
  void ResetRandomVariationsDown();
  float GetRandomVariationUp();
  float GetRandomVariationDown();

  // The step every hill is made of: a rise to a crest, then a fall to a trough.
  void GenerateSlope(KeypointList& keypoints, float lengthUpX, float lengthUpY, float lengthDownX,
                     float lengthDownY, float deltaGroundHeightUp, float deltaGroundHeightDown);

  // Hill families.
  void GenerateHill_Simple(KeypointList& keypoints);
  void GenerateHill_Flat(KeypointList& keypoints);
  void GenerateHill_Medium(KeypointList& keypoints);
  void GenerateHill_Long(KeypointList& keypoints);
  void GenerateHill_LongBefore(KeypointList& keypoints);  // long climb, short drop
  void GenerateHill_LongAfter(KeypointList& keypoints);   // short climb, long drop
  void GenerateHill_TutoInGame(KeypointList& keypoints);
  void GenerateHill_SimpleUp(KeypointList& keypoints);    // the terrain climbs by half a unit
  void GenerateHill_Cliff(KeypointList& keypoints);       // back down to height 0
  void GenerateHill_CliffGood(KeypointList& keypoints);   // a cliff with a drop three times as long
  void GenerateMainSlopeKeypointsAlternative1(KeypointList& keypoints);
  void GenerateMainSlopeKeypoints2Alternative1(KeypointList& keypoints);

  // Read by tests that pin a table's sequence down.
  const std::array<float, kNbRandomVariations>& RandomVariationsUp() const { return m_RandomVariationsUp; }
  const std::array<float, kNbRandomVariations>& RandomVariationsDown() const { return m_RandomVariationsDown; }

 protected:
  void onCreate() override;

  // Where the generator draws its random numbers: the game's own, so that a
  // seed always makes the same hills to run on; hills that are only looked
  // at draw from the cosmetic ones, so that they never change the run.
  virtual engine::Random& RandomNumbers();

  // The menu's and the background's hills: six random zigzags between
  // heights 0 and 10.
  void GenerateRandomZigzags(KeypointList& keypoints);

 private:
  struct VariationTable {
    std::array<float, kNbRandomVariations>& values;
    int& index;
    int& nbDrawsSinceReset;
  };
  VariationTable upTable() { return {m_RandomVariationsUp, m_IndexVariationUp, m_NbRandomVariationsSinceResetUp}; }
  VariationTable downTable() {
    return {m_RandomVariationsDown, m_IndexVariationDown, m_NbRandomVariationsSinceResetDown};
  }
  void refill(VariationTable table);
  float draw(VariationTable table);
  // A hill in hill units: the rise and the fall each get one variation.
  struct VariedHillShape {
    float lengthUp, rise, lengthDown, fall;
  };
  void generateVariedHill(KeypointList& keypoints, VariedHillShape shape);
  void generateCliff(KeypointList& keypoints, float lengthDownX);

  std::array<float, kNbRandomVariations> m_RandomVariationsUp{};
  std::array<float, kNbRandomVariations> m_RandomVariationsDown{};
  int m_IndexVariationUp = 0;
  int m_IndexVariationDown = 0;
  int m_NbRandomVariationsSinceResetUp = 0;
  int m_NbRandomVariationsSinceResetDown = 0;
};

}  // namespace game
