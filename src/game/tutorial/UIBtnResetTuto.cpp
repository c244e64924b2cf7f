#include "game/tutorial/UIBtnResetTuto.h"

#include "engine/core/Engine.h"
#include "game/common/SceneNames.h"
#include "game/tutorial/TutoInGame.h"

namespace game {

void UIBtnResetTuto::onStart() {
  if (engine::Button* button = getComponent<engine::Button>()) m_Click.bind(button, [this] { OnClick(); });
}

void UIBtnResetTuto::OnClick() {
  TutoInGame::StoreInGameTutoPending(true);
  engine().scenes().loadScene(SceneNames::TimeRun);
}

}  // namespace game
