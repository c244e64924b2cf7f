#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/ui/InterfaceKit.h"

namespace engine {
class GameObject;
class Image;
class Label;
class World;
}  // namespace engine

namespace game {

// The look the tutorials share with the game's screens: snow-white cards
// with slate text, and white text on a soft shadow over the world, on the
// 1920 x 1080 canvas.
namespace TutoLook {

// The screens' own slate, safe margin and card padding.
using InterfaceLook::kCardPadding;
using InterfaceLook::kSafeMargin;
using InterfaceLook::kSlate;
using InterfaceLook::kSlateSoft;
inline constexpr float kTitleSize = 72;
inline constexpr float kBodySize = 44;
inline constexpr float kCaptionSize = 34;
// Nothing on the screens is smaller than this, shrunk to fit or not.
inline constexpr float kSmallestTextSize = 28;

// A child of parent, its rectangle of the given size pinned at one point
// of the parent's (pivot on that point) and standing position away from it.
engine::GameObject& BuildBox(engine::World& world, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position = {});

// A picture of the tutorials' art (assets/tutorial/<name>.svg), whole,
// rasterised as sharp as the interface's own pictures.
engine::Sprite Picture(const std::string& name);

// The interface's card filling its parent's rectangle: its shadow spreads
// beyond it.
engine::Image& BuildCard(engine::World& world, engine::GameObject& parent);

// A label showing a term in the current language, filling its object's
// rectangle: slate on a card (a title in the rounded display face), or white
// on a soft shadow over the world.
engine::Label& AddCardText(engine::GameObject& object, std::string term, float fontSize);
engine::Label& AddCardTitle(engine::GameObject& object, std::string term);
engine::Label& AddWorldText(engine::GameObject& object, std::string term, float fontSize);

// How to play, in three pictures with their captions side by side, filling
// a parent of the given size: hold on the way down, let go on the way up,
// land on a descent.
void BuildHowToPlay(engine::World& world, engine::GameObject& parent, engine::Vector2 size);

}  // namespace TutoLook

}  // namespace game
