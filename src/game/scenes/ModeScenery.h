#pragma once

#include <utility>

#include "engine/core/World.h"
#include "game/audio/GameSounds.h"
#include "game/flow/RunShortcutKeys.h"
#include "game/runner/ScoreManager.h"
#include "game/scenery/Background.h"
#include "game/scenes/BackgroundScenery.h"

namespace game {

// A game scene's mode, with the score keeper it resets and, after both, the
// background with its territory chime, on the scenery's object: the
// background's first territory is counted for the wolf the mode makes, so it
// must start after the mode (and after the main slope and the scenery).
template <class Mode, class Definition>
Mode& buildModeAndBackground(engine::World& world, Definition definition, BackgroundScenery& scenery) {
  engine::World::CreationBatch batch(world);
  world.createObject("ScoreManager").addComponent<ScoreManager>();
  Mode& mode = world.createObject("GameMode").addComponent<Mode>(std::move(definition));
  scenery.Object.addComponent<Background>(std::move(scenery.Colours));
  AddRunSound(scenery.Object, GameSounds::Territory());
  return mode;
}

// R plays the scene's run again.
inline void buildRunShortcutKeys(engine::World& world, GameModeManager::Restart restart) {
  world.createObject("RunShortcutKeys").addComponent<RunShortcutKeys>(restart);
}

}  // namespace game
