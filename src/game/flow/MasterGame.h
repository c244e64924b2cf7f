#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

// The scene's top-level marker, reachable from anything in its world through Instance(world).
class MasterGame : public engine::Component {
 public:
  static MasterGame* Instance(const engine::World& world) { return world.service<MasterGame>(); }

 protected:
  void onCreate() override { world().services().provide(*this); }
  void onDestroy() override { world().services().withdraw(*this); }
};

}  // namespace game
