#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

Vector2 middleOf(const Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

// One middle inside the other's height is enough: spans 0 to 100 and 70 to 90 share a row, since
// 80 lies in the first although 50 misses the second.
bool shareRow(const Rect& a, const Rect& b) {
  const float aMiddle = middleOf(a).y, bMiddle = middleOf(b).y;
  return (aMiddle >= b.y && aMiddle <= b.yMax()) || (bMiddle >= a.y && bMiddle <= a.yMax());
}

// Rows from the top, each left to right.
std::vector<std::vector<std::size_t>> rowsOf(const std::vector<Rect>& elements) {
  std::vector<std::size_t> byHeight(elements.size());
  for (std::size_t i = 0; i < byHeight.size(); ++i) byHeight[i] = i;
  std::stable_sort(byHeight.begin(), byHeight.end(), [&](std::size_t a, std::size_t b) {
    return middleOf(elements[a]).y > middleOf(elements[b]).y;
  });
  std::vector<std::vector<std::size_t>> rows;
  for (std::size_t index : byHeight) {
    // Compared with the row's first element, its highest, so a staircase of overlapping elements
    // does not chain into one long row.
    if (rows.empty() || !shareRow(elements[rows.back().front()], elements[index])) rows.emplace_back();
    rows.back().push_back(index);
  }
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [&](std::size_t a, std::size_t b) { return middleOf(elements[a]).x < middleOf(elements[b]).x; });
  }
  return rows;
}

// How much more a step across the arrow's direction counts than one along it.
constexpr float kAcrossWeight = 2;

// Whether two rectangles share some of their extent across the direction:
// their heights for a horizontal move, their widths for a vertical one.
bool level(const Rect& a, const Rect& b, Vector2 direction) {
  if (direction.x != 0) return a.y < b.yMax() && b.y < a.yMax();
  return a.x < b.xMax() && b.x < a.xMax();
}

// How good a candidate is, smaller being better: level ones first, then
// those within 45 degrees, then the rest, each by distance; none when it is
// not that way at all.
std::optional<std::pair<int, float>> rankThatWay(const Rect& from, const Rect& to, Vector2 direction) {
  const Vector2 offset = middleOf(to) - middleOf(from);
  const float along = offset.x * direction.x + offset.y * direction.y;
  const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
  if (along <= 0) return std::nullopt;
  const int tier = level(from, to, direction) ? 0 : across <= along ? 1 : 2;
  return std::pair{tier, along + kAcrossWeight * across};
}

std::size_t nearestThatWay(const std::vector<Rect>& elements, std::size_t current, Vector2 direction) {
  std::size_t nearest = current;
  std::optional<std::pair<int, float>> best;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i == current) continue;
    const auto rank = rankThatWay(elements[current], elements[i], direction);
    if (rank && (!best || *rank < *best)) {
      nearest = i;
      best = rank;
    }
  }
  return nearest;
}

std::size_t stepThroughReadingOrder(const std::vector<Rect>& elements, std::size_t current, bool bForward) {
  const std::vector<std::size_t> order = readingOrder(elements);
  const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), current) - order.begin());
  const std::size_t count = order.size();
  return order[bForward ? (at + 1) % count : (at + count - 1) % count];
}

}  // namespace

std::vector<std::size_t> readingOrder(const std::vector<Rect>& elements) {
  std::vector<std::size_t> order;
  for (const auto& row : rowsOf(elements)) order.insert(order.end(), row.begin(), row.end());
  return order;
}

std::optional<std::size_t> moveFocus(const std::vector<Rect>& elements, std::size_t current, FocusMove move) {
  if (elements.empty()) return std::nullopt;
  if (current >= elements.size()) return readingOrder(elements).front();
  switch (move) {
    case FocusMove::Next:
    case FocusMove::Previous:
      return stepThroughReadingOrder(elements, current, move == FocusMove::Next);
    case FocusMove::Up:
      return nearestThatWay(elements, current, {0, 1});
    case FocusMove::Down:
      return nearestThatWay(elements, current, {0, -1});
    case FocusMove::Left:
      return nearestThatWay(elements, current, {-1, 0});
    case FocusMove::Right:
      break;
  }
  return nearestThatWay(elements, current, {1, 0});
}

}  // namespace engine
