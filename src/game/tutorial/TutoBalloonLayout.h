#pragma once

#include "engine/core/Math.h"

namespace game {

// Where the tutorial's balloon stands on the canvas: a card beside the wolf,
// above it when there is room (below it otherwise), inside the screen's safe
// margin whatever the wolf does, and a pointer from the card's edge turned
// towards the wolf.
struct TutoBalloonPlacement {
  engine::Rect Card;           // canvas units, lower-left origin
  engine::Vector2 PointerBase;  // on the card's edge facing the wolf
  float PointerRotation = 0;    // degrees, counter-clockwise, from pointing straight down
  bool bAboveWolf = true;
};

struct TutoBalloonLayout {
  // Clear space between the wolf's centre and the card.
  static constexpr float kGapFromWolf = 170;
  // The pointer keeps off the card's rounded corners.
  static constexpr float kPointerCornerInset = 90;
  // The pointer turns at most this far from the vertical.
  static constexpr float kMaxPointerTurn = 60;
  static constexpr float kSafeMargin = 64;
  // Where the wanted height fits on neither side of the wolf, the card gives
  // up its spare height down to this, rather than cover the wolf.
  static constexpr float kMinCardHeight = 225;

  // The card of the wanted size (narrower only if the screen is, lower only
  // if the wolf leaves too little room) for a wolf at this point of a canvas
  // of this size.
  static TutoBalloonPlacement Place(engine::Vector2 canvasSize, engine::Vector2 wolf, engine::Vector2 cardSize);
};

}  // namespace game
