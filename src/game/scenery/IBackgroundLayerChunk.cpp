/*
 * Keeps a row of chunks over the screen. Each frame of a shown layer first parks the chunks that
 * have left on the left, then may lay one at the far end and one at the near end. The row is
 * ordered left to right, and a chunk is held either by the row or by the pool; both ends are
 * placed by the bounds of their neighbours, so a chunk must be drawn before its edges are read.
 */
#include "game/scenery/IBackgroundLayerChunk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/scenery/IBackgroundChunk.h"
#include "game/view/ScreenBounds.h"

namespace game {

void IBackgroundLayerChunk::onUpdate() {
  IBackgroundLayer::onUpdate();
  // A hidden layer leaves its row as it stands; the frame after it shows again catches up here.
  if (!bShowLayer()) return;
  const engine::Vector2 screen = CurrentScreenBoundsX(world());
  while (!m_BackgroundChunks.empty()) {
    IBackgroundChunk* first = m_BackgroundChunks.front().get();
    if (first && first->GetMaxBoundX() >= screen.x) break;
    if (first) {
      MoveBackgroundChunkBackToPool(*first);
    } else {
      // A reference whose chunk is gone has no bounds to test, so it is just dropped.
      m_BackgroundChunks.erase(m_BackgroundChunks.begin());
    }
  }
  const IBackgroundChunk* last = m_BackgroundChunks.empty() ? nullptr : m_BackgroundChunks.back().get();
  if (!last || last->GetMaxBoundX() < screen.y + kMarginRight) AddNewChunk();
  // A view that widens (the camera drawing back over a flight) may reach
  // past the row's left end: a chunk goes before the first one.
  const IBackgroundChunk* first = m_BackgroundChunks.empty() ? nullptr : m_BackgroundChunks.front().get();
  if (first && first->GetMinBoundX() > screen.x) AddChunkBefore(*first);
}

void IBackgroundLayerChunk::AddNewChunk() {
  const IBackgroundChunk* last = m_BackgroundChunks.empty() ? nullptr : m_BackgroundChunks.back().get();
  // An empty row starts again at the screen's left edge, then grows by one chunk a frame until it
  // passes the right margin.
  const float x = last ? last->GetMaxBoundX() : CurrentScreenBoundsX(world()).x;
  IBackgroundChunk* chunk = GetBackgroundChunkFromPool();
  if (!chunk) return;
  // The layer moves as a whole: the chunk's place is the world x in the layer's frame.
  chunk->transform().setLocalPosition({transform().inverseTransformPoint({x, 0, 0}).x, 0, 0});
  m_BackgroundChunks.emplace_back(chunk);
}

void IBackgroundLayerChunk::AddChunkBefore(const IBackgroundChunk& first) {
  const float end = first.GetMinBoundX();
  IBackgroundChunk* chunk = GetBackgroundChunkFromPool();
  if (!chunk) return;
  // Laid out, the chunk knows its width: it moves to end where the first begins.
  const float x = chunk->transform().position().x + end - chunk->GetMaxBoundX();
  // The shift keeps the distance between the chunk's place and its right edge: placed at 5 with
  // its edge at 25, and a row starting at 12, it goes to -8 and its edge lands on 12.
  chunk->transform().setLocalPosition({transform().inverseTransformPoint({x, 0, 0}).x, 0, 0});
  m_BackgroundChunks.insert(m_BackgroundChunks.begin(), engine::Ref<IBackgroundChunk>(chunk));
}

IBackgroundChunk* IBackgroundLayerChunk::GetBackgroundChunkFromPool() {
  IBackgroundChunk* chunk = nullptr;
  // Taken from the back, skipping references whose chunk no longer exists.
  while (!chunk && !m_PoolBackgroundChunks.empty()) {
    chunk = m_PoolBackgroundChunks.back().get();
    m_PoolBackgroundChunks.pop_back();
  }
  if (!chunk) chunk = InstantiateChunk();
  if (!chunk) return nullptr;
  chunk->OnMoveFromPool();
  // Parking switched the drawing off, and leaving the pool need not switch it on, so the layer's
  // present state is applied here.
  chunk->SetShowLayer(bShowLayer());
  return chunk;
}

IBackgroundChunk* IBackgroundLayerChunk::InstantiateChunk() {
  if (!m_Definition.ChunkPrefab) {
    engine::Log::error("[Background] the layer \"" + gameObject().name() + "\" has no chunk template");
    return nullptr;
  }
  engine::GameObject* object = nullptr;
  {
    engine::World::CreationBatch batch(world());
    object = &m_Definition.ChunkPrefab(world());
    object->setParent(&gameObject());
    object->transform().setLocalPosition({});
    object->transform().setLocalRotation(0);
  }
  auto* chunk = object->getComponent<IBackgroundChunk>();
  if (!chunk) {
    engine::Log::error("[Background] the chunk template of \"" + gameObject().name() + "\" makes no chunk");
    object->destroy();
    return nullptr;
  }
  // Must come before the chunk is first drawn, since it draws itself from its owner's settings.
  chunk->BackgroundLayerOwner(this);
  return chunk;
}

void IBackgroundLayerChunk::MoveBackgroundChunkBackToPool(IBackgroundChunk& chunk) {
  chunk.OnMoveToPool();
  std::erase(m_BackgroundChunks, engine::Ref<IBackgroundChunk>(&chunk));
  m_PoolBackgroundChunks.emplace_back(&chunk);
}

// Parked chunks are left out: they stay hidden and take the layer's state when they are taken out.
void IBackgroundLayerChunk::SetShowLayer(bool bShow) {
  for (const engine::Ref<IBackgroundChunk>& chunk : m_BackgroundChunks) {
    if (chunk) chunk->SetShowLayer(bShow);
  }
}

void IBackgroundLayerChunk::translate(float x, float y) { transform().translate({x, y, 0}); }

}  // namespace game
