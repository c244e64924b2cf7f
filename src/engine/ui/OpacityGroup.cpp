/*
 * Answers both questions by climbing from the object itself through all its parents, with disabled
 * groups counting as absent.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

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
    // Groups multiply: 0.5 on a parent and 0.4 here give 0.2.
    if (const OpacityGroup* group = enabledGroupOn(*at)) alpha *= group->alpha();
  }
  return alpha;
}

bool OpacityGroup::raycastsAllowed(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const OpacityGroup* group = enabledGroupOn(*at);
    // One such group is enough; a blocking group nearer the object cannot overrule it.
    if (group && !group->blocksRaycasts()) return false;
  }
  return true;
}

}  // namespace engine
