#include "game/scenery/TriggerChangeBounds.h"

#include "engine/core/Transform.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void TriggerChangeBounds::onUpdate() {
  if (m_HasBeenTriggered) return;
  ShuttlePlayerController* player = ShuttlePlayerController::Instance();
  if (!player || player->transform().position().x < transform().position().x) return;
  player->bOnFlatChangingLevel(!player->bOnFlatChangingLevel());
  m_HasBeenTriggered = true;
  gameObject().destroy();
}

}  // namespace game
