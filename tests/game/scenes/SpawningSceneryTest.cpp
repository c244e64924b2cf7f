/*
 * Builds the main slope with the timed run's spawning and moves a camera along it, to see that the
 * managers hang below the slope and that the pools are large enough. The fixture sets up camera,
 * slope and spawning in that order, and RunOn then advances camera and engine together. The pool
 * sizes handed to the builder are the same ones the expected total is summed from.
 */
#include "game/scenes/SpawningScenery.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "game/scenes/TerrainScenery.h"
#include "game/spawning/Bird.h"
#include "game/spawning/SpawnManager.h"
#include "game/spawning/Spawner.h"
#include "game/spawning/Spawner_BirdFlock.h"
#include "game/terrain/KG_Run.h"

namespace {

// The timed run's hills and spawning under a camera running on at 24 m/s.
class TimedRunSpawning : public ::testing::Test {
 protected:
  TimedRunSpawning() {
    engine::World& world = engine.world();
    // The batch lives until the constructor ends, so the camera, the slope and the spawning are
    // created within it.
    engine::World::CreationBatch batch(world);
    engine::GameObject& view = world.createObject("Camera");
    view.transform().setPosition({0, 8, -100});
    camera = &view.addComponent<engine::Camera>();
    camera->setOrthographicSize(14);
    slope = &game::buildMainSlope<game::KG_Run>(world, game::MainSlopeDefinition{});
    game::buildMainSlopeSpawning(world, *slope, pools, game::timedRunSpawning());
  }
  void RunOn(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The camera moves 24 / 60 = 0.4 m before each frame, which makes 24 m in 60 frames.
      camera->transform().translate({24.0f / 60.0f, 0, 0});
      engine.runFrame(1.0 / 60.0);
    }
  }
  // Pooled objects count too: the total must already match the pool sizes after one frame.
  std::size_t Made() {
    return engine.world().findComponents<game::Spawner>().size() + engine.world().findComponents<game::Bird>().size();
  }

  engine::Engine engine{3};
  // Declared after the engine it is built on, so it is also destroyed before it.
  engine::PhysicsSystem physics{engine};
  const game::SpawnerPoolSizes pools{};
  engine::Camera* camera = nullptr;
  game::Slope* slope = nullptr;
};

TEST_F(TimedRunSpawning, the_managers_walk_below_the_main_slope_and_the_birds_pool_is_named_for_the_flocks) {
  RunOn(1);
  const auto managers = engine.world().findComponents<game::SpawnManager>();
  EXPECT_EQ(managers.size(), game::timedRunSpawning().size());
  for (const game::SpawnManager* manager : managers) {
    EXPECT_EQ(manager->gameObject().parent(), &slope->gameObject());
  }
  EXPECT_NE(engine.world().findObject(game::Spawner_BirdFlock::kBirdPoolName), nullptr);
}

TEST_F(TimedRunSpawning, the_pools_made_up_front_last_a_long_run_with_nothing_more_made) {
  const std::size_t madeUpFront =
      static_cast<std::size_t>(pools.Stars + pools.Boosts + pools.Clouds + pools.Trees + pools.Decor +
                               pools.BirdFlocks + pools.Birds);
  RunOn(1);
  EXPECT_EQ(Made(), madeUpFront);
  // 5400 frames of 0.4 m make 2160 m; a pool that ran short and made another object would raise
  // the count.
  RunOn(60 * 90);  // a minute and a half: more than 2 km
  EXPECT_EQ(Made(), madeUpFront);
  EXPECT_EQ(engine::Log::errorCount(), 0u);
}

}  // namespace
