/*
 * Both queries climb from an object to the root of its parents and fold in the enabled groups they
 * meet: alphas multiply, so 0.5 under 0.5 gives 0.25, while one group with raycasts off settles
 * the other answer. Nothing is cached, so a changed group counts at the next query.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

const OpacityGroup* enabledGroupOn(const GameObject& object) {
  const auto* group = object.getComponent<OpacityGroup>();
  return group && group->enabled() ? group : nullptr;
}

}  // namespace

void OpacityGroup::setAlpha(float alpha) { m_Alpha = clamp01(alpha); }

float OpacityGroup::effectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (const OpacityGroup* group = enabledGroupOn(*at)) alpha *= group->alpha();
  }
  return alpha;
}

bool OpacityGroup::raycastsAllowed(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const OpacityGroup* group = enabledGroupOn(*at);
    if (group && !group->blocksRaycasts()) return false;
  }
  return true;
}

TweenId fadeOpacity(TweenSystem& tweens, OpacityGroup& group, float to, TweenDef def) {
  def.target = &group.gameObject();
  // The setter may still run when the group is gone, so it holds a Ref and tests it before
  // writing.
  Ref<OpacityGroup> faded = &group;
  return tweenValue<float>(tweens, group.alpha(), to,
                           [faded](const float& alpha) {
                             if (faded) faded->setAlpha(alpha);
                           },
                           std::move(def));
}

}  // namespace engine
