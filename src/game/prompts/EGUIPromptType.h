#pragma once

#include <cstdint>

namespace game {

// How a prompt is shown: simple prompts may pile up; centre-screen and
// top-right prompts come one at a time each, in the order asked.
enum class EGUIPromptType : std::int32_t {
  Invalid = 0,
  Simple = 1,
  CenterScreen = 2,
  TopRight = 3,
};

// Accepted with every prompt and kept for callers' sake: prompts are never
// reordered, dropped or cut short by it. (Spelled as the game always has.)
enum class EGUIPromptPriotity : std::int32_t {
  Low = 0,
  Medium = 1,
  High = 2,
};

}  // namespace game
