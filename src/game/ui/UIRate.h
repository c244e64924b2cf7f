#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The invitation to rate the game, on the button of its own object: shown
// once the player has gone far (the third territory in a run, or in the
// menu) and until it was used.
class UIRate : public engine::Component {
 public:
  // The territory count a run must reach before the invitation shows.
  static constexpr int kMinTerritories = 3;

  void OnClick();

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }

 private:
  engine::ClickBinding m_Click;
};

}  // namespace game
