#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/runner/RunnerTestSupport.h"
#include "game/runner/SlopePhysics.h"

namespace {

using runner_test::RunnerWorld;

// One long smooth descent: from a crest 100 high down over 700 m, joined
// by the slope's collision stretches every 50 m.
using LongDescent = runner_test::RegularHills<700, 100>;

struct Moment {
  float x = 0;
  float jolt = 0;  // change of the vertical speed the ground does not explain
  bool bOnGround = false;
  float height = 0;
};

TEST(SlopeSeamRide, the_players_wolf_slides_over_the_joins_of_the_slope_stretches_without_a_bump) {
  RunnerWorld run;
  run.build<LongDescent>(false);
  // The stretches catch up with the wolf placed on the crest before it goes.
  run.frames(30);
  run.release();
  const float crestX = run.controller().transform().position().x;
  const float valleyX = crestX + 700;
  const float firstStretchStart = run.slope().Keypoints().front().position.x;

  std::vector<Moment> moments;
  float lastUnexplained = 0;
  while (run.body().position().x < valleyX - 20 && moments.size() < 3000) {
    run.frames(1);
    const engine::Vector2 p = run.body().position(), v = run.body().velocity();
    const float unexplained = v.y - v.x * run.groundSlope(p.x);
    moments.push_back({p.x, std::fabs(unexplained - lastUnexplained), run.pawn().bOnGround(), run.pawn().Reading().Height});
    lastUnexplained = unexplained;
  }
  ASSERT_GT(moments.back().x, valleyX - 20) << "the wolf did not reach the valley";

  int joinsCrossed = 0;
  const float stretch = game::SlopePhysics::s_NbSegmentsPhysics;
  for (float join = firstStretchStart + stretch; join < moments.back().x; join += stretch) {
    if (join <= crestX + 5) continue;  // the wolf sets off just past the crest
    ++joinsCrossed;
    SCOPED_TRACE("the join at x = " + std::to_string(join));
    for (std::size_t i = 1; i < moments.size(); ++i) {
      if (std::fabs(moments[i].x - join) > 2) continue;
      EXPECT_LT(moments[i].jolt, 0.5f) << "at x = " << moments[i].x;
      EXPECT_TRUE(moments[i].bOnGround) << "at x = " << moments[i].x;
      EXPECT_LE(moments[i].height, run.pawn().GetDefinition().GroundHeight) << "at x = " << moments[i].x;
    }
  }
  EXPECT_GE(joinsCrossed, 10);
  // It ran fast over the lower joins.
  EXPECT_GT(run.body().velocity().x, 20);
}

}  // namespace
