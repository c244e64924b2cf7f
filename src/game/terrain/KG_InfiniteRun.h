#pragma once

#include "game/terrain/KG_Run.h"

namespace game {

// The infinite run's hills: every territory takes the mix of a random level.
class KG_InfiniteRun : public KG_Run {
 public:
  void SetLevel(int level) override;
};

}  // namespace game
