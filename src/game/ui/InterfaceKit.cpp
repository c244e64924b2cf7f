/*
 * Assembles the screens' widgets from a few small steps: box and fill create a child object with
 * its rectangle, picture puts an image on it, and text hangs a label on a further child. Cards,
 * round buttons and pills chain these steps, so a change to a small one reaches the larger pieces
 * too. The kit's one member is a reference to the world it creates objects in, so a short-lived
 * kit is enough, as long as that world outlives it.
 */
#include "game/ui/InterfaceKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CanvasShape.h"
#include "game/ui/pages/UIFader.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// The drawings' corner sizes, in their own pixels.
constexpr float kCardSlice = 60;
// Centred on the 128-unit round button, this leaves 26 units of disc on each side. The menu's back
// arrow repeats the 76 by hand to match the gear it replaces, so the two change together.
constexpr float kRoundGlyph = 76;
// A pill's words stand this share of its height in from either end.
constexpr float kPillTextInset = 0.4f;
}  // namespace

GameObject& InterfaceKit::box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                              Vector2 position) const {
  GameObject& object = m_World.createObject(name, &parent);
  object.addComponent<engine::RectTransform>().pinTo(anchor, size, position);
  return object;
}

// Callers that need margins call setOffsets on the returned object's RectTransform afterwards, as
// the pills do for their words.
GameObject& InterfaceKit::fill(GameObject& parent, const std::string& name) const {
  GameObject& object = m_World.createObject(name, &parent);
  object.addComponent<engine::RectTransform>().stretchOverParent();
  return object;
}

engine::Image& InterfaceKit::picture(GameObject& object, const std::string& sprite, Color tint, float slice) const {
  auto& image = object.addComponent<engine::Image>(engine::InterfaceSprites::picture(sprite));
  image.setColor(tint);
  image.setSliceBorder(slice);
  // Nine slices must stretch freely to fill the rectangle, so proportions are kept just for a
  // picture with no slice border.
  image.setPreserveAspect(slice == 0);
  return image;
}

engine::Label& InterfaceKit::text(GameObject& parent, const std::string& words, float size, Color colour,
                                  engine::FontFace face, engine::HorizontalAlignment align) const {
  // The label sits on a child named "Text", so the returned label's gameObject() is that child and
  // not the parent passed in.
  GameObject& object = fill(parent, "Text");
  auto& label = object.addComponent<engine::Label>(words);
  label.setFontSize(size);
  label.setColor(colour);
  label.setFontFace(face);
  label.setAlignment(align, engine::VerticalAlignment::Middle);
  return label;
}

engine::Label& InterfaceKit::term(GameObject& parent, const std::string& termKey, float size, Color colour,
                                  engine::FontFace face, engine::HorizontalAlignment align) const {
  // The label starts empty; the LocalizedLabel on the same object supplies the words from the term
  // key.
  engine::Label& label = text(parent, "", size, colour, face, align);
  label.gameObject().addComponent<engine::LocalizedLabel>(termKey);
  return label;
}

engine::Label& InterfaceKit::worldText(GameObject& parent, const std::string& words, float size) const {
  // Thin strokes blur into the shadow over the hills, so text over the world
  // is always in the bold weight.
  engine::Label& label = text(parent, words, size, Color::white(), engine::FontFace::Display);
  label.setShadow(InterfaceLook::kOverWorldShadow);
  label.setRaycastTarget(false);
  return label;
}

GameObject& InterfaceKit::screensCanvas(const std::string& name, int sortingOrder) const {
  GameObject& root = m_World.createObject(name);
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.setSortingOrder(sortingOrder);
  ExpandOverAnyWindow(canvas);
  root.addComponent<engine::RectTransform>().stretchOverParent();
  return root;
}

GameObject& InterfaceKit::fadingPart(GameObject& parent, const std::string& name, std::vector<std::string> states) const {
  GameObject& part = fill(parent, name);
  // The fader goes on the part itself, so whatever is later built under it shares one list of
  // states.
  part.addComponent<UIFader>(UIFader::Definition{.Transition = {.Transitions = std::move(states)}, .bHideBeforeStart = true});
  return part;
}

GameObject& InterfaceKit::card(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                               Vector2 position) const {
  GameObject& object = box(parent, name, anchor, size, position);
  picture(object, "Card", InterfaceLook::kCardWhite, kCardSlice);
  return object;
}

engine::Button& InterfaceKit::roundButton(GameObject& parent, const std::string& name, const std::string& icon,
                                          Vector2 anchor, Vector2 position) const {
  GameObject& object = box(parent, name, anchor, InterfaceLook::kRoundButton, position);
  engine::Image& disc = picture(object, "ButtonRound");
  // The menu finds this child by the name "Glyph" and dereferences the result unchecked, so the
  // name must stay.
  GameObject& glyph = box(object, "Glyph", {0.5f, 0.5f}, {kRoundGlyph, kRoundGlyph});
  picture(glyph, icon, InterfaceLook::kSlate).setRaycastTarget(false);
  auto& button = object.addComponent<engine::Button>(&disc);
  // Half the width makes the corners meet in a circle: 128 / 2 = 64.
  button.setCornerRadius(InterfaceLook::kRoundButton.x / 2);
  return button;
}

// Position comes before size here, while iconPill takes size first. Both are Vector2, so the
// compiler accepts them swapped.
engine::Button& InterfaceKit::pill(GameObject& parent, const std::string& name, const std::string& termKey,
                                   bool bColoured, Vector2 anchor, Vector2 position, Vector2 size) const {
  GameObject& object = box(parent, name, anchor, size, position);
  engine::Image& image = picture(object, bColoured ? "PillColoured" : "PillWhite",
                                 bColoured ? InterfaceLook::kAction : Color::white(), InterfaceLook::kPillSlice);
  // The word keeps clear of the pill's round ends, on one line, smaller
  // where a language's word is long.
  GameObject& words = fill(object, "Label");
  // The default pill, 520 by 140, loses 140 * 0.4 = 56 at either end, which leaves 408 for the
  // word. The term's own rectangle fills this one and so inherits the margins.
  words.getComponent<engine::RectTransform>()->setOffsets({size.y * kPillTextInset, 0}, {-size.y * kPillTextInset, 0});
  engine::Label& label = term(words, termKey, InterfaceLook::kButton, bColoured ? Color::white() : InterfaceLook::kSlate,
                              engine::FontFace::Display);
  label.setRaycastTarget(false);
  label.setWordWrap(false);
  label.setMinimumFontSize(InterfaceLook::kFine);
  auto& button = object.addComponent<engine::Button>(&image);
  button.setCornerRadius(size.y / 2);
  return button;
}

engine::Button& InterfaceKit::iconPill(GameObject& parent, const std::string& name, const std::string& icon,
                                       const std::string& termKey, float fontSize, Vector2 anchor, Vector2 size,
                                       Vector2 position) const {
  GameObject& object = box(parent, name, anchor, size, position);
  engine::Image& image = picture(object, "PillWhite", Color::white(), InterfaceLook::kPillSlice);
  // Icon and margins scale with the height: a pill 120 high gets an icon of 55.2 set in by 36, and
  // its words start at 36 + 55.2 + 8 = 99.2.
  const float iconSize = size.y * 0.46f;
  const float inset = size.y * 0.3f;
  GameObject& glyph = box(object, "Icon", {0, 0.5f}, {iconSize, iconSize}, {inset, 0});
  picture(glyph, icon, InterfaceLook::kSlate).setRaycastTarget(false);
  GameObject& words = fill(object, "Label");
  words.getComponent<engine::RectTransform>()->setOffsets({inset + iconSize + 8, 0}, {-inset / 2, 0});
  // The font size is used as given, with no smaller minimum set as in pill, so the caller picks
  // one that suits the width.
  term(words, termKey, fontSize, InterfaceLook::kSlate).setRaycastTarget(false);
  auto& button = object.addComponent<engine::Button>(&image);
  button.setCornerRadius(size.y / 2);
  return button;
}

}  // namespace game
