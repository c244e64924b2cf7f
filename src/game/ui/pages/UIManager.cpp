#include "game/ui/pages/UIManager.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

UIBlur* firstActiveBlurBelow(const engine::GameObject& object) {
  for (const engine::GameObject* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (auto* blur = child->getComponent<UIBlur>(); blur && blur->enabled()) return blur;
    if (UIBlur* below = firstActiveBlurBelow(*child)) return below;
  }
  return nullptr;
}

}  // namespace

void UIManager::onCreate() {
  world().services().provide(*this);
  m_Blur = firstActiveBlurBelow(gameObject());
}

// The manager of an unloaded scene is no manager: it must not be reached.
void UIManager::onDestroy() {
  world().services().withdraw(*this);
}

}  // namespace game
