/*
 * Maps layer names to small numbers and keeps, for each number, a 16-bit mask of the layers it
 * meets. A number is the name's position in the list, so names are only appended. Masks start
 * full, and a pair is changed on both sides at once, which keeps the table symmetric.
 */
#include "engine/physics/CollisionLayers.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

bool isValid(int layer) { return layer >= 0 && layer < CollisionLayers::kMaxLayers; }

}  // namespace

CollisionLayers::CollisionLayers() : m_Names{std::string(kDefaultName)} { m_Masks.fill(0xFFFF); }

int CollisionLayers::layerNamed(std::string_view name) {
  if (auto known = find(name)) return *known;
  if (m_Names.size() >= kMaxLayers) {
    Log::error("[Physics] No collision layer left for '" + std::string(name) + "'; it collides as Default");
    return kDefault;
  }
  m_Names.emplace_back(name);
  return static_cast<int>(m_Names.size()) - 1;
}

std::optional<int> CollisionLayers::find(std::string_view name) const {
  for (std::size_t i = 0; i < m_Names.size(); ++i) {
    if (m_Names[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

// An out-of-range or unnamed number reads as Default. The reference points into the name list, so
// naming a new layer later can invalidate it.
const std::string& CollisionLayers::nameOf(int layer) const {
  const bool named = isValid(layer) && static_cast<std::size_t>(layer) < m_Names.size();
  return named ? m_Names[static_cast<std::size_t>(layer)] : m_Names[kDefault];
}

void CollisionLayers::setCollide(int layerA, int layerB, bool bCollide) {
  if (!isValid(layerA) || !isValid(layerB)) return;
  // Parting layers 1 and 3 clears bit 3 in mask 1 (0xFFFF to 0xFFF7) and bit 1 in mask 3 (0xFFFD).
  auto link = [bCollide](std::uint16_t& mask, int other) {
    const auto bit = static_cast<std::uint16_t>(1u << other);
    mask = bCollide ? static_cast<std::uint16_t>(mask | bit) : static_cast<std::uint16_t>(mask & ~bit);
  };
  link(m_Masks[static_cast<std::size_t>(layerA)], layerB);
  link(m_Masks[static_cast<std::size_t>(layerB)], layerA);
}

bool CollisionLayers::collide(int layerA, int layerB) const {
  // One direction is enough, as setCollide writes both masks.
  return isValid(layerA) && isValid(layerB) && (maskBits(layerA) & categoryBits(layerB)) != 0;
}

std::uint16_t CollisionLayers::categoryBits(int layer) const {
  return isValid(layer) ? static_cast<std::uint16_t>(1u << layer) : 1;
}

std::uint16_t CollisionLayers::maskBits(int layer) const {
  return isValid(layer) ? m_Masks[static_cast<std::size_t>(layer)] : m_Masks[kDefault];
}

}  // namespace engine
