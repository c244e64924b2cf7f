/*
 * Stores the owning layer as a plain component reference; the setter accepts only chunk layers, so
 * the downcast on reading holds.
 */
#include "game/scenery/IBackgroundChunk.h"

#include "game/scenery/IBackgroundLayerChunk.h"

namespace game {

IBackgroundLayerChunk* IBackgroundChunk::BackgroundLayerOwner() const {
  return static_cast<IBackgroundLayerChunk*>(m_BackgroundLayerOwner.get());
}

void IBackgroundChunk::BackgroundLayerOwner(IBackgroundLayerChunk* owner) { m_BackgroundLayerOwner = owner; }

}  // namespace game
