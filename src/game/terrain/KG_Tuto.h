#pragma once

#include "game/terrain/KeypointGenerator.h"

namespace game {

// The tutorial's hills: one fixed course to practise on, then flat ground.
class KG_Tuto : public KeypointGenerator {
 public:
  void GenerateKeypoint(KeypointList& keypoints) override;
};

}  // namespace game
