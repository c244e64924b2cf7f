/*
 * Keeps named floats in a list searched from the front; setFloat() overwrites a name already
 * there, so no name is held twice.
 */
#include "engine/render/Material.h"

namespace engine {

std::size_t Material::floatIndex(std::string_view name) const {
  for (std::size_t i = 0; i < m_Floats.size(); ++i) {
    if (m_Floats[i].first == name) return i;
  }
  // The largest index marks a name not found, as 0 is a valid position.
  return kNoFloat;
}

void Material::setFloat(std::string_view name, float value) {
  if (const std::size_t index = floatIndex(name); index != kNoFloat) {
    m_Floats[index].second = value;
  } else {
    m_Floats.emplace_back(std::string(name), value);
  }
}

float Material::getFloat(std::string_view name, float fallback) const {
  const std::size_t index = floatIndex(name);
  return index != kNoFloat ? m_Floats[index].second : fallback;
}

bool Material::hasFloat(std::string_view name) const { return floatIndex(name) != kNoFloat; }

}  // namespace engine
