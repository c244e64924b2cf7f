#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

// The wolf the view follows, as the layers that scroll with it and the
// scene's controller see it: the player's wolf, whose controller registers
// itself here while it lives.
class FollowedWolf {
 public:
  // The scene's followed wolf, or nullptr while there is none (before the
  // player's wolf is made).
  static const FollowedWolf* Current() { return s_Current; }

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

  void BecomeFollowed() { s_Current = this; }
  void StopBeingFollowed() {
    if (s_Current == this) s_Current = nullptr;
  }

 private:
  static inline const FollowedWolf* s_Current = nullptr;
};

}  // namespace game
