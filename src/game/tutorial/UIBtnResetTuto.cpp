#include "game/tutorial/UIBtnResetTuto.h"

#include "game/audio/GameMusic.h"
#include "game/flow/GameModeManager.h"
#include "game/tutorial/TutoInGame.h"

namespace game {

void UIBtnResetTuto::onStart() {
  if (engine::Button* button = getComponent<engine::Button>()) m_Click.bind(button, [this] { OnClick(); });
}

// Off the pause page as its other buttons leave it: the music comes back,
// and the timed run follows the manager's fade like every scene switch.
void UIBtnResetTuto::OnClick() {
  TutoInGame::StoreInGameTutoPending(world(), true);
  if (GameMusic* music = GameMusic::Instance(world())) music->ResumeGame(false);
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToTimeRun();
}

}  // namespace game
