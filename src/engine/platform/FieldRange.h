#pragma once

#include <limits>

namespace engine {

// The values a stored number may hold, for a record to name beside its field
// (JsonRecord.h); a stored value outside them is read as the nearest end.
template <class T>
struct FieldRange {
  T min = std::numeric_limits<T>::lowest();
  T max = std::numeric_limits<T>::max();
};

template <class T>
constexpr FieldRange<T> atLeast(T min) {
  return {min, std::numeric_limits<T>::max()};
}

}  // namespace engine
