/*
 * Writes one sorting layer and order to all renderers of the object, gathered afresh on each call
 * so that children added later are covered too.
 */
#include "game/view/SetRenderOrder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void SetRenderOrder::SetSortingOrder() {
  m_Renderers.clear();
  gameObject().collectComponentsInChildren(m_Renderers);
  for (engine::Renderer* renderer : m_Renderers) {
    renderer->setSortingLayerName(m_Definition.SortingLayerName);
    renderer->setSortingOrder(m_Definition.SortingOrder);
  }
}

}  // namespace game
