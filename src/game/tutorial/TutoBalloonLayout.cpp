#include "game/tutorial/TutoBalloonLayout.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Lo when the range is empty (a span too small for what it holds).
float ClampInto(float value, float lo, float hi) { return std::max(lo, std::min(value, hi)); }

}  // namespace

TutoBalloonPlacement TutoBalloonLayout::Place(engine::Vector2 canvasSize, engine::Vector2 wolf,
                                              engine::Vector2 cardSize) {
  const float width = std::min(cardSize.x, canvasSize.x - 2 * kSafeMargin);
  const float top = canvasSize.y - kSafeMargin;
  const float roomAbove = top - (wolf.y + kGapFromWolf);
  const float roomBelow = wolf.y - kGapFromWolf - kSafeMargin;

  TutoBalloonPlacement placement;
  placement.bAboveWolf = roomAbove >= cardSize.y || roomAbove >= roomBelow;
  const float room = placement.bAboveWolf ? roomAbove : roomBelow;
  const float height = std::min({cardSize.y, canvasSize.y - 2 * kSafeMargin, std::max(room, kMinCardHeight)});
  const float wantedY = placement.bAboveWolf ? wolf.y + kGapFromWolf : wolf.y - kGapFromWolf - height;
  const float x = ClampInto(wolf.x - width / 2, kSafeMargin, canvasSize.x - kSafeMargin - width);
  const float y = ClampInto(wantedY, kSafeMargin, top - height);
  placement.Card = {x, y, width, height};

  const float inset = std::min(kPointerCornerInset, width / 2);
  placement.PointerBase = {ClampInto(wolf.x, x + inset, x + width - inset), placement.bAboveWolf ? y : y + height};
  // Straight down from a card above, straight up from a card below, turned
  // towards the wolf as far as looks right.
  const engine::Vector2 towardsWolf = wolf - placement.PointerBase;
  const float vertical = placement.bAboveWolf ? -90.0f : 90.0f;
  const float turn = std::remainder(std::atan2(towardsWolf.y, towardsWolf.x) * engine::kRadToDeg - vertical, 360.0f);
  placement.PointerRotation = (placement.bAboveWolf ? 0.0f : 180.0f) + std::clamp(turn, -kMaxPointerTurn, kMaxPointerTurn);
  return placement;
}

}  // namespace game
