/*
 * Decides at each enabling whether its object stays visible, binding the click only if it does,
 * and answers a click by recording it in App before opening the configured address.
 */
#include "game/ui/UIRate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/WebBrowser.h"
#include "game/app/App.h"
#include "game/app/GameAddresses.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

void UIRate::onEnable() {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  const App* app = App::Singleton(world());
  // With no player or pawn the count is not tested; with one, 2 levels hide the object and 3 let
  // it stay.
  const bool bNotFarEnough = pawn && pawn->Counts().NbLevels < kMinTerritories;
  const bool bNowhereToRate = GameAddresses::Configured().RateGame.empty();
  if (bNotFarEnough || bNowhereToRate || (app && !app->Data().bShouldAskRateUs)) {
    gameObject().setActive(false);
    return;
  }
  m_Click.bind(getComponent<engine::Button>(), [this] { OnClick(); });
}

void UIRate::OnClick() {
  // Kept with the next save of the record.
  if (App* app = App::Singleton(world())) app->RateUsAsked();
  if (engine::WebBrowser* browser = world().service<engine::WebBrowser>()) browser->open(GameAddresses::Configured().RateGame);
}

}  // namespace game
