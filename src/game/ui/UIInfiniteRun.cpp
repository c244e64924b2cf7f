/*
 * Refreshes the pause page's territory text whenever the run is paused, then hands over to the
 * base class for the pausing itself.
 */
#include "game/ui/UIInfiniteRun.h"

#include "engine/services/Localization.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

std::string UIInfiniteRun::TerritoryText(const engine::World& world) {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  return engine::translate(world, "Run/Territory") + " " + std::to_string(pawn ? pawn->Counts().NbLevels : 0);
}

void UIInfiniteRun::OnPausedStart() {
  // Written before the base starts the transition to the paused page.
  if (engine::Label* label = m_Definition.TextTerritory.get()) label->setText(TerritoryText(world()));
  UIGameMode::OnPausedStart();
}

}  // namespace game
