/*
 * Sets the card's opacity, at start and on every update, from the carousel's position between two
 * neighbouring tabs.
 */
#include "game/ui/GUIGoalsCardOfRun.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/OpacityGroup.h"
#include "game/ui/UIMenu.h"
#include "game/ui/UIMenuTab.h"

namespace game {
namespace {

float CountsGoals(const UIMenu& carousel, int index) {
  const UIMenuTab* tab = carousel.GetTab(index);
  return tab && tab->bCountsGoals() ? 1.0f : 0.0f;
}

}  // namespace

// A linear blend of the two tabs around the position. At 1.25, with tab 1 counting goals and tab 2
// not, the share is 1 × 0.75 + 0 × 0.25 = 0.75.
float GUIGoalsCardOfRun::ShareCountingGoals(const UIMenu& carousel) {
  const float position = carousel.TransitionPos();
  // Floor, not a plain cast, keeps towardsUpper within 0 to 1 below zero too: -0.25 gives tab -1
  // and 0.75.
  const auto lower = static_cast<int>(std::floor(position));
  const float towardsUpper = position - static_cast<float>(lower);
  return CountsGoals(carousel, lower) * (1 - towardsUpper) + CountsGoals(carousel, lower + 1) * towardsUpper;
}

void GUIGoalsCardOfRun::Follow() {
  const UIMenu* carousel = m_Carousel.get();
  auto* group = getComponent<engine::OpacityGroup>();
  if (carousel && group) group->setAlpha(ShareCountingGoals(*carousel));
}

}  // namespace game
