#pragma once

#include "engine/core/Component.h"
#include "game/common/UpdateOrder.h"
#include "game/flow/GameModeManager.h"

namespace game {

// The restart shortcut of the play scenes on a desktop: R (or a controller's
// Y) plays the scene's run again, through the game-mode manager, behind its
// fade, at most once.
// (Escape pauses: the screens handle it.)
class RunShortcutKeys : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Commands); }

  explicit RunShortcutKeys(GameModeManager::Restart restart) : m_Restart(restart) {}

 protected:
  void onUpdate() override;

 private:
  GameModeManager::Restart m_Restart;
  // A switch is under way: the scene is about to go.
  bool m_bLeaving = false;
};

}  // namespace game
