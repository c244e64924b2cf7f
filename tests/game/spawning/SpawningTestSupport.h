#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "game/app/App.h"
#include "game/common/PoolObjectBank.h"
#include "game/online/GameAchievementManager.h"
#include "game/spawning/ISpawnerFactory.h"
#include "game/spawning/SpawnManager.h"
#include "game/spawning/Spawner_Cloud.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"
#include "game/terrain/SlopeTestSupport.h"
#include "game/view/ScreenBounds.h"

namespace spawning_test {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A factory that writes down every point offered to it and answers as its
// rule says (every point taken, unless told otherwise). Its gap after a
// success is always the same.
class ScriptedFactory : public game::ISpawnerFactory {
 public:
  using Rule = std::function<bool(const game::SpawnerFactoryArgument&)>;

  ScriptedFactory(int weight, float gap, Rule rule = {})
      : ISpawnerFactory({.PoolObjectBank = {},
                         .NbChancesToBeSelected = weight,
                         .DistanceAfterSpawnMin = gap,
                         .DistanceAfterSpawnMax = gap}),
        m_Rule(std::move(rule)) {}

  bool Spawn(const game::SpawnerFactoryArgument& argument) override {
    const bool bTaken = !m_Rule || m_Rule(argument);
    offered.push_back(argument);
    if (bTaken) taken.push_back(argument);
    return bTaken;
  }

  std::vector<game::SpawnerFactoryArgument> offered;
  std::vector<game::SpawnerFactoryArgument> taken;

 private:
  Rule m_Rule;
};

// A plain pooled spawner that draws nothing.
inline game::ObjectTemplate MarkerTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& marker = world.createObject("Marker");
    marker.addComponent<game::Spawner_Cloud>(game::Spawner::Parts{});
    return marker;
  };
}

// A camera over the start of a main slope, a spawn manager below the slope
// with the factories the test gives it, and whatever else the test adds, all
// built as a scene builds them. Frames are 1/60 s.
class WalkWorld {
 public:
  using AddFactories = std::function<void(engine::GameObject& manager)>;

 private:
  // Before the engine: they outlive what the engine holds.
  platform_test::TempFolder m_Folder;
  engine::PreferenceStore m_Preferences{m_Folder / "prefs.json"};

 public:
  engine::Engine engine;

  // The application's record (in a folder of the test's own) and the
  // objectives, for tests that need the player's level.
  void withObjectives() {
    m_Preferences.load();
    engine.setPreferences(&m_Preferences);
    engine::World::CreationBatch batch(engine.world());
    engine.world().createObject("App").addComponent<game::App>();
    engine.world().createObject("GameAchievementManager").addComponent<game::GameAchievementManager>();
  }

  template <class Generator = terrain_test::EvenZigzag>
  game::SpawnManager& build(game::SpawnManager::Definition manager, const AddFactories& addFactories) {
    engine::World& world = engine.world();
    {
      engine::World::CreationBatch batch(world);
      engine::GameObject& camera = world.createObject("Camera");
      camera.transform().setPosition({0, 5, -100});
      camera.addComponent<engine::Camera>().setOrthographicSize(10);
      game::Slope& slope = terrain_test::AddSlope<Generator>(world, terrain_test::MainSlopeDefinition());
      manager.Slope = &slope;
      engine::GameObject& managerObject = world.createObject("Manager", &slope.gameObject());
      m_Manager = &managerObject.addComponent<game::SpawnManager>(manager);
      if (addFactories) addFactories(managerObject);
    }
    frames(1);
    return *m_Manager;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrameSeconds);
  }
  void seconds(double duration) { frames(static_cast<int>(duration / kFrameSeconds + 0.5)); }

  // Moves the camera so that the screen's right edge is at x.
  void moveRightEdgeTo(float x) {
    engine::Camera* camera = engine::Camera::main(engine.world());
    const float halfWidth = camera->viewRect().width / 2;
    camera->transform().setPosition({x - halfWidth, 5, -100});
  }
  float screenLeft() { return game::CurrentScreenBoundsX(engine.world()).x; }
  float screenRight() { return game::CurrentScreenBoundsX(engine.world()).y; }

  // Makes the slope reach at least x.
  void growSlopeTo(float x) {
    while (slope().Keypoints().back().position.x < x) slope().generateKeypoints();
  }

  game::Slope& slope() { return *game::Slope::InstanceMainSlope(engine.world()); }
  game::SpawnManager& manager() const { return *m_Manager; }

  // A point of segment index (from keypoint index to the next), at x, as a
  // manager offers it.
  game::SpawnerFactoryArgument PointOn(std::size_t index, float x) {
    const game::KeypointList& keypoints = slope().Keypoints();
    float height = 0;
    engine::Vector2 direction;
    game::GetSlopeHeightDirection(keypoints[index], keypoints[index + 1], x, height, direction);
    return {.position = {x, height},
            .normalUp = {direction.y, -direction.x},
            .slope = &slope(),
            .indexKeypoint = static_cast<int>(index),
            .keypointA = keypoints[index].position,
            .keypointB = keypoints[index + 1].position};
  }

  // Where every spawner of a kind that is out of its pool stands.
  template <class Kind>
  std::vector<engine::Vector3> PlacedPositions() {
    std::vector<engine::Vector3> positions;
    for (Kind* spawner : engine.world().findComponents<Kind>()) {
      if (spawner->enabled()) positions.push_back(spawner->transform().position());
    }
    return positions;
  }

  // A bank of markers, on an object of its own.
  game::PoolObjectBank& markerBank(const std::string& name = "Markers") {
    return engine.world().createObject(name).addComponent<game::PoolObjectBank>(
        game::PoolObjectBank::Definition{.PoolObjectPrefab = MarkerTemplate(), .PoolSizeOnAwake = 0});
  }

 private:
  game::SpawnManager* m_Manager = nullptr;
};

}  // namespace spawning_test
