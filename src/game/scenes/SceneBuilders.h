#pragma once

#include "game/flow/Game.h"
#include "game/runner/AIWolfTemplate.h"

namespace engine {
class World;
}

namespace game {

// What each scene holds, one file per scene.
void buildStartupScene(engine::World& world);
void buildMenuScene(engine::World& world);
void buildTimeRunScene(engine::World& world);
void buildInfiniteRunScene(engine::World& world);
void buildTutorialScene(engine::World& world);

// The controller every game scene holds, on the object that also sends a
// scene opened on its own through the start-up scene.
Game& buildGameController(engine::World& world, Game::Definition definition);
// The controller's tuning the game scenes share; a scene that differs
// starts from it and changes what it needs.
Game::Definition gameSceneControllerTuning();
// The computer-driven wolves that controller sends over the background hills.
AIWolfDefinition packWolfTuning();

}  // namespace game
