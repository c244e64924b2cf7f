#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/Label.h"
#include "game/flow/GameModeManager.h"
#include "game/support/GameFixture.h"
#include "game/support/RunScene.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/UIGame.h"

namespace game_test {

// A play scene with the systems the launcher makes, the interface's input
// among them, before the game starts.
struct ScreenScene {
  explicit ScreenScene(const char* scene, const char* record = game_test::kReturningPlayer) {
    game.storeRecord(record);
    game.launch(scene);
    game.runFrames(1);
  }

  game_test::GameFixture game;
  engine::InputSystem input{game.engine()};
  engine::InterfaceInput interfaceInput{game.engine(), input};
  engine::PhysicsSystem physics{game.engine()};
  engine::TweenSystem tweens{game.engine()};

  game::GameMode* mode() { return game::GameModeManager::Current(game.world()); }
  bool isShown(const char* objectName) {
    const engine::GameObject* object = game.world().findObject(objectName);
    return object && object->activeSelf();
  }
  void key(engine::Key pressed) {
    input.setKeyDown(pressed, true);
    game.runFrames(1);
    input.setKeyDown(pressed, false);
    game.runFrames(1);
  }
  game::UIGame& screens() { return *game::UIGame::Instance(game.world()); }
  // The words of the first label at or below the named object.
  std::string textOf(const char* objectName) {
    const engine::GameObject* object = game.world().findObject(objectName);
    const auto* label = object ? object->getComponentInChildren<engine::Label>() : nullptr;
    return label ? label->text() : std::string();
  }
};

// Waits for the menu's main screen.
inline game::UIGMMenu& WaitForMenu(ScreenScene& scene) {
  game::UIGMMenu* menu = nullptr;
  for (int i = 0; i < 60 * 20 && !(menu && menu->IsInMain()); ++i) {
    scene.game.runFrames(1);
    menu = game::UIGMMenu::Singleton(scene.game.world());
  }
  EXPECT_TRUE(menu && menu->IsInMain());
  return *menu;
}

// Waits for the menu's main screen, then opens the settings.
inline game::UIGMMenu& OpenSettings(ScreenScene& scene) {
  game::UIGMMenu* menu = &WaitForMenu(scene);
  menu->OnClickSetting();
  scene.game.runSeconds(0.5);
  return *menu;
}

// A run of three seconds, over, its result shown with the next pill.
inline void ReachTheEndOfARun(ScreenScene& scene) {
  scene.mode()->ReadyToStart();
  scene.game.runSeconds(3);
  scene.mode()->GameOver();
  scene.game.runSeconds(2.2);
}

}  // namespace game_test
