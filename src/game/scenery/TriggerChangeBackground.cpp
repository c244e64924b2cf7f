/*
 * Turns the player's entry into a background change, once per trigger.
 */
#include "game/scenery/TriggerChangeBackground.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/common/PlayerTag.h"
#include "game/scenery/Background.h"

namespace game {

void TriggerChangeBackground::onTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().compareTag(kPlayerTag)) return;
  if (Background* background = Background::Instance(world())) {
    // The territory is handed over first, so the change starts with it already set.
    background->NextSlopeParam(ChangeSlopeParams());
    background->ChangeBackground(false);
  }
  gameObject().destroy();
}

}  // namespace game
