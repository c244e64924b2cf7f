/*
 * Checks which pictures lie under a screen pixel, in what order, and which element and canvas each
 * hit names. Tests place 200 x 200 pictures on the fixture's canvas and ask for the names at a
 * pixel. Most queries go both to a fresh raycast and to one hit test kept for the whole test, so a
 * change to the tree, a component or a canvas that the kept one misses fails the test.
 */
#include "engine/ui/InterfaceRaycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Selectable.h"

namespace {

using engine::Vector2;

class InterfaceRaycasts : public interface_test::InterfaceTest {
 protected:
  // A picture of 200 x 200 canvas units centred on a point of the canvas.
  engine::GameObject& picture(std::string name, Vector2 centre, engine::GameObject* parent = nullptr) {
    // Both anchors are at the canvas corner, so the two offsets are the corners themselves: centre
    // (500, 500) covers 400 to 600 each way.
    engine::GameObject& object =
        element(std::move(name), {0, 0}, {0, 0}, centre - Vector2{100, 100}, centre + Vector2{100, 100}, parent);
    object.addComponent<engine::Image>();
    return object;
  }

  static std::vector<std::string> namesOf(const std::vector<engine::InterfaceHit>& hits) {
    std::vector<std::string> names;
    for (const engine::InterfaceHit& hit : hits) names.push_back(hit.graphic->gameObject().name());
    return names;
  }
  // The names of what lies under a screen pixel, topmost first. The hit test
  // kept through the whole test (as the interface's input keeps it) must
  // find what a new one finds, whatever changed in between.
  std::vector<std::string> namesAt(Vector2 screenPixel) {
    const std::vector<std::string> names = namesOf(engine::raycastInterface(engine.world(), screenPixel));
    // Every call also brings the kept hit test up to date with the present tree, so a query before
    // a change is what gives the one after it something stale to catch.
    EXPECT_EQ(namesOf(kept.at(engine.world(), screenPixel)), names) << "the kept hit test fell behind";
    return names;
  }

  engine::InterfaceHitTest kept;

  using Names = std::vector<std::string>;
};

// Screen pixels have y downwards: canvas point (x, y) is pixel (x, 1080 - y).

TEST_F(InterfaceRaycasts, elements_under_the_point_come_topmost_first) {
  // Back covers 400 to 600 and Front 450 to 650, so 520 is in both and 420 in Back alone. Child
  // fills Back and draws over its parent, but Front is a later sibling and lies above that whole
  // branch.
  engine::GameObject& back = picture("Back", {500, 500});
  picture("Front", {550, 550});
  element("Child", {0, 0}, {1, 1}, {}, {}, &back).addComponent<engine::Image>();
  EXPECT_EQ(namesAt({520, 1080 - 520}), (Names{"Front", "Child", "Back"}));
  EXPECT_EQ(namesAt({420, 1080 - 420}), (Names{"Child", "Back"}));
  EXPECT_TRUE(namesAt({900, 100}).empty());
}

TEST_F(InterfaceRaycasts, only_raycast_targets_on_active_objects_catch_the_pointer) {
  picture("Off", {500, 500}).setActive(false);
  picture("Disabled", {500, 500}).getComponent<engine::Image>()->setEnabled(false);
  picture("NotATarget", {500, 500}).getComponent<engine::Image>()->setRaycastTarget(false);
  engine::GameObject& text = element("Text", {0, 0}, {1, 1}, {}, {});
  text.addComponent<engine::Label>("Labels do not catch it by default");
  // Pixel (500, 580) is canvas point (500, 500), the centre of the three pictures, and the label
  // fills the canvas. Each is left out for a different reason.
  EXPECT_TRUE(namesAt({500, 580}).empty());
}

TEST_F(InterfaceRaycasts, a_group_that_lets_the_pointer_through_hides_its_branch_from_it) {
  engine::GameObject& panel = picture("Panel", {500, 500});
  element("Button", {0, 0}, {1, 1}, {}, {}, &panel).addComponent<engine::Image>();
  // The group sits on the panel, yet the button below it is let through as well.
  panel.addComponent<engine::OpacityGroup>().setBlocksRaycasts(false);
  EXPECT_TRUE(namesAt({500, 580}).empty());
}

TEST_F(InterfaceRaycasts, the_shown_shape_counts_scaled_and_turned) {
  engine::GameObject& box = picture("Box", {500, 500});
  // The box now covers 450 to 550, so 580 misses it and 540 hits, although its rectangle still
  // measures 200 units.
  box.transform().setLocalScale({0.5f, 0.5f, 1});
  EXPECT_TRUE(namesAt({580, 1080 - 500}).empty());  // inside the box, outside its half-size
  EXPECT_EQ(namesAt({540, 1080 - 500}), (Names{"Box"}));

  box.transform().setLocalScale({0, 0, 1});  // a prompt before it scales in
  // A box scaled to nothing covers no point, not even its own centre.
  EXPECT_TRUE(namesAt({500, 1080 - 500}).empty());

  box.transform().setLocalScale({1, 1, 1});
  // Turned by 45 degrees, the sides still lie 100 units from the centre but the corners point
  // straight up and sideways, about 141 away. Point (590, 590) is 127 out towards a side and
  // misses; (500, 635) is 135 out towards a corner and hits.
  box.transform().setLocalRotation(45);
  EXPECT_TRUE(namesAt({590, 1080 - 590}).empty());  // a corner that turned away
  EXPECT_EQ(namesAt({500, 1080 - 635}), (Names{"Box"}));  // a corner that turned in
}

TEST_F(InterfaceRaycasts, canvases_of_higher_sorting_order_are_on_top) {
  picture("Low", {500, 500});
  engine::GameObject& overlayObject = engine.world().createObject("Overlay");
  overlayObject.addComponent<engine::Canvas>().setSortingOrder(5);
  // Same place as the other picture, so only the order of the canvases decides which comes first.
  picture("High", {500, 500}, &overlayObject);
  EXPECT_EQ(namesAt({500, 580}), (Names{"High", "Low"}));
  // The default order lies between -5 and 5, so the two change places. The kept hit test has
  // already answered once and must notice the new order.
  overlayObject.getComponent<engine::Canvas>()->setSortingOrder(-5);
  EXPECT_EQ(namesAt({500, 580}), (Names{"Low", "High"}));
}

TEST_F(InterfaceRaycasts, the_point_is_read_in_each_canvas_units) {
  setScreen(960, 540);  // half the reference: one canvas unit is half a pixel
  picture("Box", {500, 500});
  const auto hits = engine::raycastInterface(engine.world(), {250, 270});
  ASSERT_EQ(hits.size(), 1u);
  // At half a pixel a unit, x is 250 * 2 = 500 and y is (540 - 270) * 2 = 540, inside the box's
  // 400 to 600.
  EXPECT_EQ(hits[0].canvasPoint, Vector2(500, 540));
  EXPECT_EQ(hits[0].canvas, &canvas());
}

TEST_F(InterfaceRaycasts, a_picture_moved_to_another_parent_is_found_where_it_went) {
  engine::GameObject& left = picture("Left", {300, 500});
  engine::GameObject& right = picture("Right", {700, 500});
  engine::GameObject& badge = element("Badge", {0, 0}, {1, 1}, {}, {}, &left);
  badge.addComponent<engine::Image>();
  // Asked once before the move, so that the kept hit test has seen the badge under its old parent.
  EXPECT_EQ(namesAt({300, 580}), (Names{"Badge", "Left"}));
  // The badge is anchored to fill its parent, so it moves from the area around (300, 500) to the
  // one around (700, 500).
  badge.setParent(&right);
  EXPECT_EQ(namesAt({300, 580}), (Names{"Left"}));
  EXPECT_EQ(namesAt({700, 580}), (Names{"Badge", "Right"}));
  badge.addComponent<engine::OpacityGroup>().setBlocksRaycasts(false);
  EXPECT_EQ(namesAt({700, 580}), (Names{"Right"})) << "a component added later counts";
}

TEST_F(InterfaceRaycasts, a_hit_names_the_element_its_picture_belongs_to) {
  engine::GameObject& button = picture("Button", {500, 500});
  engine::Selectable& selectable = button.addComponent<engine::Selectable>();
  // Has no Selectable of its own, so the search for an element goes up to the parent.
  element("Icon", {0, 0}, {1, 1}, {}, {}, &button).addComponent<engine::Image>();
  std::vector<engine::InterfaceHit> hits = kept.at(engine.world(), {500, 580});
  ASSERT_EQ(namesOf(hits), (Names{"Icon", "Button"}));
  EXPECT_EQ(hits[0].element, &selectable) << "the icon belongs to its button";
  EXPECT_EQ(hits[0].surface, nullptr);
  selectable.setEnabled(false);
  hits = kept.at(engine.world(), {500, 580});
  // The icon is still hit, as it stays a raycast target; only the link to the element is gone.
  EXPECT_EQ(hits[0].element, nullptr) << "a disabled element takes no pointer";
}

}  // namespace

