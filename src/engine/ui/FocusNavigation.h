#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Where the focus goes when the player presses an arrow or Tab.
//
// An arrow goes to the nearest element that way: one whose middle lies
// beyond the current one's middle in that direction. An element level with
// the current one (sharing its row for Left and Right, its column for Up and
// Down) is taken first, then one within 45 degrees of the direction, then
// any other that way, so every element can be reached. Among those, nearest
// is the least distance between middles along the direction plus twice the
// distance across it. With nothing that way the focus stays: Right from the
// rightmost element never wraps round to the other side.
//
// Tab and Shift+Tab (Next, Previous) step through the reading order, rows
// from the top and left to right within a row (two elements share a row
// when each one's middle lies within the other's height), wrapping around
// at the ends.
enum class FocusMove { Up, Down, Left, Right, Next, Previous };

// Element rectangles in canvas units (y upwards); returns their indices in reading order.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& elements);

// The element the focus moves to from `current` (an index into elements);
// none when there is no element.
std::optional<std::size_t> moveFocus(const std::vector<Rect>& elements, std::size_t current, FocusMove move);

}  // namespace engine
