#pragma once

#include <vector>

#include "game/terrain/KeypointGenerator.h"

namespace game {

// The timed run's hills: each territory (level 1 to 10) draws its hills from
// its own mix of families; a new territory opens with a long cliff.
class KG_Run : public KeypointGenerator {
 public:
  using GenerateSlopeKeypointsDelegate = void (KeypointGenerator::*)(KeypointList&);

  // Past this baseline height the next step is a cliff back to 0.
  static constexpr float kMaxGroundHeight = 55;

  void SetLevel(int level) override;
  void GenerateKeypoint(KeypointList& keypoints) override;

  // The current territory's families; a family listed twice is drawn twice as often.
  const std::vector<GenerateSlopeKeypointsDelegate>& GenerateSlopeKeypointsDelegateList() const {
    return m_GenerateSlopeKeypointsDelegateList;
  }

 private:
  std::vector<GenerateSlopeKeypointsDelegate> m_GenerateSlopeKeypointsDelegateList;
  bool m_bChangedLevel = false;
};

}  // namespace game
