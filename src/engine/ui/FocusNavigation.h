#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Where the focus goes when the player presses an arrow. The elements are
// laid out in reading order: rows from the top, and left to right within a
// row (two elements share a row when each one's middle lies within the
// other's height). Left and Right step back and forth through that order,
// Up and Down go to the nearest element of the row above or below; every
// move wraps around at the ends.
enum class FocusMove { Up, Down, Left, Right };

// Element rectangles in canvas units (y upwards); returns their indices in reading order.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& elements);

// The element the focus moves to from `current` (an index into elements);
// none when there is no element.
std::optional<std::size_t> moveFocus(const std::vector<Rect>& elements, std::size_t current, FocusMove move);

}  // namespace engine
