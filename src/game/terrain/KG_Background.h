#pragma once

#include "game/terrain/KeypointGenerator.h"

namespace game {

// The background slopes' hills: the same random zigzags as the menu's.
class KG_Background : public KeypointGenerator {
 public:
  void GenerateKeypoint(std::vector<SlopeKeypoint>& keypoints) override { GenerateRandomZigzags(keypoints); }
};

}  // namespace game
