#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

namespace game {

// Holds everything drawn on its object and below it to one draw layer and
// order, whatever else sets them: at its creation and again every frame.
class SetRenderOrder : public engine::Component {
 public:
  struct Definition {
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
  };

  SetRenderOrder() = default;
  explicit SetRenderOrder(Definition definition) : m_Definition(std::move(definition)) {}

  void SetSortingOrder();

 protected:
  void onCreate() override { SetSortingOrder(); }
  void onUpdate() override { SetSortingOrder(); }

 private:
  Definition m_Definition;
  std::vector<engine::Renderer*> m_Renderers;  // kept between frames, so a frame allocates nothing
};

}  // namespace game
