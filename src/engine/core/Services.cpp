/*
 * Stores and finds the parts as untyped pointers, one entry per kind, by a linear search.
 */
#include "engine/core/Services.h"

#include <algorithm>

namespace engine {

void* Services::lookUp(std::type_index kind) const {
  const auto found = std::ranges::find(m_Parts, kind, &std::pair<std::type_index, void*>::first);
  return found != m_Parts.end() ? found->second : nullptr;
}

void Services::put(std::type_index kind, void* part) {
  const auto found = std::ranges::find(m_Parts, kind, &std::pair<std::type_index, void*>::first);
  if (found != m_Parts.end()) {
    // A null part empties the entry but keeps it for a later part to fill.
    found->second = part;
  } else if (part) {
    m_Parts.emplace_back(kind, part);
  }
}

}  // namespace engine
