#pragma once

#include <cstdint>

namespace game {

// Where a page is in its life: moving in, shown, moving out, gone. Values
// below Closing mean opening or open.
enum class EUITransitionState : std::int32_t { Opening = 0, Open = 1, Closing = 2, Closed = 3 };

}  // namespace game
