/*
 * Builds hills as keypoints appended to the end of a list, which must already hold one to start
 * from. The hill families scale their shapes by one unit distance and pass them to GenerateSlope,
 * which adds a crest and a foot. Varied hills also take small height changes from two tables, one
 * for climbs and one for falls, and cliffs refill both. The random zigzags use neither the unit
 * distance nor the tables.
 */
#include "game/terrain/KeypointGenerator.h"

#include "engine/core/Engine.h"

namespace game {

// In a constructor, RandomNumbers would not reach a derived class's override, so the tables are
// filled here, before the first draw.
void KeypointGenerator::onCreate() {
  ResetRandomVariationsUp();
  ResetRandomVariationsDown();
}

void KeypointGenerator::SetLevel(int /*level*/) {}

// Adds nothing, which HillLine::Ensure takes as a line that cannot grow.
void KeypointGenerator::GenerateKeypoint(KeypointList& /*keypoints*/) {}

engine::Random& KeypointGenerator::RandomNumbers() { return engine().random(); }

void KeypointGenerator::AddKeypoint(KeypointList& keypoints, const SlopeKeypoint& newKeypoint) {
  keypoints.push_back(newKeypoint);
}

engine::Vector2 KeypointGenerator::KeypointUnitDistMultiplied() const {
  return {m_KeypointUnitDist.x * m_KeypointUnitDistMultiplier.x, m_KeypointUnitDist.y * m_KeypointUnitDistMultiplier.y};
}

void KeypointGenerator::refill(VariationTable table) {
  table.index = 0;
  table.nbDrawsSinceReset = 0;
  for (float& value : table.values) value = RandomNumbers().range(-1.0f, 1.0f);
}

// Each entry is used with alternating signs: 0.4 now, -0.4 one pass later, so heights do not drift
// over two full passes. The refill comes after the value is read, so the last draw before it still
// belongs to the old numbers.
float KeypointGenerator::draw(VariationTable table) {
  ++table.nbDrawsSinceReset;
  const float value = table.values[table.index];
  // The entry comes back negated on the next pass, cancelling this one.
  table.values[table.index] = -value;
  table.index = (table.index + 1) % kNbRandomVariations;
  if (table.nbDrawsSinceReset >= kNbDrawsBeforeReset) refill(table);
  return value;
}

void KeypointGenerator::ResetRandomVariationsUp() { refill(upTable()); }
void KeypointGenerator::ResetRandomVariationsDown() { refill(downTable()); }
float KeypointGenerator::GetRandomVariationUp() { return draw(upTable()); }
float KeypointGenerator::GetRandomVariationDown() { return draw(downTable()); }

// lengthDownY is the size of the drop, given as a positive number. The ground height deltas only
// move the baseline kept beside the position; they do not change the shape.
void KeypointGenerator::GenerateSlope(KeypointList& keypoints, float lengthUpX, float lengthUpY,
                                      float lengthDownX, float lengthDownY, float deltaGroundHeightUp,
                                      float deltaGroundHeightDown) {
  SlopeKeypoint up = SlopeKeypoint::NextFrom(keypoints.back());
  up.position += {lengthUpX, lengthUpY};
  up.groundHeight += deltaGroundHeightUp;
  AddKeypoint(keypoints, up);

  SlopeKeypoint down = SlopeKeypoint::NextFrom(up);
  down.position += {lengthDownX, -lengthDownY};
  down.groundHeight += deltaGroundHeightDown;
  AddKeypoint(keypoints, down);
}

// The variations are added after scaling, so they stay within 1 m whatever the unit. With a unit
// height of 20, rise and fall 1, and draws of 0.4 and -0.3, the hill climbs 20.4 and falls 19.7,
// ending 0.7 higher; the negated draws later take that 0.7 back.
void KeypointGenerator::generateVariedHill(KeypointList& keypoints, VariedHillShape shape) {
  const engine::Vector2 u = KeypointUnitDistMultiplied();
  const float variationUp = GetRandomVariationUp();
  const float variationDown = GetRandomVariationDown();
  GenerateSlope(keypoints, shape.lengthUp * u.x, shape.rise * u.y + variationUp, shape.lengthDown * u.x,
                shape.fall * u.y + variationDown, 0, 0);
}

void KeypointGenerator::GenerateHill_Simple(KeypointList& keypoints) {
  generateVariedHill(keypoints, {1, 1, 1, 1});
}
void KeypointGenerator::GenerateHill_Flat(KeypointList& keypoints) {
  generateVariedHill(keypoints, {0.7f, 0.6f, 0.7f, 0.6f});
}
void KeypointGenerator::GenerateHill_Medium(KeypointList& keypoints) {
  generateVariedHill(keypoints, {0.75f, 0.7f, 0.75f, 0.7f});
}
void KeypointGenerator::GenerateHill_Long(KeypointList& keypoints) {
  generateVariedHill(keypoints, {1.5f, 1.2f, 1.5f, 1.2f});
}
void KeypointGenerator::GenerateHill_LongBefore(KeypointList& keypoints) {
  generateVariedHill(keypoints, {1.5f, 1.2f, 1, 1.2f});
}
void KeypointGenerator::GenerateHill_LongAfter(KeypointList& keypoints) {
  generateVariedHill(keypoints, {0.75f, 0.65f, 2, 0.65f});
}
void KeypointGenerator::GenerateHill_TutoInGame(KeypointList& keypoints) {
  generateVariedHill(keypoints, {1.4f, 1.2f, 1.4f, 1.2f});
}

void KeypointGenerator::GenerateHill_SimpleUp(KeypointList& keypoints) {
  const engine::Vector2 u = KeypointUnitDistMultiplied();
  // Climbs one unit and falls half, while the baseline gains two quarters: at a unit height of 20,
  // both end 10 higher.
  GenerateSlope(keypoints, u.x, u.y, u.x, 0.5f * u.y, u.y / 4, u.y / 4);
}

void KeypointGenerator::generateCliff(KeypointList& keypoints, float lengthDownX) {
  const engine::Vector2 u = KeypointUnitDistMultiplied();
  SlopeKeypoint& last = keypoints.back();
  // Changes the keypoint already in the list, so that the cliff's own keypoints start from a
  // baseline of 0.
  last.groundHeight = 0;
  // The fall is the climb plus the height the cliff started from: it lands at 0.
  const float fall = last.position.y + u.y;
  GenerateSlope(keypoints, u.x, u.y, lengthDownX, fall, 0, 0);
  // The landing at 0 has wiped out earlier drift, so the negated entries still waiting in the
  // tables would have nothing left to cancel.
  ResetRandomVariationsUp();
  ResetRandomVariationsDown();
}

void KeypointGenerator::GenerateHill_Cliff(KeypointList& keypoints) {
  generateCliff(keypoints, KeypointUnitDistMultiplied().x);
}

void KeypointGenerator::GenerateHill_CliffGood(KeypointList& keypoints) {
  // The same fall over three times the length makes a gentler descent than GenerateHill_Cliff.
  generateCliff(keypoints, 3 * KeypointUnitDistMultiplied().x);
}

void KeypointGenerator::GenerateMainSlopeKeypointsAlternative1(KeypointList& keypoints) {
  const engine::Vector2 u = KeypointUnitDistMultiplied();
  // Each pass ends at the height it began: 0.5 - 0.25 + 0.75 - 1 = 0 units.
  for (int pass = 0; pass < 2; ++pass) {
    GenerateSlope(keypoints, 0.5f * u.x, 0.5f * u.y, 0.5f * u.x, 0.25f * u.y, 0, 0);
    GenerateSlope(keypoints, 0.75f * u.x, 0.75f * u.y, u.x, u.y, 0, 0);
  }
}

void KeypointGenerator::GenerateMainSlopeKeypoints2Alternative1(KeypointList& keypoints) {
  const engine::Vector2 u = KeypointUnitDistMultiplied();
  GenerateSlope(keypoints, 0.5f * u.x, 0.5f * u.y, 0.5f * u.x, 0.25f * u.y, 0, 0);
  GenerateSlope(keypoints, 0.5f * u.x, 0.75f * u.y, 0.5f * u.x, 0.25f * u.y, 0, 0);
  // The long last fall brings the sum back to zero: 0.5 - 0.25 + 0.75 - 0.25 + 0.75 - 1.5.
  GenerateSlope(keypoints, u.x, 0.75f * u.y, u.x, 1.5f * u.y, 0, 0);
}

void KeypointGenerator::GenerateRandomZigzags(KeypointList& keypoints) {
  // An even count, so each call ends on a downward turn and the next can begin upwards again.
  constexpr int kNbZigzags = 6;
  constexpr int kNbTries = 100;
  constexpr float kLowest = 0;
  constexpr float kHighest = 10;
  engine::Random& random = RandomNumbers();
  float sign = 1;
  for (int zigzag = 0; zigzag < kNbZigzags; ++zigzag) {
    const SlopeKeypoint& previous = keypoints.back();
    SlopeKeypoint next = SlopeKeypoint::NextFrom(previous);
    next.position.x += 10 + random.range(0.0f, 30.0f);
    next.position.y = random.range(kLowest, kHighest);  // used when no height in reach fits
    // From a height of 8 going up, the smallest step of 4 already gives 12, so all tries fail and
    // the height drawn above stays, even if it goes against the sign.
    for (int attempt = 0; attempt < kNbTries; ++attempt) {
      const float candidate = previous.position.y + sign * (4 + random.range(0.0f, 6.0f));
      if (candidate >= kLowest && candidate <= kHighest) {
        next.position.y = candidate;
        break;
      }
    }
    AddKeypoint(keypoints, next);
    sign = -sign;
  }
}

}  // namespace game
