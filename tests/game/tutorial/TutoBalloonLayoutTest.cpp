/*
 * Places the tutorial card for several screens and wolf positions and checks the result against
 * rules instead of fixed coordinates: inside the safe margin, clear of the wolf and with the
 * pointer turned towards it. Only the side and the height are given for each case; the other
 * expectations follow from the layout's constants.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/tutorial/TutoBalloonLayout.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vector2;

// Brings an angle into -180 to 180 degrees, so that directions on either side of the wrap compare
// as close: 350 becomes -10.
float Turn(float degrees) { return std::remainder(degrees, 360.0f); }

TEST(TutoBalloonLayout, keeps_the_card_on_screen_clear_of_the_wolf_with_its_pointer_towards_it) {
  struct Case {
    const char* name;
    Vector2 canvas;
    Vector2 wolf;
    Vector2 card;
    bool bAbove;
    float height;  // of the card placed
  };
  // Room is counted along y, which grows upwards. In the last case there are 935 - 427 = 508 units
  // above the wolf and 427 below, so the card goes above, and its 400 shrink to 274 to leave space
  // for the gap and the margin.
  const Case cases[] = {
      {"a wolf low on the left, as it runs: the card above it", {1920, 1080}, {300, 300}, {1500, 225}, true, 225},
      {"a wolf high on its crest: the card below it", {1920, 1080}, {300, 800}, {1500, 500}, false, 500},
      {"a wolf above the middle, the card too tall for the room above it", {1920, 1080}, {300, 560}, {1500, 300},
       false, 300},
      {"a wolf off the screen's left edge", {1920, 1080}, {-200, 300}, {1500, 225}, true, 225},
      {"a 4:3 screen narrower than the card", {1610, 1288}, {515, 400}, {1500, 400}, true, 400},
      {"a 21:9 screen, too short for the card on either side: it gives up its spare height", {2217, 935},
       {230, 427}, {1500, 400}, true, 274},
  };
  constexpr float kMargin = TutoBalloonLayout::kSafeMargin;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TutoBalloonPlacement placement = TutoBalloonLayout::Place(c.canvas, c.wolf, c.card);
    const Rect& card = placement.Card;
    EXPECT_EQ(placement.bAboveWolf, c.bAbove);
    EXPECT_GE(card.x, kMargin - 1e-3f);
    EXPECT_GE(card.y, kMargin - 1e-3f);
    EXPECT_LE(card.xMax(), c.canvas.x - kMargin + 1e-3f);
    EXPECT_LE(card.yMax(), c.canvas.y - kMargin + 1e-3f);
    EXPECT_FLOAT_EQ(card.height, c.height);
    EXPECT_FLOAT_EQ(card.width, std::min(c.card.x, c.canvas.x - 2 * kMargin));
    // Clear of the wolf, on its side of it.
    if (c.bAbove) {
      EXPECT_GE(card.y - c.wolf.y, TutoBalloonLayout::kGapFromWolf - 1e-3f);
    } else {
      EXPECT_GE(c.wolf.y - card.yMax(), TutoBalloonLayout::kGapFromWolf - 1e-3f);
    }
    // The pointer stands on the edge facing the wolf and points at it, or as
    // near it as its turn allows.
    EXPECT_FLOAT_EQ(placement.PointerBase.y, c.bAbove ? card.y : card.yMax());
    EXPECT_GE(placement.PointerBase.x, card.x);
    EXPECT_LE(placement.PointerBase.x, card.xMax());
    const Vector2 towards = c.wolf - placement.PointerBase;
    const float wolfDirection = std::atan2(towards.y, towards.x) * engine::kRadToDeg;
    // With no rotation the pointer faces straight down, which is -90 degrees. A card below the
    // wolf therefore needs about half a turn.
    const float pointing = -90 + placement.PointerRotation;
    const float miss = std::abs(Turn(pointing - wolfDirection));
    const float vertical = c.bAbove ? -90.0f : 90.0f;
    const float needed = std::abs(Turn(wolfDirection - vertical));
    // The turn is limited on either side of the vertical, so the miss is whatever exceeds the
    // limit. With a limit of 30 degrees, a wolf 50 degrees off the vertical would be missed by 20.
    EXPECT_NEAR(miss, std::max(0.0f, needed - TutoBalloonLayout::kMaxPointerTurn), 0.01f);
  }
}

}  // namespace
}  // namespace game
