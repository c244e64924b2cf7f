#pragma once

#include "game/terrain/TerrainTrigger.h"

namespace game {

// One end of the flat stretch between two territories on the main slope: the
// player's wolf passing it switches the controller's "on the flat stretch"
// flag (on at the first end, off at the second), and the trigger goes. The
// test is on x alone, so it cannot be missed however fast or high the wolf
// passes. The music is held off between the two ends.
class TriggerChangeBounds : public TerrainTrigger {
 public:
  // How long the music takes to fade out at the start of the stretch.
  static constexpr float kMusicFadeOffSeconds = 1;

  explicit TriggerChangeBounds(engine::Vector2 size)
      : TerrainTrigger({.Kind = eTerrainTriggerKind::ChangeBounds, .Size = size}) {}

  bool HasBeenTriggered() const { return m_HasBeenTriggered; }

 protected:
  void onUpdate() override;

 private:
  bool m_HasBeenTriggered = false;
};

}  // namespace game
