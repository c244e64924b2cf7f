#pragma once

#include "engine/core/Engine.h"
#include "game/terrain/KeypointGenerator.h"

namespace game {

// The background slopes' hills: the same random zigzags as the menu's,
// drawn from the cosmetic random numbers (nobody runs on them but the pack).
class KG_Background : public KeypointGenerator {
 public:
  void GenerateKeypoint(KeypointList& keypoints) override { GenerateRandomZigzags(keypoints); }

 protected:
  engine::Random& RandomNumbers() override { return engine().cosmeticRandom(); }
};

}  // namespace game
