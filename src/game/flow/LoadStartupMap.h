#pragma once

#include "engine/core/Component.h"

namespace game {

// Sends a game scene opened on its own through the start-up scene first, so
// that the long-lived objects exist. The game camera is the sign that they do.
class LoadStartupMap : public engine::Component {
 protected:
  void onCreate() override;
};

}  // namespace game
