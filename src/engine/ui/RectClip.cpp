/*
 * Climbs towards the root; a clip on the canvas's own object still counts, being tested before the
 * canvas ends the climb.
 */
#include "engine/ui/RectClip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

const RectClip* RectClip::of(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    if (const auto* clip = at->getComponent<RectClip>(); clip && clip->enabled()) return clip;
    if (at->getComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace engine
