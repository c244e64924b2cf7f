#pragma once

#include <bit>

#include "engine/core/Component.h"

namespace game {

// Keeps the world's origin near the player's wolf, however far it runs: once
// the wolf is kShiftBeyond metres from the origin, the origin moves by whole
// steps of kShiftStep to just behind it, at the end of the frame
// (engine::Engine::shiftOrigin), and everything in the world follows. Far
// from the origin a float holds a position too coarsely for the physics: its
// time of impact stops converging and a frame costs ever more. The steps are
// a power of two, so every position the game holds near the wolf moves
// exactly and every distance it measures stays the same. On the wolf's root.
class OriginUnderWolf : public engine::Component {
 public:
  static constexpr float kShiftBeyond = 8192;
  static constexpr float kShiftStep = 4096;

 protected:
  void onLateUpdate() override;
};

// A step of another length would move positions by amounts a float cannot
// hold exactly, and distances measured across a move would drift.
static_assert(static_cast<float>(static_cast<unsigned>(OriginUnderWolf::kShiftStep)) == OriginUnderWolf::kShiftStep &&
                  std::has_single_bit(static_cast<unsigned>(OriginUnderWolf::kShiftStep)),
              "the origin moves by whole powers of two");

}  // namespace game
