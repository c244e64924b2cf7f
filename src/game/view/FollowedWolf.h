#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

// The wolf the view follows, as the layers that scroll with it and the
// scene's controller see it: the player's wolf, whose controller registers
// itself with its world while it lives.
class FollowedWolf {
 public:
  // The world's followed wolf, or nullptr while there is none (before the
  // player's wolf is made).
  static const FollowedWolf* Current(const engine::World& world) { return world.service<FollowedWolf>(); }

  // How far the wolf moved since the previous frame; nothing while it has no
  // body to measure.
  virtual std::optional<engine::Vector2> MoveSinceLastFrame() const = 0;
  // Whether it is crossing the flat stretch between two territories.
  virtual bool bOnFlatChangingLevel() const = 0;

 protected:
  FollowedWolf() = default;
  ~FollowedWolf() = default;
  FollowedWolf(const FollowedWolf&) = delete;
  FollowedWolf& operator=(const FollowedWolf&) = delete;

  void BecomeFollowed(engine::World& world) { world.services().provide<FollowedWolf>(*this); }
  void StopBeingFollowed(engine::World& world) { world.services().withdraw<FollowedWolf>(*this); }
};

}  // namespace game
