/*
 * Destroys its own game object once the app's data stops asking for the button.
 */
#include "game/tutorial/TutoHelpBtn.h"

#include "engine/core/GameObject.h"
#include "game/app/App.h"

namespace game {

void TutoHelpBtn::RemoveWhenNoLongerWanted() {
  const App* app = App::Singleton(world());
  if (app && !app->Data().Tuto.bShowHelpButton) gameObject().destroy();
}

}  // namespace game
