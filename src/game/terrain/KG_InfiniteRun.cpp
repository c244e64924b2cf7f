#include "game/terrain/KG_InfiniteRun.h"

#include "engine/core/Engine.h"

namespace game {

void KG_InfiniteRun::SetLevel(int /*level*/) {
  // Level 0 (plain hills only) is one of the draws.
  KG_Run::SetLevel(RandomNumbers().range(0, 10));
}

}  // namespace game
