#include "game/scenery/TriggerChangeBounds.h"

#include "engine/core/Transform.h"
#include "game/audio/GameMusic.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void TriggerChangeBounds::onUpdate() {
  if (m_HasBeenTriggered) return;
  ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  if (!player || player->transform().position().x < transform().position().x) return;
  const bool bOnFlat = !player->bOnFlatChangingLevel();
  player->bOnFlatChangingLevel(bOnFlat);
  // The music rests over the flat stretch and a new track greets the territory.
  if (GameMusic* music = GameMusic::Instance(world())) {
    if (bOnFlat) {
      music->PauseGame(true, kMusicFadeOffSeconds);
    } else {
      music->ResumeGame(true);
    }
  }
  m_HasBeenTriggered = true;
  gameObject().destroy();
}

}  // namespace game
