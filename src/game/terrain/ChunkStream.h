#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace game {

class HillChunk;
class HillLine;
class Slope;

// Builds a hill chunk object under the slope and returns it; the root carries
// the HillChunk.
using HillChunkTemplate = std::function<engine::GameObject&(engine::World&, engine::GameObject& slope)>;

// The hill chunks that draw a slope, kept covering the screen: those wholly
// left of it go back to the slope's own pool, and new ones are added on the
// right, each reading the next stretch of the slope's keypoints.
class ChunkStream {
 public:
  // Chunks reach at least this far right of the screen.
  static constexpr float kChunkMarginRight = 15;

  ChunkStream(Slope& slope, HillLine& line, const HillChunkTemplate& prefab, int distanceChunk);

  // The chunks read on from the line's first keypoint, which lies at firstX.
  void Restart(float firstX);
  // Covers the screen's stretch (left and right edges in world x), the slope
  // standing at slopeX.
  void Cover(engine::Vector2 screen, float slopeX);
  void MoveAllToPool();
  // The slope's frame moved by dx: so does the next chunk's place (the
  // chunks themselves, the slope's children, moved with the frame).
  void Translate(float dx);

  // Reads the next stretch of keypoints into a chunk of length distance:
  // its origin keypoint, every keypoint inside the stretch and the first one
  // after it, relative to the origin.
  void ReadKeypoints(HillChunk& chunk, float distance);

  std::vector<HillChunk*> HillChunks() const;

 private:
  bool AddChunk();
  HillChunk* TakeChunk();
  void MoveChunkToPool(HillChunk& chunk);

  Slope& m_Slope;
  HillLine& m_Line;
  const HillChunkTemplate& m_HillChunkPrefab;
  int m_DistanceChunk;
  std::vector<engine::Ref<HillChunk>> m_HillChunks;
  std::vector<engine::Ref<HillChunk>> m_PoolHillChunks;
  // The keypoint the next chunk reads from, and how far past the one before
  // it the chunk starts.
  int m_IndexKeypoints = 1;
  float m_OffsetFromLastKeypoint = 0;
  // Where the next chunk goes: the end of the last one placed.
  float m_NextChunkX = 0;
};

}  // namespace game
