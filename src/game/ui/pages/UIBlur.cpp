/*
 * Switches the world's blur effect by asking, whenever a blur is created, enabled or disabled,
 * whether another one is active, so no count has to be kept in step.
 */
#include "game/ui/pages/UIBlur.h"

namespace game {

int UIBlur::NbBlurObjectsEnabled(const engine::World& world) {
  int count = 0;
  for (const UIBlur* blur : world.findComponents<UIBlur>()) count += blur->isActiveAndEnabled() ? 1 : 0;
  return count;
}

// Leaves itself out, so the answer does not depend on whether this one already counts as active.
bool UIBlur::bAnotherEnabled() const {
  for (const UIBlur* blur : world().findComponents<UIBlur>()) {
    if (blur != this && blur->isActiveAndEnabled()) return true;
  }
  return false;
}

void UIBlur::onCreate() {
  m_Effect = world().findComponent<engine::BlurBehind>();
  if (engine::BlurBehind* effect = m_Effect.get()) effect->setOn(bAnotherEnabled());
}

void UIBlur::onEnable() {
  if (engine::BlurBehind* effect = m_Effect.get(); effect && !bAnotherEnabled()) effect->setOn(true);
}

void UIBlur::onDisable() {
  if (engine::BlurBehind* effect = m_Effect.get(); effect && !bAnotherEnabled()) effect->setOn(false);
}

}  // namespace game
