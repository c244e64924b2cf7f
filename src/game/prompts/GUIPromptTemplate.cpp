#include "game/prompts/GUIPromptTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/ComfortSettings.h"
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
  float fontSize;
  float minimumFontSize;  // a text too long for the box shrinks down to this
  HorizontalAlignment horizontal;
  VerticalAlignment vertical;
  PromptShow::ShowAnimation animation;
  int poolSize;
};

// The canvas expands as the screens' does, so that the prompts keep clear of the HUD in
// every window shape: the centre prompts under the goals card (which hangs
// from 220 to 500 units below the top), the top-right ones under the pause
// and help buttons (which reach 192 units down).
const PromptLook kPromptLooks[] = {
    {EGUIPromptType::CenterScreen, "PromptCenterScreen", {0.5f, 0.5f}, {1600, 260}, {0, -130}, 110, 60,
     HorizontalAlignment::Center, VerticalAlignment::Middle,
     {.ScaleInSeconds = 0.3f, .StartScale = 0.5f, .HoldSeconds = 1.6f, .FadeOutSeconds = 0.5f}, 2},
    {EGUIPromptType::TopRight, "PromptTopRight", {1, 1}, {900, 160}, {-64, -216}, 56, 36, HorizontalAlignment::Right,
     VerticalAlignment::Top, {.ScaleInSeconds = 0.25f, .StartScale = 0.7f, .HoldSeconds = 2.2f, .FadeOutSeconds = 0.5f},
     2},
    {EGUIPromptType::Simple, "PromptSimple", {0.5f, 0.3f}, {700, 300}, {0, 0}, 84, 48, HorizontalAlignment::Center,
     VerticalAlignment::Middle,
     {.ScaleInSeconds = 0.15f, .StartScale = 0.5f, .HoldSeconds = 0.6f, .FadeOutSeconds = 0.35f, .RiseDistance = 90},
     6},
};

ObjectTemplate PromptTemplate(const PromptLook& look) {
  return [look](engine::World& world) -> engine::GameObject& {
    engine::GameObject& prompt = world.createObject("Prompt");
    prompt.addComponent<engine::RectTransform>();
    // A prompt never takes a touch meant for the game.
    prompt.addComponent<engine::OpacityGroup>().setBlocksRaycasts(false);
    prompt.addComponent<PromptShow>(look.animation);

    engine::GameObject& text = world.createObject("Text", &prompt);
    text.addComponent<engine::RectTransform>().stretchOverParent();
    auto& label = text.addComponent<engine::Label>();
    label.setFontSize(look.fontSize);
    label.setMinimumFontSize(look.minimumFontSize);
    label.setAlignment(look.horizontal, look.vertical);
    label.setShadow(kPromptShadow);
    return prompt;
  };
}

}  // namespace

engine::GameObject& BuildGUIPrompt(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& root = world.createObject("GUIPrompt");
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.setSortingOrder(kPromptCanvasOrder);
  canvas.setExpand(true);
  root.addComponent<ComfortSizedCanvas>();

  GUIPrompt::Definition banks;
  for (const PromptLook& look : kPromptLooks) {
    engine::GameObject& place = world.createObject(look.bankName, &root);
    place.addComponent<engine::RectTransform>().pinTo(look.anchor, look.size, look.position);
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
