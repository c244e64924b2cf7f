#include <gtest/gtest.h>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "game/flow/Game.h"
#include "game/runner/AIWolfTemplate.h"
#include "game/runner/EffectManager.h"
#include "game/runner/RunEffects.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/RunScene.h"
#include "game/view/ScreenBounds.h"

namespace game {
namespace {

// Where the player's wolf is after twelve seconds of a timed run played by
// the same hand (a second pressed, a second let go), with or without more
// wolves in the pack and more effects than the run makes by itself.
engine::Vector2 WolfAfterARun(bool bMoreScenery) {
  game_test::RunScene scene(SceneNames::TimeRun);
  ShuttlePlayerController& player = *ShuttlePlayerController::Instance(scene.game.world());
  engine::World& world = scene.game.world();
  for (int second = 0; second < 12; ++second) {
    if (second % 2 == 0) {
      scene.input.press({640, 600});
    } else {
      scene.input.release();
    }
    if (bMoreScenery) {
      engine::GameObject* wolf = nullptr;
      {
        engine::World::CreationBatch batch(world);
        wolf = &MakeAIWolfTemplate()(world);
        wolf->transform().setPosition({CurrentScreenBoundsX(world).y - 5, 0, 0});
      }
      engine::sendEvent(*wolf, &OnSentOnBackgroundSlopeReceiver::OnSentOnBackgroundSlope,
                        *Game::Instance(scene.game.world())->BackgroundSlope());
      EffectManager::Singleton(world)->StartEffect(ShuttlePawn::kLandingEffectName, player.transform().position(), 0);
      player.gameObject().getComponentInChildren<FeverEffect>()->getComponent<engine::ParticleEmitter>()->play();
    }
    scene.game.runSeconds(1);
  }
  return player.Rigidbody()->position();
}

TEST(SceneryIsolation, the_pack_and_the_effects_never_change_the_players_run) {
  const engine::Vector2 alone = WolfAfterARun(false);
  const engine::Vector2 among = WolfAfterARun(true);
  EXPECT_GT(alone.x, 100) << "the wolf ran";
  EXPECT_EQ(alone, among);
}

}  // namespace
}  // namespace game
