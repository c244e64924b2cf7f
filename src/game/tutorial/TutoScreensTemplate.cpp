#include "game/tutorial/TutoScreensTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CanvasShape.h"
#include "game/tutorial/GUITutoPage.h"
#include "game/tutorial/TutoHelpOnCrash.h"
#include "game/tutorial/TutoLook.h"
#include "game/tutorial/UITutoTemplate.h"
#include "game/tutorial/UIWorldTuto.h"
#include "game/ui/pages/UIPortraitPlacement.h"

namespace game {
namespace {

using engine::Vector2;

// Above the HUD (0), below the prompts (20); the help page over the balloon,
// the tutorial's own screens over both.
constexpr int kBalloonCanvasOrder = 10;
constexpr int kHelpCanvasOrder = 14;

// The balloon's words: larger than body text, read while playing.
constexpr float kBalloonTextSize = 60;
// The pointer's picture (140 x 120) points down; its top 34 px, the base,
// run under the card.
constexpr Vector2 kPointerSize{140, 120};
constexpr Vector2 kPointerPivot{0.5f, 86.0f / 120.0f};

// The help page: a card of how to play, in three pictures.
constexpr Vector2 kHelpCardSize{1500, 760};
constexpr float kHelpTitleHeight = 110;
constexpr Vector2 kHowToPlaySize{kHelpCardSize.x - 2 * TutoLook::kCardPadding, 460};
constexpr float kHelpFooterHeight = 70;
constexpr float kHelpCardShareTall = 0.92f;
constexpr engine::Color kBackdrop{0.04f, 0.09f, 0.15f, 0.4f};

// The 1920 x 1080 reference fits whole in any window shape: a card keeps
// its size and only the room around it changes.
void AddExpandingCanvas(engine::GameObject& object, int sortingOrder) {
  auto& canvas = object.addComponent<engine::Canvas>();
  canvas.setSortingOrder(sortingOrder);
  ExpandOverAnyWindow(canvas);
}

UIWorldTuto& BuildBalloon(engine::World& world) {
  engine::GameObject& canvas = world.createObject("UIWorldTuto");
  AddExpandingCanvas(canvas, kBalloonCanvasOrder);
  engine::GameObject& balloon = world.createObject("Balloon", &canvas);
  balloon.addComponent<engine::RectTransform>().pinTo({0, 0}, UIWorldTuto::kDefaultSize);
  // Behind the card, so that its base disappears under it.
  engine::GameObject& pointerObject = world.createObject("Pointer", &balloon);
  auto& pointer = pointerObject.addComponent<engine::RectTransform>();
  pointer.setAnchors({0, 0}, {0, 0});
  pointer.setPivot(kPointerPivot);
  pointer.setSizeDelta(kPointerSize);
  pointerObject.addComponent<engine::Image>(TutoLook::Picture("BalloonPointer")).setRaycastTarget(false);
  TutoLook::BuildCard(world, balloon);

  engine::GameObject& text = world.createObject("Text", &balloon);
  auto& textRect = text.addComponent<engine::RectTransform>();
  textRect.stretchOverParent();
  textRect.setOffsets({TutoLook::kCardPadding, TutoLook::kCardPadding},
                      {-TutoLook::kCardPadding, -TutoLook::kCardPadding});
  auto& label = text.addComponent<engine::Label>();
  label.setFontSize(kBalloonTextSize);
  label.setColor(TutoLook::kSlate);
  balloon.setActive(false);

  return canvas.addComponent<UIWorldTuto>(
      UIWorldTuto::Definition{.NextToTargetText = &label, .NextToTargetCanvas = &balloon, .Pointer = &pointer});
}

GUITutoPage& BuildHelpPage(engine::World& world) {
  engine::GameObject& canvas = world.createObject("GUITutoPage");
  AddExpandingCanvas(canvas, kHelpCanvasOrder);
  engine::GameObject& page = world.createObject("Page", &canvas);
  page.addComponent<engine::RectTransform>().stretchOverParent();
  auto& group = page.addComponent<engine::OpacityGroup>();

  // Over the whole screen: the touch that puts the page away is for the page.
  engine::GameObject& backdrop = world.createObject("Backdrop", &page);
  backdrop.addComponent<engine::RectTransform>().stretchOverParent();
  backdrop.addComponent<engine::Image>().setColor(kBackdrop);

  engine::GameObject& card = TutoLook::BuildBox(world, page, "HelpCard", {0.5f, 0.5f}, kHelpCardSize);
  TutoLook::BuildCard(world, card);
  // A tall window's narrower canvas takes the card a little smaller.
  UIPortraitPlacement::AddTo(card, {{0.5f, 0.5f}, kHelpCardSize, {0, 0}, kPortraitCanvas.x * kHelpCardShareTall / kHelpCardSize.x});
  engine::GameObject& title = TutoLook::BuildBox(world, card, "Title", {0.5f, 1}, {kHelpCardSize.x, kHelpTitleHeight},
                                                 {0, -TutoLook::kCardPadding});
  TutoLook::AddCardTitle(title, "Tutorial/HelpTitle");
  engine::GameObject& howToPlay = TutoLook::BuildBox(world, card, "HowToPlay", {0.5f, 1}, kHowToPlaySize,
                                                     {0, -TutoLook::kCardPadding - kHelpTitleHeight});
  TutoLook::BuildHowToPlay(world, howToPlay, kHowToPlaySize);
  engine::GameObject& footer = TutoLook::BuildBox(world, card, "Footer", {0.5f, 0},
                                                  {kHelpCardSize.x, kHelpFooterHeight}, {0, TutoLook::kCardPadding});
  TutoLook::AddCardText(footer, "Tutorial/TapToGoOn", TutoLook::kBodySize).setColor(TutoLook::kSlateSoft);
  page.setActive(false);

  return canvas.addComponent<GUITutoPage>(GUITutoPage::Definition{.Page = &group});
}

}  // namespace

void BuildTutoScreens(engine::World& world) {
  engine::World::CreationBatch batch(world);
  BuildBalloon(world);
  GUITutoPage& page = BuildHelpPage(world);
  world.createObject("TutoHelpOnCrash")
      .addComponent<TutoHelpOnCrash>(TutoHelpOnCrash::Definition{.Page = &page, .TauntTerm = "Tutorial/Taunt"});
  BuildUITuto(world);
}

}  // namespace game
