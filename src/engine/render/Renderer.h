#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawContext;

// The base of everything drawn in the world: its draw layer and order, its
// rectangle in world space, and how it draws itself. Renderers are drawn back
// to front by layer (SortingLayers), then by sortingOrder, then in the order
// they were created. Their bounds are known whether or not anything is drawn,
// so headless runs and tests can ask what the camera would see.
class Renderer : public Component {
 public:
  Renderer();

  const std::string& sortingLayerName() const { return m_SortingLayerName; }
  void setSortingLayerName(std::string name);
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }
  // The layer's place from the back (an unknown name counts as "Default").
  int sortingLayerIndex() const;
  // Increases with every renderer made: the last tie-break of the draw order.
  std::uint64_t creationNumber() const { return m_CreationNumber; }

  // The world-space rectangle this renderer covers (empty at its position
  // when it has nothing to show).
  virtual Rect bounds() const = 0;
  // Whether the bounds meet the main camera's view (false without a camera).
  bool isVisible() const;

  // Draws through the context's back end; called by the render system only
  // for enabled renderers on active objects that the camera sees.
  virtual void draw(DrawContext& context) const = 0;

 private:
  std::string m_SortingLayerName = "Default";
  int m_SortingOrder = 0;
  std::uint64_t m_CreationNumber;
  mutable int m_CachedLayerIndex = 0;
  mutable unsigned m_CachedLayerGeneration = 0;
};

}  // namespace engine
