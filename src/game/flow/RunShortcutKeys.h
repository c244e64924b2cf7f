#pragma once

#include "engine/core/Component.h"

namespace game {

class GameModeManager;

// Keyboard shortcuts of the play scenes on a desktop: R plays the scene's run
// again, Escape goes back to the menu. Both switch scenes through the
// game-mode manager, behind its fade, at most once.
class RunShortcutKeys : public engine::Component {
 public:
  // How the scene's own run is started again.
  using Restart = void (GameModeManager::*)();

  explicit RunShortcutKeys(Restart restart) : m_Restart(restart) {}

 protected:
  void onUpdate() override;

 private:
  Restart m_Restart;
  // A switch is under way: the scene is about to go.
  bool m_bLeaving = false;
};

}  // namespace game
