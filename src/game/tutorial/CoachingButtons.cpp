#include "game/tutorial/CoachingButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutoHelpBtn.h"
#include "game/tutorial/UIBtnResetTuto.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/RunScreensTemplate.h"

namespace game {

// The replay pill stands at the foot of the help panel, under how to play.
constexpr engine::Vector2 kReplayPill{600, 88};
constexpr engine::Vector2 kReplayPillPosition{0, 8};

void AddCoachingButtons(const RunScreens& screens) {
  screens.help.gameObject().addComponent<TutoHelpBtn>();
  const InterfaceKit kit(screens.root.world());
  kit.pill(screens.helpPanel, "BtnReplayCoachedRun", "Tutorial/ReplayCoachedRun", false, {0.5f, 0},
           kReplayPillPosition, kReplayPill)
      .gameObject()
      .addComponent<UIBtnResetTuto>();
}

}  // namespace game
