#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using ConvexPiece = std::vector<Vector2>;

// The signed area of a polygon, positive when its points turn
// counter-clockwise.
float signedArea(std::span<const Vector2> polygon);

// Splits the outline of a simple polygon (any winding, concave or not) into
// convex pieces of at most maxVertices points each, counter-clockwise, that
// tile it exactly: the physics only collides convex shapes of a few points,
// while a hill's outline is concave and long. Repeated points and points on a
// straight line between their neighbours are dropped first. An outline that
// crosses itself or has no area gives no pieces.
std::vector<ConvexPiece> splitIntoConvexPieces(std::span<const Vector2> outline, std::size_t maxVertices);

}  // namespace engine
