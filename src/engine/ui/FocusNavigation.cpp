/*
 * Sorts rectangles into rows and moves the focus through them. Left and Right treat the rows,
 * joined end to end, as one ring; Up and Down step to a neighbouring row and choose by horizontal
 * distance. Nothing is kept between calls, and results are indices into the caller's list.
 */
#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

std::vector<std::size_t> readingOrder(const std::vector<Rect>& elements) {
  std::vector<std::size_t> order;
  for (const auto& row : rowsOf(elements)) order.insert(order.end(), row.begin(), row.end());
  return order;
}

std::optional<std::size_t> moveFocus(const std::vector<Rect>& elements, std::size_t current, FocusMove move) {
  if (elements.empty()) return std::nullopt;
  // An index past the end counts as no focus yet and lands on the first element in reading order.
  if (current >= elements.size()) return readingOrder(elements).front();
  if (move == FocusMove::Left || move == FocusMove::Right) {
    const std::vector<std::size_t> order = readingOrder(elements);
    const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), current) - order.begin());
    const std::size_t count = order.size();
    // Adding count before taking 1 keeps the unsigned index from wrapping below zero: Left from 0
    // of 4 gives (0 + 4 - 1) % 4 = 3.
    return order[move == FocusMove::Right ? (at + 1) % count : (at + count - 1) % count];
  }
  const auto rows = rowsOf(elements);
  std::size_t row = 0;
  while (std::find(rows[row].begin(), rows[row].end(), current) == rows[row].end()) ++row;
  const std::size_t target = move == FocusMove::Down ? (row + 1) % rows.size() : (row + rows.size() - 1) % rows.size();
  const float x = middleOf(elements[current]).x;
  // Rows run left to right and min_element keeps the first of equals, so a tie goes to the left
  // one.
  return *std::min_element(rows[target].begin(), rows[target].end(), [&](std::size_t a, std::size_t b) {
    return std::fabs(middleOf(elements[a]).x - x) < std::fabs(middleOf(elements[b]).x - x);
  });
}

}  // namespace engine
