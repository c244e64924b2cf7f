/*
 * Watches the player's pawn and opens the help page once, at the first counted crash.
 */
#include "game/tutorial/TutoHelpOnCrash.h"

#include "engine/services/Localization.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/tutorial/GUITutoPage.h"

namespace game {

void TutoHelpOnCrash::onUpdate() {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  GUITutoPage* page = m_Definition.Page.get();
  // m_bShown is set only past this line, so a missing pawn or page merely delays the opening.
  if (m_bShown || !pawn || !page || pawn->Counts().NbCrashes == 0) return;
  m_bShown = true;
  page->Show(engine::translate(world(), m_Definition.TauntTerm));
}

}  // namespace game
