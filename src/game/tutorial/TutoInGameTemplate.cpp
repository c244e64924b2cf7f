#include "game/tutorial/TutoInGameTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/App.h"
#include "game/app/ComfortSettings.h"
#include "game/common/CanvasShape.h"
#include "game/tutorial/TutoInGame.h"
#include "game/tutorial/TutoLook.h"

namespace game {
namespace {

using engine::Vector2;

// Above the HUD (0), below the prompts (20).
constexpr int kTutoCanvasOrder = 10;

// The hint stands on the right, where the wolf never runs (the camera keeps
// it in the left third), a little above the middle: a 320 px picture with
// its text under it.
constexpr Vector2 kHintAnchor{1, 0.5f};
constexpr Vector2 kHintSize{460, 440};
constexpr Vector2 kHintPosition{-TutoLook::kSafeMargin, 40};
constexpr float kHintPictureSize = 320;
constexpr float kHintTextHeight = 110;
constexpr float kHintTextSize = 52;
constexpr float kHintLeastTextSize = 40;

// The welcome card: high on the left, under the timer, where the sky is
// while the wolf waits lower down on its first crest, and clear of the hint
// on every screen shape.
constexpr Vector2 kWelcomeAnchor{0, 1};
constexpr Vector2 kWelcomeSize{960, 330};
constexpr Vector2 kWelcomePosition{TutoLook::kSafeMargin, -240};
constexpr float kWelcomeTitleHeight = 100;

engine::GameObject& BuildHintText(engine::World& world, engine::GameObject& hint, const char* name,
                                  const char* term) {
  engine::GameObject& object = world.createObject(name, &hint);
  object.addComponent<engine::RectTransform>().pinTo({0.5f, 0}, {kHintSize.x, kHintTextHeight});
  // A longer language's hint takes two even lines, a little smaller, under
  // the picture.
  engine::Label& words = TutoLook::AddWorldText(object, term, kHintTextSize);
  words.setMinimumFontSize(kHintLeastTextSize);
  words.setBalancedLines(true);
  object.setActive(false);
  return object;
}

// A player who has run a timed run before asked to be coached again: it is
// no longer their first run.
const char* WelcomeTitleTerm(const engine::World& world) {
  const App* app = App::Singleton(world);
  const bool bCoachedAgain = app && app->Data().Game.NbClassicModeStarted > 0;
  return bCoachedAgain ? "Tutorial/InGameWelcomeAgain" : "Tutorial/InGameWelcome";
}

engine::OpacityGroup& BuildWelcomePanel(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& panel = world.createObject("WelcomePanel", &canvas);
  panel.addComponent<engine::RectTransform>().pinTo(kWelcomeAnchor, kWelcomeSize, kWelcomePosition);
  auto& group = panel.addComponent<engine::OpacityGroup>();
  group.setBlocksRaycasts(false);
  TutoLook::BuildCard(world, panel);

  engine::GameObject& title = world.createObject("Title", &panel);
  title.addComponent<engine::RectTransform>().pinTo(
      {0.5f, 1}, {kWelcomeSize.x - 2 * TutoLook::kCardPadding, kWelcomeTitleHeight},
      {0, -TutoLook::kCardPadding});
  TutoLook::AddCardTitle(title, WelcomeTitleTerm(world));

  engine::GameObject& text = world.createObject("Text", &panel);
  auto& textRect = text.addComponent<engine::RectTransform>();
  textRect.stretchOverParent();
  textRect.setOffsets({TutoLook::kCardPadding, TutoLook::kCardPadding},
                      {-TutoLook::kCardPadding, -TutoLook::kCardPadding - kWelcomeTitleHeight});
  // A longer language's welcome takes more lines, each paragraph's words
  // shared out between its own (never "conseils :" alone on a line), and
  // shrinks to stay under the title.
  engine::Label& words = TutoLook::AddCardText(text, "Tutorial/InGameWelcomeText", TutoLook::kBodySize);
  words.setMinimumFontSize(TutoLook::kSmallestTextSize);
  words.setBalancedLines(true);
  return group;
}

}  // namespace

engine::GameObject& BuildTutoInGame(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& root = world.createObject("TutoInGame");
  // The predicted path, for tuning the prediction; hidden in the game.
  auto& path = root.addComponent<engine::LineRenderer>();
  path.setWidth(0.15f);
  path.setEnabled(false);

  engine::GameObject& canvas = world.createObject("TutoCanvas", &root);
  auto& hintCanvas = canvas.addComponent<engine::Canvas>();
  hintCanvas.setSortingOrder(kTutoCanvasOrder);
  ExpandOverAnyWindow(hintCanvas);
  canvas.addComponent<ComfortSizedCanvas>();

  engine::GameObject& hint = world.createObject("Hint", &canvas);
  hint.addComponent<engine::RectTransform>().pinTo(kHintAnchor, kHintSize, kHintPosition);
  engine::GameObject& picture = world.createObject("HintImage", &hint);
  picture.addComponent<engine::RectTransform>().pinTo({0.5f, 1}, {kHintPictureSize, kHintPictureSize});
  auto& image = picture.addComponent<engine::Image>();
  image.setPreserveAspect(true);
  // The hint never takes a touch meant for the wolf.
  image.setRaycastTarget(false);
  picture.setActive(false);

  TutoInGame::Definition coaching;
  coaching.TutoCanvas = &canvas;
  coaching.TutoImage = &image;
  coaching.TutoTextPressGoDown = &BuildHintText(world, hint, "PressText", "Tutorial/HintPress");
  coaching.TutoTextRelease = &BuildHintText(world, hint, "ReleaseText", "Tutorial/HintRelease");
  coaching.WelcomePanelCanvasGroup = &BuildWelcomePanel(world, canvas);
  coaching.ImageShouldTouch = TutoLook::Picture("HintPress");
  coaching.ImageShouldRelease = TutoLook::Picture("HintRelease");
  canvas.setActive(false);
  root.addComponent<TutoInGame>(std::move(coaching));
  return root;
}

}  // namespace game
