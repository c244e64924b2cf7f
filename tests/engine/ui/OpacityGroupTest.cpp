/*
 * Builds a three-level tree of screen, panel and label, and checks how opacity groups on the
 * ancestors combine for a descendant. The queries are static and take any object, even one with no
 * group of its own.
 */
#include "engine/ui/OpacityGroup.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using engine::OpacityGroup;

class OpacityGroups : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::GameObject& screen = engine.world().createObject("Screen");
  engine::GameObject& panel = engine.world().createObject("Panel", &screen);
  engine::GameObject& label = engine.world().createObject("Label", &panel);
};

TEST_F(OpacityGroups, alpha_multiplies_down_the_tree) {
  screen.addComponent<OpacityGroup>().setAlpha(0.5f);
  panel.addComponent<OpacityGroup>().setAlpha(0.5f);
  // The label has no group, so it gets 0.5 from the screen times 0.5 from the panel, 0.25.
  EXPECT_FLOAT_EQ(OpacityGroup::effectiveAlpha(label), 0.25f);
  EXPECT_FLOAT_EQ(OpacityGroup::effectiveAlpha(screen), 0.5f);
}

TEST_F(OpacityGroups, a_disabled_group_fades_nothing) {
  auto& group = panel.addComponent<OpacityGroup>();
  group.setAlpha(0);
  // Were the group still counted, its alpha of 0 would make the label's product 0.
  group.setEnabled(false);
  EXPECT_FLOAT_EQ(OpacityGroup::effectiveAlpha(label), 1.0f);
}

TEST_F(OpacityGroups, alpha_stays_between_0_and_1) {
  auto& group = panel.addComponent<OpacityGroup>();
  group.setAlpha(1.5f);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  group.setAlpha(-1);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

TEST_F(OpacityGroups, a_group_that_lets_the_pointer_through_does_so_for_its_whole_branch) {
  EXPECT_TRUE(OpacityGroup::raycastsAllowed(label));
  panel.addComponent<OpacityGroup>().setBlocksRaycasts(false);
  EXPECT_FALSE(OpacityGroup::raycastsAllowed(label));
  // The effect runs downwards only: the panel's parent is untouched.
  EXPECT_TRUE(OpacityGroup::raycastsAllowed(screen));
}

}  // namespace
