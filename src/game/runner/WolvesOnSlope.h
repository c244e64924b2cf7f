#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/terrain/SlopeEvents.h"

namespace game {

class ShuttlePawn;
class Slope;

// The wolves running on one slope, kept beside it on its object: they scroll
// with the slope, and take its colour, draw layer and scale whenever its look
// changes.
class WolvesOnSlope : public engine::Component, public OnSlopeMovedReceiver, public OnSlopeTintReceiver {
 public:
  // The slope's wolves, their list made when the first one steps on.
  static WolvesOnSlope& Of(Slope& slope);

  // A wolf steps on; it takes the slope's look at once when the slope has a
  // body material.
  void Add(ShuttlePawn& pawn);
  void Remove(ShuttlePawn& pawn);

  void OnSlopeMoved(engine::Vector3 delta) override;
  void OnSlopeTint(engine::Color bodyColor) override;

 private:
  std::vector<engine::Ref<ShuttlePawn>> m_PawnOnSlope;
};

}  // namespace game
