#pragma once

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

// Tweens of a value from one end to the other, for any value that adds,
// subtracts and scales (float, Vector2, Vector3, Color). The definition's
// onStep is the tween's own; its other settings are the caller's.
template <class Value>
TweenId tweenValue(TweenSystem& tweens, Value from, Value to, std::function<void(const Value&)> apply, TweenDef def) {
  def.onStep = [from, to, apply = std::move(apply)](float progress) { apply(from + (to - from) * progress); };
  return tweens.play(std::move(def));
}

// Scales an object from its current local scale to the given one.
TweenId tweenScale(TweenSystem& tweens, GameObject& object, Vector3 to, TweenDef def);

// How a punch swings: vibrato is how many times it swings back and forth after
// the first push (0: one swell and back), elasticity how far each swing goes
// past the resting value (0: never past it, 1: as far as the push).
struct PunchShape {
  int vibrato = 10;
  float elasticity = 1;
};

// How far a punch stands from rest at progress t, as a share of the push:
// 0 at both ends, a first peak of about 1, then swings that die away.
float punchOffset(float t, PunchShape shape);

// Pushes an object's scale by punch and lets it settle back to the scale it
// had when the punch started.
TweenId punchScale(TweenSystem& tweens, GameObject& object, Vector3 punch, TweenDef def, PunchShape shape = {});

}  // namespace engine
