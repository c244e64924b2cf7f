#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named collision layers ("Default", "Slope", ...) and which of them
// collide with which. A layer is named by its first use; every pair collides
// until told otherwise. Box2D filters by 16 category bits, so there are at
// most 16 layers.
class CollisionLayers {
 public:
  static constexpr int kMaxLayers = 16;
  static constexpr int kDefault = 0;
  static constexpr std::string_view kDefaultName = "Default";

  CollisionLayers();

  // The layer's number, naming a new layer when the name is new; Default,
  // with an error logged, once every layer is taken.
  int layerNamed(std::string_view name);
  // The layer's number if it has been named.
  std::optional<int> find(std::string_view name) const;
  const std::string& nameOf(int layer) const;

  void setCollide(int layerA, int layerB, bool bCollide);
  bool collide(int layerA, int layerB) const;

  // What Box2D filters by: one bit per layer, and the bits of the layers it meets.
  std::uint16_t categoryBits(int layer) const;
  std::uint16_t maskBits(int layer) const;

 private:
  std::vector<std::string> m_Names;
  std::array<std::uint16_t, kMaxLayers> m_Masks;
};

}  // namespace engine
