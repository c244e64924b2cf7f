/*
 * Stores the owner's address in the body definition's user data, and casts it back from the
 * finished body.
 */
#include "engine/physics/PhysicsBodyOwner.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace engine {

PhysicsBodyOwner* PhysicsBodyOwner::of(b2Body& body) {
  return reinterpret_cast<PhysicsBodyOwner*>(body.GetUserData().pointer);
}

void PhysicsBodyOwner::claim(b2BodyDef& def) { def.userData.pointer = reinterpret_cast<std::uintptr_t>(this); }

}  // namespace engine
