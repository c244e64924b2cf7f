#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/modes/GMRun.h"
#include "game/terrain/HillChunk.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/terrain/Slope.h"
#include "game/terrain/TerrainTrigger.h"

namespace terrain_test {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct ExpectedKeypoint {
  float x, y, groundHeight;
};

// The keypoints, in order, each numbered one more than the one before from 0.
inline void ExpectKeypoints(const game::KeypointList& keypoints,
                            const std::vector<ExpectedKeypoint>& expected) {
  ASSERT_EQ(keypoints.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(keypoints[i].position.x, expected[i].x, 1e-3) << "keypoint " << i;
    EXPECT_NEAR(keypoints[i].position.y, expected[i].y, 1e-3) << "keypoint " << i;
    EXPECT_NEAR(keypoints[i].groundHeight, expected[i].groundHeight, 1e-3) << "keypoint " << i;
    EXPECT_EQ(keypoints[i].index, static_cast<int>(i)) << "keypoint " << i;
  }
}

// Zigzags between heights 0 and 10 with a keypoint every 30 m: every odd
// keypoint after a trough is a crest.
class EvenZigzag : public game::KeypointGenerator {
 public:
  void GenerateKeypoint(game::KeypointList& keypoints) override {
    game::SlopeKeypoint next = game::SlopeKeypoint::NextFrom(keypoints.back());
    next.position.x += 30;
    next.position.y = keypoints.back().position.y == 0 ? 10 : 0;
    AddKeypoint(keypoints, next);
  }
};

// A chunk object with no renderers: the hills' logic without their drawing.
inline game::HillChunkTemplate BareChunkTemplate() {
  return [](engine::World& world, engine::GameObject& slope) -> engine::GameObject& {
    engine::GameObject& chunk = world.createObject("HillChunk", &slope);
    chunk.addComponent<game::HillChunk>();
    return chunk;
  };
}

inline game::Slope::Definition MainSlopeDefinition() {
  game::Slope::Definition definition;
  definition.HillChunkPrefab = BareChunkTemplate();
  definition.ChangeLevelTriggerPrefab =
      game::MakeTerrainTriggerTemplate({.Kind = game::eTerrainTriggerKind::ChangeLevel});
  definition.ChangeBoundsTriggerPrefab =
      game::MakeTerrainTriggerTemplate({.Kind = game::eTerrainTriggerKind::ChangeBounds});
  return definition;
}

// What the scene's background does for a background slope as it starts: it
// gives the slope its first look, so that the slope draws its hills.
class FirstLook : public engine::Component {
 protected:
  void onStart() override {
    if (auto* slope = getComponent<game::Slope>()) slope->ChangeLevelInternal(slope->FirstKeypoint(), false);
  }
};

// A slope object with its generator, built as a scene builds it (a
// background slope with its first look).
template <class Generator>
game::Slope& AddSlope(engine::World& world, game::Slope::Definition definition) {
  engine::World::CreationBatch batch(world);
  const bool bBackground = definition.bBackground;
  engine::GameObject& object = world.createObject(bBackground ? "BackgroundSlope" : "MainSlope");
  object.addComponent<Generator>();
  game::Slope& slope = object.addComponent<game::Slope>(std::move(definition));
  if (bBackground) object.addComponent<FirstLook>();
  return slope;
}

// Runs a scene named sceneName that holds one slope, for a frame.
template <class Generator>
game::Slope& LoadSlopeScene(engine::Engine& engine, const std::string& sceneName,
                            game::Slope::Definition definition = MainSlopeDefinition()) {
  engine.scenes().registerScene(sceneName, [definition](engine::World& world) {
    AddSlope<Generator>(world, definition);
  });
  engine.scenes().loadSceneNow(sceneName);
  engine.runFrame(kFrameSeconds);
  return *engine.world().findComponent<game::Slope>();
}

// The same scene with the game mode that decides how its territories go, left
// out of play (no game-mode manager makes it current).
template <class Generator, class Mode>
game::Slope& LoadSlopeSceneOfMode(engine::Engine& engine, const std::string& sceneName) {
  engine.scenes().registerScene(sceneName, [](engine::World& world) {
    AddSlope<Generator>(world, MainSlopeDefinition());
    world.createObject("GameMode").addComponent<Mode>(game::GMRun::Definition{});
  });
  engine.scenes().loadSceneNow(sceneName);
  engine.runFrame(kFrameSeconds);
  return *engine.world().findComponent<game::Slope>();
}

}  // namespace terrain_test
