/*
 * Numbers renderers as they are made and resolves their sorting layer names to indices, which are
 * cached until the generation of SortingLayers changes.
 */
#include "engine/render/Renderer.h"

#include <atomic>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

std::uint64_t nextCreationNumber() {
  static std::atomic<std::uint64_t> counter{0};
  // The atomic increment keeps numbers unique even across threads; the first is 1.
  return ++counter;
}

}  // namespace

Renderer::Renderer() : m_CreationNumber(nextCreationNumber()) {}

void Renderer::setSortingLayerName(std::string name) {
  m_SortingLayerName = std::move(name);
  // Resolved now, so that a misspelt layer is reported where it was set.
  m_CachedLayerIndex = SortingLayers::indexOf(m_SortingLayerName);
  m_CachedLayerGeneration = SortingLayers::generation();
}

int Renderer::sortingLayerIndex() const {
  // The name is kept beside the index so that it can be looked up again once the layers have
  // changed.
  if (m_CachedLayerGeneration != SortingLayers::generation()) {
    m_CachedLayerIndex = SortingLayers::indexOf(m_SortingLayerName);
    m_CachedLayerGeneration = SortingLayers::generation();
  }
  return m_CachedLayerIndex;
}

bool Renderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const Camera* camera = Camera::main(world());
  return camera && bounds().overlaps(camera->viewRect());
}

}  // namespace engine
