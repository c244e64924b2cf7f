#include "game/prompts/GUIPromptTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBacking.h"
#include "game/app/ComfortSettings.h"
#include "game/common/CanvasShape.h"
#include "game/common/PoolObjectBank.h"
#include "game/prompts/GUIPrompt.h"
#include "game/prompts/PromptShow.h"

namespace game {
namespace {

using engine::HorizontalAlignment;
using engine::VerticalAlignment;

// Above the HUD and the menus (order 0), below the screen fader.
constexpr int kPromptCanvasOrder = 20;

const engine::TextShadow kPromptShadow{engine::Color(0, 0, 0, 0.55f), {4, -4}, 3};

// Where and how the prompts of one type show, on the 1920 x 1080 canvas.
struct PromptLook {
  EGUIPromptType type;
  const char* bankName;
  engine::Vector2 anchor;
  engine::Vector2 size;
  engine::Vector2 position;
  // Above 0, the box spans the canvas's width but for this much on either
  // side, whatever its size says: the centre's sentences wrap within a
  // narrow window rather than run off it.
  float sideMargin;
  float fontSize;
  float minimumFontSize;  // a text too long for the box shrinks down to this
  HorizontalAlignment horizontal;
  VerticalAlignment vertical;
  PromptShow::ShowAnimation animation;
  int poolSize;
  bool bBacked;  // on a dark see-through card that fits the text
};

// The canvas expands as the screens' does, so that the prompts keep clear of the HUD in
// every window shape: the centre prompts under the goals card (which hangs
// from 220 to 500 units below the top), the top-right ones under the pause
// and help buttons (which reach 192 units down).
const PromptLook kPromptLooks[] = {
    {EGUIPromptType::CenterScreen, "PromptCenterScreen", {0.5f, 0.5f}, {1600, 260}, {0, -130}, 160, 110, 60,
     HorizontalAlignment::Center, VerticalAlignment::Middle,
     {.ScaleInSeconds = 0.3f, .StartScale = 0.5f, .HoldSeconds = 1.6f, .FadeOutSeconds = 0.5f}, 2, true},
    {EGUIPromptType::TopRight, "PromptTopRight", {1, 1}, {900, 160}, {-64, -216}, 0, 56, 36, HorizontalAlignment::Right,
     VerticalAlignment::Top, {.ScaleInSeconds = 0.25f, .StartScale = 0.7f, .HoldSeconds = 2.2f, .FadeOutSeconds = 0.5f},
     2, true},
    {EGUIPromptType::Simple, "PromptSimple", {0.5f, 0.3f}, {700, 300}, {0, 0}, 0, 84, 48, HorizontalAlignment::Center,
     VerticalAlignment::Middle,
     {.ScaleInSeconds = 0.15f, .StartScale = 0.5f, .HoldSeconds = 0.6f, .FadeOutSeconds = 0.35f, .RiseDistance = 90},
     6, false},
};

// The card behind a sentence over the world: white words read on it over
// white snow, clouds and trees alike.
const engine::Color kBackingColour{0.06f, 0.09f, 0.14f, 0.42f};
constexpr engine::Vector2 kBackingPadding{56, 28};
constexpr float kBackingCorner = 48;

// The card stands where the text aligns: centred under centred text, from
// the right edge under text set to the right.
engine::TextBacking& AddBacking(engine::World& world, engine::GameObject& prompt, const PromptLook& look) {
  engine::GameObject& backing = world.createObject("Backing", &prompt);
  const float x = look.horizontal == HorizontalAlignment::Right ? 1 : 0.5f;
  const float y = look.vertical == VerticalAlignment::Top ? 1 : 0.5f;
  backing.addComponent<engine::RectTransform>().pinTo({x, y}, {0, 0});
  auto& card = backing.addComponent<engine::Image>(engine::InterfaceSprites::picture("PillWhite"));
  card.setColor(kBackingColour);
  card.setSliceBorder(kBackingCorner);
  card.setRaycastTarget(false);
  return backing.addComponent<engine::TextBacking>(
      engine::TextBacking::Definition{.padding = kBackingPadding, .bFitHeight = true});
}

ObjectTemplate PromptTemplate(const PromptLook& look) {
  return [look](engine::World& world) -> engine::GameObject& {
    engine::GameObject& prompt = world.createObject("Prompt");
    prompt.addComponent<engine::RectTransform>();
    // A prompt never takes a touch meant for the game.
    prompt.addComponent<engine::OpacityGroup>().setBlocksRaycasts(false);
    prompt.addComponent<PromptShow>(look.animation);
    engine::TextBacking* backing = look.bBacked ? &AddBacking(world, prompt, look) : nullptr;

    engine::GameObject& text = world.createObject("Text", &prompt);
    text.addComponent<engine::RectTransform>().stretchOverParent();
    auto& label = text.addComponent<engine::Label>();
    label.setFontSize(look.fontSize);
    label.setMinimumFontSize(look.minimumFontSize);
    label.setAlignment(look.horizontal, look.vertical);
    label.setShadow(kPromptShadow);
    // A sentence that takes two lines shares its words out between them.
    label.setBalancedLines(true);
    if (backing) backing->fit(label);
    return prompt;
  };
}

}  // namespace

engine::GameObject& BuildGUIPrompt(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& root = world.createObject("GUIPrompt");
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.setSortingOrder(kPromptCanvasOrder);
  ExpandOverAnyWindow(canvas);
  root.addComponent<ComfortSizedCanvas>();

  GUIPrompt::Definition banks;
  for (const PromptLook& look : kPromptLooks) {
    engine::GameObject& place = world.createObject(look.bankName, &root);
    auto& box = place.addComponent<engine::RectTransform>();
    box.pinTo(look.anchor, look.size, look.position);
    if (look.sideMargin > 0) {
      box.setAnchors({0, look.anchor.y}, {1, look.anchor.y});
      box.setOffsets({look.sideMargin, box.offsetMin().y}, {-look.sideMargin, box.offsetMax().y});
    }
    auto& bank = place.addComponent<PoolObjectBank>(PoolObjectBank::Definition{PromptTemplate(look), look.poolSize});
    switch (look.type) {
      case EGUIPromptType::CenterScreen: banks.PromptCenterScreenBank = &bank; break;
      case EGUIPromptType::TopRight: banks.PromptTopRightBank = &bank; break;
      default: banks.PromptSimpleBank = &bank; break;
    }
  }
  root.addComponent<GUIPrompt>(banks);
  return root;
}

}  // namespace game
