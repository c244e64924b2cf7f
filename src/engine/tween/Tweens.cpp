/*
 * Builds scale animations as step callbacks for TweenSystem::play, each bound to its object so
 * that the tween ends once the object is gone.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine {

TweenId tweenScale(TweenSystem& tweens, GameObject& object, Vector3 to, TweenDef def) {
  def.target = &object;
  Ref<GameObject> scaled = &object;
  return tweenValue<Vector3>(tweens, object.transform().localScale(), to,
                             [scaled](const Vector3& scale) {
                               if (scaled) scaled->transform().setLocalScale(scale);
                             },
                             std::move(def));
}

float punchOffset(float t, PunchShape shape) {
  t = clamp01(t);
  const int vibrato = shape.vibrato < 0 ? 0 : shape.vibrato;
  // Fits vibrato + 1 half waves between t = 0 and 1. With vibrato 1 and elasticity 0.4, t = 0.25
  // gives 0.75 and t = 0.75 gives -1 * 0.25 * 0.4 = -0.1.
  const float swing = std::sin(kPi * static_cast<float>(vibrato + 1) * t);
  // Without swings the push is one full swell; with them, the swings die away.
  const float envelope = vibrato == 0 ? 1.0f : 1.0f - t;
  const float reach = swing < 0 ? shape.elasticity : 1.0f;
  return swing * envelope * reach;
}

TweenId punchScale(TweenSystem& tweens, GameObject& object, Vector3 punch, TweenDef def, PunchShape shape) {
  def.target = &object;
  Ref<GameObject> punched = &object;
  const Vector3 rest = object.transform().localScale();
  // Each step starts from the captured rest scale, not the current one, so offsets never add up.
  def.onStep = [punched, rest, punch, shape](float progress) {
    if (punched) punched->transform().setLocalScale(rest + punch * punchOffset(progress, shape));
  };
  return tweens.play(std::move(def));
}

}  // namespace engine
