/*
 * Sorts the latest take-off by the strike's count: with a threshold of 5, jumps 2 to 4 sweep, jump
 * 5 starts the fever and jump 6 sweeps again.
 */
#include "game/runner/JumpStrike.h"

namespace game {

EStrikeJump JumpStrike::Jump() const {
  if (m_NbSuccessiveJump < 2) return EStrikeJump::None;
  return m_NbSuccessiveJump == m_NbJumpBeforeFever ? EStrikeJump::FeverStart : EStrikeJump::Sweep;
}

}  // namespace game
