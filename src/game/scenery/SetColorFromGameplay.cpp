/*
 * Copies the territory's primary colour onto a picture once, then switches itself off.
 */
#include "game/scenery/SetColorFromGameplay.h"

#include "engine/ui/Image.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"

namespace game {

void SetColorFromGameplay::SetColor() {
  const Slope* mainSlope = Slope::InstanceMainSlope(world());
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  // Returning here leaves the component enabled, so the next frame tries again.
  if (!mainSlope || !pawn) return;
  if (engine::Image* image = m_Image.get()) {
    const engine::Color territory = mainSlope->GetPrimaryColor(pawn->Counts().NbLevels);
    image->setColor({territory.r, territory.g, territory.b, image->color().a});
  }
  // Reached even when the picture is gone, which also ends the retries.
  setEnabled(false);
}

}  // namespace game
