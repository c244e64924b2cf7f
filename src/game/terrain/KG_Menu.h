#pragma once

#include "game/terrain/KeypointGenerator.h"

namespace game {

// The menu's hills, behind the menu screens: random zigzags between heights 0 and 10.
class KG_Menu : public KeypointGenerator {
 public:
  void GenerateKeypoint(KeypointList& keypoints) override { GenerateRandomZigzags(keypoints); }
};

}  // namespace game
