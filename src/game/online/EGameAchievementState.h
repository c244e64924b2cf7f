#pragma once

#include <cstdint>

namespace game {

// How far an objective has got. States only move forward while the
// application runs: an objective is revealed when its level becomes active
// and unlocked when its condition is met.
enum class EGameAchievementState : std::int32_t {
  HIDDEN = 0,
  REVEALED = 1,
  UNLOCKED = 2,
};

}  // namespace game
