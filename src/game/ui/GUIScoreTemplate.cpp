#include "game/ui/GUIScoreTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBacking.h"
#include "game/app/ComfortSettings.h"
#include "game/common/CanvasShape.h"
#include "game/ui/GUIObjectSwitches.h"
#include "game/ui/GUIScore.h"
#include "game/ui/InterfaceKit.h"

namespace game {
namespace {

using engine::HorizontalAlignment;
using engine::Vector2;
using engine::VerticalAlignment;

// The HUD lies under the prompts (order 20) and the screen fader.
constexpr int kHUDCanvasOrder = 0;

// On the 1920 x 1080 canvas, from the top edge.
struct ReadOutLook {
  // An anchor y of 1 is the top edge, so a negative position y moves the piece down.
  Vector2 anchor;
  Vector2 size;
  Vector2 position;
  float fontSize;
  HorizontalAlignment horizontal;
};

const ReadOutLook kScoreLook{{0.5f, 1}, {900, 170}, {0, -28}, 132, HorizontalAlignment::Center};
// Placed to suit the timer icon. The icon spans x 56 to 156, which leaves 14 units before the text
// at 170, and their middles lie at -54 - 50 = -104 and -40 - 65 = -105. Move them together.
const ReadOutLook kTimeLook{{0, 1}, {320, 130}, {170, -40}, 96, HorizontalAlignment::Left};
constexpr Vector2 kTimerIconSize{100, 100};
constexpr Vector2 kTimerIconPosition{56, -54};
constexpr const char* kTimerIconFile = "ui/Timer.svg";

// The read-outs' backings: a dark slate pill, see-through enough to leave
// the world under it, dark enough that white digits read over white snow.
const engine::Color kBackingColour{0.06f, 0.09f, 0.14f, 0.38f};
constexpr float kBackingHeight = 132;
// The score's pill, centred under its figures; the timer's, from left of its icon.
constexpr Vector2 kScoreBackingPosition{0, -46};
constexpr Vector2 kTimeBackingPosition{36, -38};
constexpr float kBackingPadding = 36;

// A backing pinned at anchor, its pivot there, for a text made after it.
engine::TextBacking& BuildBacking(const InterfaceKit& kit, engine::GameObject& parent, const char* name, Vector2 anchor,
                                Vector2 position) {
  engine::GameObject& backing = kit.box(parent, name, anchor, {kBackingHeight, kBackingHeight}, position);
  kit.picture(backing, "PillWhite", kBackingColour, kBackingHeight / 2).setRaycastTarget(false);
  return backing.addComponent<engine::TextBacking>(engine::TextBacking::Definition{.padding = {kBackingPadding, 0}});
}

engine::Label& BuildReadOut(engine::World& world, engine::GameObject& parent, const char* name,
                            const ReadOutLook& look) {
  engine::GameObject& object = world.createObject(name, &parent);
  object.addComponent<engine::RectTransform>().pinTo(look.anchor, look.size, look.position);
  auto& label = object.addComponent<engine::Label>("0");
  label.setFontSize(look.fontSize);
  label.setAlignment(look.horizontal, VerticalAlignment::Middle);
  label.setWordWrap(false);
  label.setFontFace(engine::FontFace::Display);
  label.setShadow(InterfaceLook::kOverWorldShadow);
  return label;
}

engine::Image& BuildTimerIcon(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& object = world.createObject("TimerIcon", &parent);
  object.addComponent<engine::RectTransform>().pinTo({0, 1}, kTimerIconSize, kTimerIconPosition);
  auto& image = object.addComponent<engine::Image>(engine::Sprite::whole(engine::TextureCache::load(kTimerIconFile)));
  image.setPreserveAspect(true);
  // The HUD never takes a touch meant for the wolf.
  image.setRaycastTarget(false);
  return image;
}

}  // namespace

engine::GameObject& BuildGUIScore(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& root = world.createObject("GUIScore");
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.setSortingOrder(kHUDCanvasOrder);
  // As the screens over it: the goals card stays under the score in any window shape.
  ExpandOverAnyWindow(canvas);
  root.addComponent<ComfortSizedCanvas>();
  // The backings first, so that they are drawn under the figures.
  const InterfaceKit kit(world);
  engine::TextBacking& scoreBacking = BuildBacking(kit, root, "ScoreBacking", {0.5f, 1}, kScoreBackingPosition);
  engine::TextBacking& timeBacking = BuildBacking(kit, root, "TimeBacking", {0, 1}, kTimeBackingPosition);
  GUIScore::Definition readOuts;
  readOuts.GUITextScore = &BuildReadOut(world, root, "Score", kScoreLook);
  engine::Image& timer = BuildTimerIcon(world, root);
  readOuts.GUITextTime = &BuildReadOut(world, root, "TimeLeft", kTimeLook);
  scoreBacking.fit(*readOuts.GUITextScore);
  timeBacking.fit(*readOuts.GUITextTime);
  // The clock is the timed run's alone.
  for (engine::GameObject* clock : {&timer.gameObject(), &readOuts.GUITextTime->gameObject(), &timeBacking.gameObject()}) {
    clock->addComponent<GUIDeactivateOnFreeRun>();
  }
  root.addComponent<GUIScore>(readOuts);
  return root;
}

}  // namespace game
