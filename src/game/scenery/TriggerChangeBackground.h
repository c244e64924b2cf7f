#pragma once

#include "engine/physics/TriggerReceiver.h"
#include "game/terrain/TerrainTrigger.h"

namespace game {

// The start of a new territory on the main slope: when the player's wolf
// enters it, the background changes to the territory's look (ChangeSlopeParams,
// given by the slope as it places the trigger), and the trigger goes.
class TriggerChangeBackground : public TerrainTrigger, public engine::TriggerReceiver {
 public:
  explicit TriggerChangeBackground(engine::Vector2 size)
      : TerrainTrigger({.Kind = eTerrainTriggerKind::ChangeLevel, .Size = size}) {}

  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
