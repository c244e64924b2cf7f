/*
 * Drives the prompt service in a real engine, frame by frame, and reads the outcome from the
 * scene: which labels are switched on under a bank, and how many prompts are counted as showing or
 * waiting. The fixture supplies the world, a game mode that can be ended and the tweens; print()
 * asks for a prompt, frames() lets it play and shownIn() tells what is on screen. Centre and
 * top-right prompts wait in separate queues, while simple ones pile up at once. The points prompt
 * at the end needs no engine: its test compares built strings.
 */
#include "game/prompts/GUIPrompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/common/PoolObjectBank.h"
#include "game/flow/GameModeManager.h"
#include "game/prompts/GUIPromptTemplate.h"
#include "game/prompts/PromptMessages.h"
#include "game/prompts/PromptShow.h"
#include "game/support/RecordingMode.h"

namespace {

using engine::Color;
using game::EGUIPromptPriotity;
using game::EGUIPromptType;
using game::GUIPrompt;
using game::PromptShow;

// One step of simulated time. The frame counts in the tests are worked out from it: 120 frames are
// two seconds.
constexpr double kFrame = 1.0 / 60.0;

// The prompt service as a game scene holds it, with a current game mode whose
// state the tests set, and the tweens that play the prompts' animations.
class GUIPrompts : public ::testing::Test {
 protected:
  // The members declared further down are built before this body runs, so mode already exists when
  // its address is handed to the manager.
  GUIPrompts() {
    // The manager only has to know the current mode: it opens no scene here.
    auto& manager = engine.world().createObject("GameModeManager").addComponent<game::GameModeManager>();
    manager.setEnabled(false);
    manager.CurrentGameMode(&mode);
    game::BuildGUIPrompt(engine.world());
  }

  // Looked up afresh at each call, so after a rebuild it gives the new service. It dereferences
  // without a check and needs a living service; a test that expects none must ask
  // GUIPrompt::Instance itself.
  GUIPrompt& prompts() { return *GUIPrompt::Instance(engine.world()); }
  void print(const std::string& text, EGUIPromptType type) {
    prompts().PrintMessage(text, EGUIPromptPriotity::High, Color::white(), type);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
  }
  // Runs frames until no centre prompt is showing; how many it took.
  int framesUntilNoCenterPrompt() {
    // The limit of 1000 keeps a prompt that never ends from hanging the test. The result is 0 if
    // nothing was showing to begin with.
    int count = 0;
    while (prompts().NbPromptsCenterScreenShowing() > 0 && count < 1000) {
      frames(1);
      ++count;
    }
    return count;
  }

  // The texts of the prompts on screen (their labels switched on), by bank.
  std::vector<std::string> shownIn(const char* bankName) {
    std::vector<std::string> texts;
    engine::GameObject* bank = engine.world().findObject(bankName);
    for (engine::GameObject* prompt : bank->children()) {
      const auto* label = prompt->getComponentInChildren<engine::Label>();
      // A child whose label is off does not count as shown, so prompts resting in the bank are
      // left out.
      if (label && label->enabled()) texts.push_back(label->text());
    }
    return texts;
  }

  // The order of these members matters: the tweens and the mode are both made from the engine, so
  // it has to be built first and destroyed last.
  engine::Engine engine;
  engine::TweenSystem tweens{engine};
  game_test::RecordingMode& mode = engine.world().createObject("Mode").addComponent<game_test::RecordingMode>();
  using Texts = std::vector<std::string>;
};

TEST_F(GUIPrompts, the_service_is_the_instance_of_its_scene_until_it_goes) {
  ASSERT_NE(GUIPrompt::Instance(engine.world()), nullptr);
  engine.world().findObject("GUIPrompt")->destroy();
  frames(1);
  EXPECT_EQ(GUIPrompt::Instance(engine.world()), nullptr);
}

TEST_F(GUIPrompts, centre_prompts_show_one_after_the_other_in_the_order_asked) {
  print("Territory 2", EGUIPromptType::CenterScreen);
  print("Territory 3", EGUIPromptType::CenterScreen);
  print("Territory 4", EGUIPromptType::CenterScreen);
  // No frame has run yet: the first prompt starts inside the call that asks for it, and the two
  // after it wait.
  EXPECT_EQ(shownIn("PromptCenterScreen"), (Texts{"Territory 2"}));
  EXPECT_EQ(prompts().NbPromptsCenterScreenShowing(), 1);
  EXPECT_EQ(prompts().NbPromptsCenterScreenWaiting(), 2u);

  framesUntilNoCenterPrompt();  // the first one's show ends in this frame
  EXPECT_TRUE(shownIn("PromptCenterScreen").empty());
  // Asked before the next waiting one starts: it goes behind the queue.
  print("Territory 5", EGUIPromptType::CenterScreen);
  EXPECT_TRUE(shownIn("PromptCenterScreen").empty());
  frames(1);  // the next starts on the following frame
  EXPECT_EQ(shownIn("PromptCenterScreen"), (Texts{"Territory 3"}));
  // Each round plays out the prompt on screen, then runs the one frame in which its successor
  // starts. Territory 5, asked last, has to come last.
  for (const char* next : {"Territory 4", "Territory 5"}) {
    framesUntilNoCenterPrompt();
    frames(1);
    EXPECT_EQ(shownIn("PromptCenterScreen"), (Texts{next}));
  }
  EXPECT_EQ(prompts().NbPromptsCenterScreenWaiting(), 0u);
  // With the queue empty, the frame that would start a successor brings nothing.
  framesUntilNoCenterPrompt();
  frames(1);
  EXPECT_TRUE(shownIn("PromptCenterScreen").empty());
}

TEST_F(GUIPrompts, centre_and_top_right_prompts_queue_independently_and_show_together) {
  print("Territory 2", EGUIPromptType::CenterScreen);
  print("Goal reached", EGUIPromptType::TopRight);
  print("Another goal", EGUIPromptType::TopRight);
  EXPECT_EQ(shownIn("PromptCenterScreen"), (Texts{"Territory 2"}));
  EXPECT_EQ(shownIn("PromptTopRight"), (Texts{"Goal reached"}));
  EXPECT_EQ(prompts().NbPromptsTopRightShowing(), 1);
  EXPECT_EQ(prompts().NbPromptsTopRightWaiting(), 1u);
  EXPECT_EQ(prompts().NbPromptsCenterScreenWaiting(), 0u);
}

TEST_F(GUIPrompts, simple_prompts_pile_up_and_are_never_counted) {
  for (int i = 0; i < 9; ++i) print("+" + std::to_string(i), EGUIPromptType::Simple);
  EXPECT_EQ(shownIn("PromptSimple").size(), 9u);  // more than the bank held: it grew
  EXPECT_EQ(prompts().NbPromptsCenterScreenShowing(), 0);
  EXPECT_EQ(prompts().NbPromptsTopRightShowing(), 0);
  // Two seconds are enough for all nine to play out, since they run side by side and not in turn.
  frames(120);
  EXPECT_TRUE(shownIn("PromptSimple").empty());
}

TEST_F(GUIPrompts, a_prompt_plays_on_the_unscaled_clock) {
  // At a scale of 0 the scaled clock stands still. A prompt timed by it would never end, and the
  // count would stop at its limit of 1000.
  engine.time().setTimeScale(0);
  print("Territory 2", EGUIPromptType::CenterScreen);
  // The frame it starts in shows its beginning; then 0.3 s in, 1.6 s held and
  // 0.5 s out are 144 frames of 1/60 s, give or take the rounding of the sums.
  EXPECT_NEAR(framesUntilNoCenterPrompt(), 145, 1);
}

TEST_F(GUIPrompts, a_prompt_scales_in_holds_and_fades_out_before_it_returns_to_its_pool) {
  print("Territory 2", EGUIPromptType::CenterScreen);
  // The prompt just started is the bank's last child. It can still be read after its show, because
  // it goes back to its pool and is not destroyed.
  engine::GameObject* prompt = engine.world().findObject("PromptCenterScreen")->children().back();
  const auto* opacity = prompt->getComponent<engine::OpacityGroup>();
  frames(1);
  EXPECT_LT(prompt->transform().localScale().x, 1.0f);
  // With the frame before, 61 frames are about 1.02 s: past the 0.3 s of scaling in and well
  // before the fade, which starts at 1.9 s. So both scale and opacity are at their full value.
  frames(60);
  EXPECT_FLOAT_EQ(prompt->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(opacity->alpha(), 1.0f);
  framesUntilNoCenterPrompt();
  EXPECT_FLOAT_EQ(opacity->alpha(), 0.0f);
  EXPECT_EQ(engine.world().findObject("PromptCenterScreen")->getComponent<game::PoolObjectBank>()->PooledCount(), 2u);
}

TEST_F(GUIPrompts, a_prompt_takes_the_text_and_colour_it_was_given) {
  // The markup and the line break have to reach the label untouched, and at once: no frame runs
  // before the label is read.
  prompts().PrintMessage("<sprite name=\"IconUp\">\n<size=60%>240", EGUIPromptPriotity::Medium, Color(1, 0, 0, 1),
                         EGUIPromptType::Simple);
  engine::GameObject* prompt = engine.world().findObject("PromptSimple")->children().back();
  const auto* label = prompt->getComponentInChildren<engine::Label>();
  EXPECT_EQ(label->text(), "<sprite name=\"IconUp\">\n<size=60%>240");
  EXPECT_EQ(label->color(), Color(1, 0, 0, 1));
}

TEST_F(GUIPrompts, nothing_is_shown_once_the_run_is_over_and_waiting_prompts_never_come) {
  print("Territory 2", EGUIPromptType::CenterScreen);
  print("Territory 3", EGUIPromptType::CenterScreen);
  mode.GameOver();
  print("Too late", EGUIPromptType::Simple);
  EXPECT_TRUE(shownIn("PromptSimple").empty());
  // The prompt already on screen still plays to its end. The 200 frames after it last longer than
  // a whole show of 2.4 s, so the waiting one had ample time to appear, yet it stays counted as
  // waiting.
  framesUntilNoCenterPrompt();
  frames(200);
  EXPECT_TRUE(shownIn("PromptCenterScreen").empty());
  EXPECT_EQ(prompts().NbPromptsCenterScreenWaiting(), 1u);
}

TEST_F(GUIPrompts, an_invalid_type_is_logged_and_shown_as_a_simple_prompt) {
  std::vector<std::string> errors;
  // The listener refers to the local errors, so it must be taken off before that vector goes out
  // of scope.
  engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  print("Odd", EGUIPromptType::Invalid);
  engine::Log::setListener(nullptr);
  EXPECT_EQ(errors, (Texts{"Prompt type invalid"}));
  EXPECT_EQ(shownIn("PromptSimple"), (Texts{"Odd"}));
}

TEST_F(GUIPrompts, a_new_service_counts_from_nothing) {
  print("Territory 2", EGUIPromptType::CenterScreen);
  print("Goal", EGUIPromptType::TopRight);
  // The service goes while one prompt of each queued type is showing. A count that outlived it
  // would read 1 in the new service, which would then hold its prompts back.
  engine.world().findObject("GUIPrompt")->destroy();
  frames(1);
  game::BuildGUIPrompt(engine.world());
  EXPECT_EQ(prompts().NbPromptsCenterScreenShowing(), 0);
  EXPECT_EQ(prompts().NbPromptsTopRightShowing(), 0);
}

// --- the points prompt ---

TEST(PointsPrompt, shows_the_sprite_and_the_points_rounded_halves_to_even) {
  // Points may be missing altogether, which is not the same as zero: without them the text is the
  // sprite alone, while 0.4 still gives a second line with 0.
  struct Case {
    std::optional<float> points;
    const char* text;
  };
  // Both halves are needed to pin the rounding down: rounding halves up would turn 32.5 into 33,
  // and rounding them down would turn 33.5 into 33.
  const Case cases[] = {
      {std::nullopt, "<sprite name=\"IconFever\">"},
      {30, "<sprite name=\"IconFever\">\n<size=60%>30"},
      {32.5f, "<sprite name=\"IconFever\">\n<size=60%>32"},
      {33.5f, "<sprite name=\"IconFever\">\n<size=60%>34"},
      {0.4f, "<sprite name=\"IconFever\">\n<size=60%>0"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::PointsPromptText("IconFever", c.points), c.text);
}

}  // namespace
