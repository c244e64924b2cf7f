/*
 * Keeps a row of chunks over the screen by recycling them from left to right. Cover first pools
 * the chunks that have left the screen, then adds others at m_NextChunkX until the margin is
 * reached. An added chunk reads its keypoints where the previous read stopped, through
 * m_IndexKeypoints and m_OffsetFromLastKeypoint, so chunks must be filled in the order they are
 * placed.
 */
#include "game/terrain/ChunkStream.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/terrain/HillChunk.h"
#include "game/terrain/HillLine.h"
#include "game/terrain/Slope.h"

namespace game {
namespace {

constexpr int kNbBlankChunkKeypoints = 50;

}  // namespace

ChunkStream::ChunkStream(Slope& slope, HillLine& line, const HillChunkTemplate& prefab, int distanceChunk)
    : m_Slope(slope), m_Line(line), m_HillChunkPrefab(prefab), m_DistanceChunk(distanceChunk) {}

void ChunkStream::Restart(float firstX) {
  m_IndexKeypoints = 1;
  m_OffsetFromLastKeypoint = 0;
  m_NextChunkX = firstX;
}

void ChunkStream::Cover(engine::Vector2 screen, float slopeX) {
  // Chunk bounds are in the slope's frame, hence slopeX: a bound of 40 with the slope at -60 is
  // -20 in the world, left of a screen edge at -10.
  while (!m_HillChunks.empty() && m_HillChunks.front()->GetBoundMaxX() + slopeX < screen.x) {
    MoveChunkToPool(*m_HillChunks.front());
  }
  while (m_HillChunks.empty() || m_HillChunks.back()->GetBoundMaxX() + slopeX < screen.y + kChunkMarginRight) {
    // With no chunk to be had the row cannot grow, so the loop would never end.
    if (!AddChunk()) break;
  }
}

std::vector<HillChunk*> ChunkStream::HillChunks() const {
  std::vector<HillChunk*> chunks;
  for (const engine::Ref<HillChunk>& chunk : m_HillChunks) chunks.push_back(chunk.get());
  return chunks;
}

bool ChunkStream::AddChunk() {
  HillChunk* chunk = TakeChunk();
  if (!chunk) return false;
  chunk->SlopeOwner(&m_Slope);
  chunk->GetTransform().setLocalPosition({m_NextChunkX, 0, 0});
  // Linked before the push below, while back() is still the left neighbour.
  if (!m_HillChunks.empty()) m_HillChunks.back()->NextHillChunk(chunk);
  chunk->SetDistanceChunk(static_cast<float>(m_DistanceChunk));
  // The keypoints must be in place before CreateRender draws from them.
  ReadKeypoints(*chunk, static_cast<float>(m_DistanceChunk));
  chunk->CreateRender();
  m_HillChunks.push_back(chunk);
  m_NextChunkX = chunk->GetBoundMaxX();
  return true;
}

HillChunk* ChunkStream::TakeChunk() {
  HillChunk* chunk = nullptr;
  // A pooled chunk destroyed while it waited is passed over.
  while (!chunk && !m_PoolHillChunks.empty()) {
    chunk = m_PoolHillChunks.back().get();
    m_PoolHillChunks.pop_back();
  }
  if (!chunk && m_HillChunkPrefab) {
    engine::GameObject& created = m_HillChunkPrefab(m_Slope.world(), m_Slope.gameObject());
    created.transform().setLocalRotation(0);
    chunk = created.getComponent<HillChunk>();
  }
  if (!chunk) {
    engine::Log::error("A slope has no hill chunk template to draw its hills with");
    return nullptr;
  }
  chunk->OnMoveFromPool();
  return chunk;
}

void ChunkStream::MoveChunkToPool(HillChunk& chunk) {
  chunk.OnMoveToPool();
  std::erase(m_HillChunks, engine::Ref<HillChunk>(&chunk));
  m_PoolHillChunks.push_back(&chunk);
}

void ChunkStream::Translate(float dx) { m_NextChunkX += dx; }

void ChunkStream::MoveAllToPool() {
  while (!m_HillChunks.empty()) MoveChunkToPool(*m_HillChunks.front());
}

void ChunkStream::ReadKeypoints(HillChunk& chunk, float distance) {
  const float offset = m_OffsetFromLastKeypoint;
  chunk.DistanceKeypoints(distance);
  chunk.OffsetFromFirstKeypoint(offset);
  int next = m_IndexKeypoints;
  if (!m_Line.Ensure(next)) return;

  const KeypointList& keypoints = m_Line.Keypoints();
  std::vector<SlopeKeypoint>& chunkKeypoints = chunk.getKeypoints();
  if (chunkKeypoints.empty()) chunk.AddKeypoints(kNbBlankChunkKeypoints);
  // A copy, so it stays good if Ensure makes the line's list grow.
  const SlopeKeypoint origin = keypoints[next - 1];
  chunkKeypoints[0].Set(origin).position.x = 0;

  // Every keypoint inside the stretch, then the first one past its end.
  std::size_t count = 1;
  while (m_Line.Ensure(next)) {
    // Grown before the reference below is taken, since growing may move the keypoints.
    if (count >= chunkKeypoints.size()) chunk.AddKeypoints(kNbBlankChunkKeypoints);
    SlopeKeypoint& copied = chunkKeypoints[count++].Set(keypoints[next++]);
    copied.position.x -= origin.position.x;
    if (copied.position.x > offset + distance) break;
  }
  if (count < 2) return;
  // The next chunk starts from the last keypoint inside this one.
  m_OffsetFromLastKeypoint = offset + distance - chunkKeypoints[count - 2].position.x;
  m_IndexKeypoints = next - 1;
  chunk.NbKeypoints(static_cast<int>(count));
}

}  // namespace game
