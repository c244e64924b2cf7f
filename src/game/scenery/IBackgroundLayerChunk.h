#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/common/ObjectTemplate.h"
#include "game/view/IBackgroundLayer.h"

namespace engine {
class Material;
}

namespace game {

class IBackgroundChunk;

// A background layer drawn as a row of chunks laid end to end under it, kept
// over the screen as the view moves: a chunk that has scrolled wholly past
// the left edge goes back to the layer's pool, and while the row ends less
// than three units past the right edge the next chunk is taken from the
// pool (or made from the template when the pool is empty), at most one a
// frame; so is one for the near end while the row starts inside the left
// edge (a view that widens). Chunks are never destroyed by their layer. The layer moves as a
// whole by its parallax.
class IBackgroundLayerChunk : public IBackgroundLayer {
 public:
  // The row reaches this far past the screen's right edge.
  static constexpr float kMarginRight = 3;

  struct Definition {
    std::shared_ptr<engine::Material> SharedMaterial;  // what the chunks are drawn with
    ObjectTemplate ChunkPrefab;  // its root carries an IBackgroundChunk
  };

  explicit IBackgroundLayerChunk(Definition definition) : m_Definition(std::move(definition)) {}

  const std::shared_ptr<engine::Material>& SharedMaterial() const { return m_Definition.SharedMaterial; }
  // The chunks in view, left to right, and how many wait in the pool.
  const std::vector<engine::Ref<IBackgroundChunk>>& BackgroundChunks() const { return m_BackgroundChunks; }
  std::size_t PooledChunkCount() const { return m_PoolBackgroundChunks.size(); }

 protected:
  void onUpdate() override;
  void SetShowLayer(bool bShow) override;
  void translate(float x, float y) override;

 private:
  void AddNewChunk();
  void AddChunkBefore(const IBackgroundChunk& first);
  IBackgroundChunk* GetBackgroundChunkFromPool();
  IBackgroundChunk* InstantiateChunk();
  void MoveBackgroundChunkBackToPool(IBackgroundChunk& chunk);

  Definition m_Definition;
  std::vector<engine::Ref<IBackgroundChunk>> m_BackgroundChunks;
  std::vector<engine::Ref<IBackgroundChunk>> m_PoolBackgroundChunks;
};

}  // namespace game
