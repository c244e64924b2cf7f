#include "game/audio/StarStreak.h"

#include <array>
#include <cmath>

namespace game {
namespace {

// Semitones above the star's own note: the major pentatonic up to the octave.
constexpr std::array<int, 6> kScale{0, 2, 4, 7, 9, 12};

}  // namespace

float StarStreak::NextPitch(double now) {
  if (now - m_LastTime > kBreakSeconds) m_Step = -1;
  m_LastTime = now;
  if (m_Step < static_cast<int>(kScale.size()) - 1) ++m_Step;
  return std::exp2(static_cast<float>(kScale[static_cast<std::size_t>(m_Step)]) / 12.0f);
}

}  // namespace game
