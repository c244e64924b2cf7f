#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

// Marks its object to survive scene loads: the long-lived objects of the
// start-up scene carry it.
class PersistentGameObject : public engine::Component {
 protected:
  void onCreate() override { world().markPersistent(gameObject()); }
};

}  // namespace game
