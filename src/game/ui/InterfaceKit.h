#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace game {

// The screens' one visual language, on the 1920 x 1080 canvas: snow-white
// cards with dark slate text, round icon buttons, pills for a screen's main
// action, and white text with a soft shadow over the world.
namespace InterfaceLook {
inline const engine::Color kSlate{0.169f, 0.227f, 0.290f, 1};
inline const engine::Color kSlateSoft{0.169f, 0.227f, 0.290f, 0.72f};
inline const engine::Color kCardWhite{1, 1, 1, 0.92f};
// The pill of a screen's main action until the territory gives its colour.
inline const engine::Color kAction{0.25f, 0.62f, 0.86f, 1};
// Every white text over the world (the HUD, the coaching's hints, titles):
// a dark slate ringing it a little on every side and more below right, so
// that it reads on white snow and clouds as on the sky.
inline const engine::TextShadow kOverWorldShadow{engine::Color(0.06f, 0.09f, 0.14f, 1), {2, -3}, 4};

// Type sizes in canvas units; nothing is smaller than 28.
constexpr float kBigNumber = 120;
constexpr float kTitle = 88;
constexpr float kButton = 56;
constexpr float kBody = 40;
constexpr float kFine = 30;

constexpr engine::Vector2 kRoundButton{128, 128};
constexpr engine::Vector2 kPill{520, 140};
// The pill drawings' round ends, in their own pixels: a pill of any height
// is sliced there, else its ends come out pointed.
constexpr float kPillSlice = 70;
constexpr float kCardPadding = 48;
// Everything that matters stays this far inside the canvas's edges.
constexpr float kSafeMargin = 64;
}  // namespace InterfaceLook

// Builds pieces of the screens under a parent, in the look above. Every
// piece is a RectTransform pinned to a point of its parent.
class InterfaceKit {
 public:
  explicit InterfaceKit(engine::World& world) : m_World(world) {}

  engine::World& world() const { return m_World; }

  // A plain rectangle pinned at anchor, of the given size, `position` from it.
  engine::GameObject& box(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 size, engine::Vector2 position = {}) const;
  // A rectangle that fills its parent.
  engine::GameObject& fill(engine::GameObject& parent, const std::string& name) const;
  // A named interface picture over the object's rectangle; a slice border
  // stretches it as nine slices, else it keeps its proportions.
  engine::Image& picture(engine::GameObject& object, const std::string& sprite,
                         engine::Color tint = engine::Color::white(), float slice = 0) const;
  // Text over its own rectangle filling the parent.
  engine::Label& text(engine::GameObject& parent, const std::string& words, float size, engine::Color colour,
                      engine::FontFace face = engine::FontFace::Body,
                      engine::HorizontalAlignment align = engine::HorizontalAlignment::Center) const;
  // The same, translated now and again whenever the language changes.
  engine::Label& term(engine::GameObject& parent, const std::string& termKey, float size, engine::Color colour,
                      engine::FontFace face = engine::FontFace::Body,
                      engine::HorizontalAlignment align = engine::HorizontalAlignment::Center) const;
  // Text over the world: white and bold, with the soft shadow.
  engine::Label& worldText(engine::GameObject& parent, const std::string& words, float size) const;

  // A canvas of screens at a sorting order: it expands, so the 1920 x 1080
  // reference fits whole in any window shape.
  engine::GameObject& screensCanvas(const std::string& name, int sortingOrder) const;
  // A part of a screen filling its parent, that fades in the UI states it
  // lists and is hidden until then.
  engine::GameObject& fadingPart(engine::GameObject& parent, const std::string& name,
                                 std::vector<std::string> states) const;

  // A snow-white card.
  engine::GameObject& card(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position = {}) const;
  // A round button with an icon.
  engine::Button& roundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                              engine::Vector2 anchor, engine::Vector2 position) const;
  // A pill with a translated word: coloured for the main action, else white.
  engine::Button& pill(engine::GameObject& parent, const std::string& name, const std::string& termKey,
                       bool bColoured, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size = InterfaceLook::kPill) const;
  // A white pill with a slate icon at its left and a translated word beside it.
  engine::Button& iconPill(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           const std::string& termKey, float fontSize, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 position) const;

 private:
  engine::World& m_World;
};

}  // namespace game
