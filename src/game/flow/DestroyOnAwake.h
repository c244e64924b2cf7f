#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Removes its object, children included, as soon as it is created: for the
// helpers a scene needs only while it is being laid out.
class DestroyOnAwake : public engine::Component {
 protected:
  void onCreate() override { gameObject().destroy(); }
};

// Removes its object on the platforms that have no use for it; this build
// keeps it.
class DestroyOnAwakeIOS : public engine::Component {};

}  // namespace game
