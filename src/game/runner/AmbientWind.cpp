/*
 * Turns the speed of the player's wolf into a wind drive between 0 and 1 on every update.
 */
#include "game/runner/AmbientWind.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void AmbientWind::onUpdate() {
  float speed = 0;
  if (const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world())) {
    if (const auto* body = player->getComponent<engine::Rigidbody2D>()) speed = body->velocity().length();
  }
  // A speed of 24 gives (24 - 8) / 32 = 0.5; with no player or body, the speed of 0 clamps to 0.
  m_Wind.setDrive(std::clamp((speed - kCalmSpeed) / (kFullDriveSpeed - kCalmSpeed), 0.0f, 1.0f));
}

}  // namespace game
