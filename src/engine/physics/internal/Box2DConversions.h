/*
 * Converts vectors to and from Box2D one to one, without scaling.
 */
#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine {

inline b2Vec2 toBox2D(Vector2 v) { return {v.x, v.y}; }
inline Vector2 fromBox2D(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine
