/*
 * Exercises pages, transition sets and small widgets in a bare engine, stepping it by hand at 60
 * frames a second. Pages builds a small page tree whose behaviours and listeners write to one
 * shared Journal, so a test can check both the states and the order of the notifications.
 * TransitionSets reuses that engine and journal for a manager that hides and shows objects by
 * state name, with a Gate that can hold one back. Calls such as PageState or UpdateTransition only
 * set things going unless the duration is zero, so most checks follow a counted number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/BlurBehind.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/pages/UIBlur.h"
#include "game/ui/pages/UIFader.h"
#include "game/ui/pages/UIPageElement.h"
#include "game/ui/pages/UISlide.h"
#include "game/ui/pages/UITransitionManager.h"

namespace {

using game::EUITransitionState;
using game::UIPageElement;
using Kind = UIPageElement::ETransitionType;

// Writes down what a page tells its behaviours and listeners, in order.
struct Journal {
  std::vector<std::string> lines;
};

// Keeps a reference to the journal, not a copy, so lines from several pages land in one list in
// the order they happened.
class RecordingBehaviour : public game::UIPageBehaviour {
 public:
  RecordingBehaviour(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}
  void OnPageOpening() override { m_Journal.lines.push_back(m_Name + " opening"); }
  void OnPageOpen() override { m_Journal.lines.push_back(m_Name + " open"); }
  void OnPageClosed() override { m_Journal.lines.push_back(m_Name + " closed"); }

 private:
  Journal& m_Journal;
  std::string m_Name;
};

class Pages : public ::testing::Test {
 protected:
  // A page of a half-second slide (by default) that logs its moments.
  UIPageElement& page(const std::string& name, UIPageElement::Definition definition, engine::GameObject* parent) {
    engine::GameObject& object = engine.world().createObject(name, parent);
    object.addComponent<engine::RectTransform>().stretchOverParent();
    object.addComponent<engine::OpacityGroup>();
    object.addComponent<RecordingBehaviour>(journal, name);
    auto& created = object.addComponent<UIPageElement>(std::move(definition));
    // The listener copies name, because the parameter is a reference that may be gone by the time
    // the page closes. The closing event has its own wording, which keeps it apart from the
    // behaviour's "closed" line.
    created.EvtOnPageClosing().add([this, name] { journal.lines.push_back(name + " closing event"); });
    return created;
  }
  // The states say under which parent state this page opens, while state is the one it offers to
  // its own children. Opening and closing take the same time.
  static UIPageElement::Definition slide(std::vector<std::string> states, std::string state = "Home",
                                         float seconds = 0.5f) {
    UIPageElement::Definition definition;
    definition.StatesToOpen = std::move(states);
    definition.PageState = std::move(state);
    definition.TransitionDurationOpen = seconds;
    definition.TransitionDurationClose = seconds;
    return definition;
  }
  // A menu with a main panel and a settings panel.
  void buildMenu(float seconds = 0.5f) {
    // One batch covers all three pages and ends when the function returns. By then the set-up has
    // hidden the children, which the first test checks before any frame runs.
    engine::World::CreationBatch batch(engine.world());
    // The menu's own state is "Main", which the main panel names and the settings panel does not,
    // so only the main panel opens with it.
    root = &page("Menu", slide({"Home"}, "Main", seconds), nullptr);
    main = &page("Main", slide({"Main"}, "Home", seconds), &root->gameObject());
    settings = &page("Settings", slide({"Settings"}, "Home", seconds), &root->gameObject());
  }
  void frames(int count) {
    // A fixed step makes times countable: 15 frames are a quarter of a second, 30 are half a
    // second, and 40 outlast the default slide.
    for (int i = 0; i < count; ++i) engine.runFrame(1.0 / 60.0);
  }
  bool logged(const std::string& line) const {
    return std::find(journal.lines.begin(), journal.lines.end(), line) != journal.lines.end();
  }

  engine::Engine engine;
  // Built from engine, so it has to stay declared after it.
  engine::TweenSystem tweens{engine};
  Journal journal;
  UIPageElement* root = nullptr;
  UIPageElement* main = nullptr;
  UIPageElement* settings = nullptr;
};

TEST_F(Pages, a_root_opens_when_it_first_runs_and_opens_the_children_its_state_names) {
  buildMenu();
  EXPECT_FALSE(main->gameObject().activeSelf());  // hidden by its parent's set-up
  frames(1);
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Opening);
  EXPECT_EQ(main->TransitionState(), EUITransitionState::Opening);
  EXPECT_EQ(settings->TransitionState(), EUITransitionState::Closed);
  frames(40);
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Open);
  EXPECT_EQ(main->TransitionState(), EUITransitionState::Open);
  // The child's slide started first (the parent tells its children before its own starts).
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Menu opening", "Main opening", "Main open", "Menu open"}));
}

TEST_F(Pages, a_new_page_state_closes_the_children_it_no_longer_names_and_opens_the_others) {
  buildMenu();
  frames(40);
  // The children change state within this call, before another frame runs. The frames that follow
  // only finish their slides.
  root->PageState("Settings");
  EXPECT_EQ(main->TransitionState(), EUITransitionState::Closing);
  EXPECT_EQ(settings->TransitionState(), EUITransitionState::Opening);
  frames(40);
  EXPECT_FALSE(main->gameObject().activeSelf());
  EXPECT_TRUE(logged("Main closing event"));
  EXPECT_TRUE(logged("Main closed"));
  // The first call goes from Settings back to Main, and the second returns to Settings, so the
  // page left behind becomes the previous one each time.
  root->GoToPreviousPage();
  root->GoToPreviousPage();  // twice: back where it was
  EXPECT_EQ(root->PageState(), "Settings");
}

TEST_F(Pages, opening_an_open_page_or_closing_a_closed_one_does_nothing) {
  buildMenu();
  frames(40);
  // The journal's length shows that neither call sent a notification, which a check of the states
  // alone would miss.
  const std::size_t before = journal.lines.size();
  root->Open();
  settings->Close();
  EXPECT_EQ(journal.lines.size(), before);
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Open);
}

TEST_F(Pages, a_close_during_an_opening_slide_turns_back_without_a_closing_event) {
  buildMenu();
  frames(15);  // half way in
  // Fifteen frames are 0.25 of the 0.5 seconds. The wide bounds only ask that the slide is under
  // way, without fixing its easing curve.
  const float openness = root->AlphaOpen();
  EXPECT_GT(openness, 0.1f);
  EXPECT_LT(openness, 0.9f);
  const float anchorBefore = root->getComponent<engine::RectTransform>()->anchorMin().x;
  root->Close();
  frames(1);
  // It turns back from where it stood, without a jump.
  EXPECT_NEAR(root->getComponent<engine::RectTransform>()->anchorMin().x, anchorBefore, 0.05f);
  // The closing event belongs to a page that had finished opening, and this one was turned back
  // before that.
  EXPECT_FALSE(logged("Menu closing event"));
  frames(40);
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Closed);
  EXPECT_FALSE(root->gameObject().activeSelf());
  // A turned-back opening tells no child: only those that close when the
  // parent has closed would have been closed, and this one closes when it starts.
  EXPECT_EQ(main->TransitionState(), EUITransitionState::Open);
}

TEST_F(Pages, a_closed_page_keeps_a_new_state_for_its_next_opening) {
  buildMenu(0);
  frames(2);
  root->Close();
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Closed);  // zero seconds: at once
  // With its parent closed, the settings page must not open yet. The state is only kept, and the
  // next Open uses it to choose settings instead of main.
  root->PageState("Settings");
  EXPECT_EQ(settings->TransitionState(), EUITransitionState::Closed);
  root->Open();
  EXPECT_EQ(settings->TransitionState(), EUITransitionState::Open);
  EXPECT_EQ(main->TransitionState(), EUITransitionState::Closed);
}

struct KindCase {
  const char* name;
  Kind kind;
  bool bOpensAtOnceWithoutDuration;
};

class PageKinds : public Pages, public ::testing::WithParamInterface<KindCase> {};

// At 20 frames, a third of a second, the half-second transition is still running, and at 40 it is
// over. This holds for the kind that moves nothing too, so a page's state follows the duration and
// not the visible movement.
TEST_P(PageKinds, a_page_is_open_only_when_its_transition_is_over) {
  const KindCase& c = GetParam();
  UIPageElement::Definition definition = slide({"Home"});
  definition.TransitionOpen = c.kind;
  definition.TransitionDurationOpen = 0.5f;
  root = &page("Root", definition, nullptr);
  frames(20);
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Opening);
  frames(20);
  EXPECT_EQ(root->TransitionState(), EUITransitionState::Open);
  // Only the scale kind comes to rest at another size, 1.25. The others must leave the scale at 1
  // when they end.
  EXPECT_FLOAT_EQ(root->transform().localScale().x, c.kind == Kind::Scale ? 1.25f : 1.0f);
  EXPECT_FLOAT_EQ(root->getComponent<engine::OpacityGroup>()->alpha(), 1);
}

// The last argument turns each case's name into the ending of its test's name, so names must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PageKinds,
                         ::testing::Values(KindCase{"right", Kind::Right, true}, KindCase{"down", Kind::Down, true},
                                           KindCase{"alpha", Kind::Alpha, true},
                                           KindCase{"punch", Kind::Punch, false},
                                           KindCase{"scale", Kind::Scale, false},
                                           KindCase{"nothing", Kind::Nothing, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Both directions are Right, so the page keeps moving the same way: its left anchor goes from
// below 0 up to 0 on opening, then above 0 on closing. The vertical anchor must not move.
TEST_F(Pages, a_slide_enters_from_its_side_and_leaves_by_the_other) {
  UIPageElement::Definition definition = slide({"Home"});
  definition.TransitionOpen = Kind::Right;
  definition.TransitionClose = Kind::Right;
  root = &page("Root", definition, nullptr);
  frames(1);
  const auto* rect = root->getComponent<engine::RectTransform>();
  EXPECT_LT(rect->anchorMin().x, 0);  // coming in from the left
  frames(40);
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 1);
  root->Close();
  frames(15);
  EXPECT_GT(rect->anchorMin().x, 0);  // going out to the right
  EXPECT_FLOAT_EQ(rect->anchorMin().y, 0);
}

TEST_F(Pages, a_side_slider_starts_just_past_its_parents_edge_stretched_or_pinned_and_keeps_a_pinned_size) {
  struct Case {
    const char* name;
    bool bPinned;
  };
  const engine::Rect parent{0, 0, 1920, 1080};
  for (const Case& c : {Case{"stretched_over_a_share", false}, Case{"pinned_to_the_right_edge", true}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject& object = engine.world().createObject(c.name);
    auto& rect = object.addComponent<engine::RectTransform>();
    if (c.bPinned) {
      rect.pinTo({1, 0}, {676, 626}, {-64, 86});
    } else {
      rect.setAnchors({0.6f, 0.1f}, {0.95f, 0.7f});
      rect.setOffsets({}, {});
    }
    // Measured before the slider exists, as the resting place to compare with. The stretched case
    // gives x = 0.6 * 1920 = 1152 and a width of 0.35 * 1920 = 672.
    const engine::Rect shown = rect.rectIn(parent);
    auto& slider = object.addComponent<game::UISliderHorizontal>(game::UISliderHorizontal::Definition{
        .Transition = {.Transitions = {"Main"}}, .eSLideType = game::UISliderHorizontal::ESlideType::RightToLeft});
    // Place takes how far in the slider is: 0 puts its left edge on the parent's right edge, at x
    // = 1920, and 1 puts it back at its resting place. The width must stay the same even out of
    // view.
    slider.Place(0);
    EXPECT_FLOAT_EQ(rect.rectIn(parent).x, parent.width) << "just out of view";
    EXPECT_FLOAT_EQ(rect.rectIn(parent).width, shown.width);
    slider.Place(1);
    EXPECT_FLOAT_EQ(rect.rectIn(parent).x, shown.x);
    EXPECT_FLOAT_EQ(rect.rectIn(parent).y, shown.y);
  }
}

// --- transition sets -------------------------------------------------------

// A transition that switches its object on and off at once and logs it.
class LoggedTransition : public game::UITransition {
 public:
  LoggedTransition(Journal& journal, std::string name, std::vector<std::string> states,
                   std::vector<engine::Ref<engine::GameObject>> considered = {})
      : UITransition({.Transitions = std::move(states), .GOToConsidereForConditional = std::move(considered)}),
        m_Journal(journal),
        m_Name(std::move(name)) {}
  // The duration is logged through std::to_string, which writes six decimals, so 0.25 appears as
  // "0.250000" in the expected lines.
  void Show() override {
    gameObject().setActive(true);
    m_Journal.lines.push_back("show " + m_Name + " " + std::to_string(Duration()));
  }
  void Hide() override {
    gameObject().setActive(false);
    m_Journal.lines.push_back("hide " + m_Name);
  }

 private:
  Journal& m_Journal;
  std::string m_Name;
};

// Starts closed. The pause transition lists this component's object among those to consider, so it
// cannot show until a test sets bOpen.
class Gate : public engine::Component, public game::IUITransitionCondition {
 public:
  bool UITransitionCanShow() override { return bOpen; }
  bool bOpen = false;
};

// Adds nothing of its own, so the tests see the manager's behaviour unchanged.
class ScreenController : public game::UITransitionManager {};

class TransitionSets : public Pages {
 protected:
  // Starts as a game in play would: the HUD active, the pause screen inactive and the gate closed.
  void build() {
    engine::World::CreationBatch batch(engine.world());
    engine::GameObject& screen = engine.world().createObject("Screen");
    engine::GameObject& gateObject = engine.world().createObject("Gate");
    gate = &gateObject.addComponent<Gate>();
    engine::GameObject& hud = engine.world().createObject("Hud", &screen);
    hud.addComponent<LoggedTransition>(journal, "hud", std::vector<std::string>{"Playing"});
    engine::GameObject& pause = engine.world().createObject("Pause", &screen);
    pause.addComponent<LoggedTransition>(journal, "pause", std::vector<std::string>{"Paused"},
                                         std::vector<engine::Ref<engine::GameObject>>{&gateObject});
    pause.setActive(false);
    controller = &screen.addComponent<ScreenController>();
  }
  ScreenController* controller = nullptr;
  Gate* gate = nullptr;
};

TEST_F(TransitionSets, a_switch_hides_first_then_shows_after_its_delay_and_a_held_back_one_shows_when_allowed) {
  build();
  frames(1);
  // The third argument is the wait before showing and the last is the wait before hiding. Here the
  // HUD goes on the next frame, and the pause screen is due after 0.25 seconds, or 15 frames.
  controller->UpdateTransition("Paused", 0.25f, 0.25f, 0.5f, 0);
  EXPECT_TRUE(journal.lines.empty());  // even a zero delay waits for the routine
  frames(1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"hide hud"}));
  frames(15);
  EXPECT_EQ(journal.lines.size(), 1u);  // the gate holds the pause screen back
  EXPECT_EQ(controller->TransitionsThatNeedShowing().size(), 1u);
  gate->bOpen = true;
  // One frame is enough, since a held-back transition is asked again without another switch.
  frames(1);
  ASSERT_EQ(journal.lines.size(), 2u);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  EXPECT_EQ(journal.lines[1].rfind("show pause 0.0", 0), 0u);  // with the duration it already held
  EXPECT_TRUE(controller->TransitionsThatNeedShowing().empty());
}

TEST_F(TransitionSets, a_later_switch_drops_the_held_back_ones_and_an_earlier_delay_still_runs_its_step) {
  build();
  frames(1);
  controller->UpdateTransition("Paused", 0.25f, 0, 0.25f, 0);
  frames(2);
  EXPECT_EQ(controller->TransitionsThatNeedShowing().size(), 1u);
  controller->UpdateTransition("Playing", 0.25f, 0.5f, 0.25f, 0);
  // The list is emptied within the call itself. Opening the gate afterwards therefore must not
  // bring up the pause screen, although nothing else holds it back.
  EXPECT_TRUE(controller->TransitionsThatNeedShowing().empty());
  gate->bOpen = true;
  // The HUD waits 0.5 seconds, or 30 frames, so 40 frames are enough for it to show.
  frames(40);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"hide hud", "show hud 0.250000"}));
}

TEST_F(TransitionSets, a_step_still_waiting_when_the_state_changed_never_works_against_the_new_state) {
  build();
  gate->bOpen = true;
  frames(1);
  controller->UpdateTransition("Paused", 0.25f, 0, 0.25f, 0);
  frames(2);
  ASSERT_EQ(journal.lines, (std::vector<std::string>{"hide hud", "show pause 0.250000"}));
  // Resumed, and paused again before the HUD's half-second wait is over.
  controller->UpdateTransition("Playing", 0.25f, 0.5f, 0.25f, 0);
  // No frame runs between the two switches, so the first one's steps, hiding the pause and showing
  // the HUD, are both still waiting. Neither may act once the state is "Paused" again.
  controller->UpdateTransition("Paused", 0.25f, 0.25f, 0.25f, 0);
  // A full second outlasts both the 0.5 and the 0.25 second waits, so a step that wrongly survived
  // would have logged its line by now.
  frames(60);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"hide hud", "show pause 0.250000"}))
      << "the pause stays up, and the HUD stays away";
}

// --- small widgets -----------------------------------------------------------

TEST_F(Pages, a_fader_never_makes_a_picture_more_opaque_than_it_was_set_and_hides_at_once_without_duration) {
  engine::GameObject& panel = engine.world().createObject("Panel");
  engine::GameObject& pictureObject = engine.world().createObject("Picture", &panel);
  auto& picture = pictureObject.addComponent<engine::Image>();
  picture.setColor({1, 1, 1, 0.5f});
  auto& fader = panel.addComponent<game::UIFader>(game::UIFader::Definition{.Transition = {.Duration = 0.5f}});
  // Showing starts from fully clear at once. The picture then climbs to its own 0.5 and not to 1:
  // after 10 frames it is part of the way, and after 40 the half-second fade is over.
  fader.Show();
  EXPECT_FLOAT_EQ(picture.color().a, 0);
  frames(10);
  EXPECT_GT(picture.color().a, 0);
  EXPECT_LT(picture.color().a, 0.5f);
  frames(30);
  EXPECT_FLOAT_EQ(picture.color().a, 0.5f);
  // With no duration, Hide must finish within the call, so the checks follow without running a
  // frame.
  fader.Duration(0);
  fader.Hide();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FLOAT_EQ(picture.color().a, 0);
}

TEST_F(Pages, a_fader_shown_again_during_its_hide_stays_shown) {
  engine::GameObject& panel = engine.world().createObject("Panel");
  auto& fader = panel.addComponent<game::UIFader>(game::UIFader::Definition{.Transition = {.Duration = 0.3f}});
  fader.Hide();
  frames(5);
  fader.Show();
  // Forty frames run well past the 0.3 seconds of the interrupted hide. If its ending were still
  // pending, it would switch the panel off here.
  frames(40);
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(Pages, the_blur_stays_on_while_any_blur_widget_is_active) {
  auto& effect = engine.world().createObject("Camera").addComponent<engine::BlurBehind>();
  engine::GameObject& pause = engine.world().createObject("Pause");
  engine::GameObject& result = engine.world().createObject("Result");
  pause.addComponent<game::UIBlur>();
  result.addComponent<game::UIBlur>();
  // Both widgets count as soon as they are added, without a frame. The effect goes off only when
  // the count falls to 0, so hiding one of the two screens leaves it on.
  EXPECT_EQ(game::UIBlur::NbBlurObjectsEnabled(engine.world()), 2);
  EXPECT_TRUE(effect.isOn());
  pause.setActive(false);
  EXPECT_TRUE(effect.isOn());
  result.setActive(false);
  EXPECT_FALSE(effect.isOn());
  EXPECT_EQ(game::UIBlur::NbBlurObjectsEnabled(engine.world()), 0);
  // Switching off an object that is already inactive must not be counted again, or the number
  // would fall below zero and the next blur would be miscounted.
  result.setActive(false);
  EXPECT_EQ(game::UIBlur::NbBlurObjectsEnabled(engine.world()), 0);
}

}  // namespace
