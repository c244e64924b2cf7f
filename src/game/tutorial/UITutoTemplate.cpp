/*
 * Builds the tutorial's screens from the shared settings screens, adds the localized title and the
 * coaching buttons, and puts UITuto on their root last.
 */
#include "game/tutorial/UITutoTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "game/tutorial/CoachingButtons.h"
#include "game/tutorial/UITuto.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/RunScreensTemplate.h"

namespace game {

UITuto& BuildUITuto(engine::World& world) {
  // BuildTutoScreens holds a batch of its own around this call, so the two nest.
  engine::World::CreationBatch batch(world);
  const InterfaceKit kit(world);
  const SettingsScreens built = BuildSettingsScreens(kit, "UITuto", UITuto::kScoreTab);
  PanelTitle(kit, built.settingsPanel).gameObject().addComponent<engine::LocalizedLabel>("Menu/Tutorial");
  AddCoachingButtons(built.parts);
  return built.parts.root.addComponent<UITuto>(built.screens);
}

}  // namespace game
