#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "game/terrain/SlopeKeypoint.h"

namespace game {

// A slope's keypoints in increasing x, by their place in the line since it
// last started: keypoint i stays keypoint i however many before it are
// forgotten, so every cursor into the line (a wolf's, a spawn manager's, the
// physics') stays good. Those far behind the screen are forgotten, so that
// an endless run keeps a line of the same length; a forgotten place reads as
// the first keypoint still kept.
class KeypointList {
 public:
  KeypointList() = default;
  KeypointList(std::initializer_list<SlopeKeypoint> keypoints) : m_Kept(keypoints) {}

  // One past the last keypoint's place (not how many are kept).
  std::size_t size() const { return m_FirstIndex + m_Kept.size(); }
  bool empty() const { return m_Kept.empty(); }
  // The place of the first keypoint still kept.
  std::size_t FirstIndex() const { return m_FirstIndex; }

  SlopeKeypoint& operator[](std::size_t index) { return m_Kept[Kept(index)]; }
  const SlopeKeypoint& operator[](std::size_t index) const { return m_Kept[Kept(index)]; }
  SlopeKeypoint& front() { return m_Kept.front(); }
  const SlopeKeypoint& front() const { return m_Kept.front(); }
  SlopeKeypoint& back() { return m_Kept.back(); }
  const SlopeKeypoint& back() const { return m_Kept.back(); }
  auto begin() { return m_Kept.begin(); }
  auto end() { return m_Kept.end(); }
  auto begin() const { return m_Kept.begin(); }
  auto end() const { return m_Kept.end(); }

  void push_back(const SlopeKeypoint& keypoint) { m_Kept.push_back(keypoint); }
  // Empty, the next keypoint at place 0.
  void clear() {
    m_Kept.clear();
    m_FirstIndex = 0;
  }
  // Forgets the keypoints before place index (the last one always stays).
  void ForgetBefore(std::size_t index) {
    while (m_FirstIndex < index && m_Kept.size() > 1) {
      m_Kept.pop_front();
      ++m_FirstIndex;
    }
  }

 private:
  std::size_t Kept(std::size_t index) const { return index > m_FirstIndex ? index - m_FirstIndex : 0; }

  std::deque<SlopeKeypoint> m_Kept;
  std::size_t m_FirstIndex = 0;
};

}  // namespace game
