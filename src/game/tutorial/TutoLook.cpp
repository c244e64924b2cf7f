/*
 * Builds the pieces the tutorials' screens are made of: pinned boxes, the shadowed card, localized
 * labels and the row of how-to-play columns. All labels pass through AddText, which fixes size,
 * centring and the term; the public variants then add colour, face or shadow. BuildHowToPlay puts
 * the other helpers together, one picture and one caption per column. No state is kept between
 * calls: each adds objects or components under what it is given, and most return the new piece for
 * the caller to adjust.
 */
#include "game/tutorial/TutoLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/RectTransform.h"

namespace game::TutoLook {
namespace {

// The interface's card: nine slices with a 60 px border, the card itself 24
// px inside the picture, its shadow in that margin.
constexpr const char* kCardPicture = "Card";
constexpr float kCardSliceBorder = 60;
constexpr float kCardShadowMargin = 24;


// One column of the how-to-play row: the picture's file name without folder or extension, and the
// term of the words under it.
struct HowToPlayPicture {
  const char* picture;
  const char* caption;
};
// The order here is the order from left to right. The array's size also sets the number of
// columns, so a fourth entry would narrow each column and its picture.
constexpr std::array<HowToPlayPicture, 3> kHowToPlay{{
    {"HintPress", "Tutorial/TouchGroundAccelerate2"},
    {"HintRelease", "Tutorial/ReleaseUp"},
    {"HintLand", "Tutorial/GoodLanding"},
}};
constexpr float kCaptionHeight = 200;
constexpr float kCaptionGap = 16;
// A picture takes this share of its column's width.
constexpr float kPictureShare = 0.56f;

// The term goes to a LocalizedLabel beside the label, so callers pass terms and not translated
// words. The label comes back for them to restyle.
engine::Label& AddText(engine::GameObject& object, std::string term, float fontSize) {
  auto& label = object.addComponent<engine::Label>();
  label.setFontSize(fontSize);
  label.setAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  object.addComponent<engine::LocalizedLabel>(std::move(term));
  return label;
}

// A border above zero means nine slices, which must stretch to fill any rectangle, so the aspect
// is let go; with no border the picture keeps its proportions.
engine::Image& AddInterfacePicture(engine::GameObject& object, const char* name, float sliceBorder = 0) {
  auto& image = object.addComponent<engine::Image>(engine::InterfaceSprites::picture(name));
  image.setSliceBorder(sliceBorder);
  image.setPreserveAspect(sliceBorder == 0);
  return image;
}

}  // namespace

engine::GameObject& BuildBox(engine::World& world, engine::GameObject& parent, const char* name,
                             engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject& object = world.createObject(name, &parent);
  object.addComponent<engine::RectTransform>().pinTo(anchor, size, position);
  return object;
}

engine::Sprite Picture(const std::string& name) {
  // "HintPress" loads "tutorial/HintPress.svg".
  return engine::Sprite::whole(
      engine::TextureCache::load("tutorial/" + name + ".svg", engine::InterfaceSprites::artScale()));
}

engine::Image& BuildCard(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& object = world.createObject("Card", &parent);
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.stretchOverParent();
  // The picture reaches 24 px past the parent on each side, so that the visible card's edge falls
  // on the parent's own edge. A parent of 960 x 330 gets a picture of 1008 x 378.
  rect.setOffsets({-kCardShadowMargin, -kCardShadowMargin}, {kCardShadowMargin, kCardShadowMargin});
  engine::Image& card = AddInterfacePicture(object, kCardPicture, kCardSliceBorder);
  // Cards show; the buttons on them take the touches.
  card.setRaycastTarget(false);
  return card;
}

engine::Label& AddCardText(engine::GameObject& object, std::string term, float fontSize) {
  engine::Label& label = AddText(object, std::move(term), fontSize);
  label.setColor(kSlate);
  return label;
}

engine::Label& AddCardTitle(engine::GameObject& object, std::string term) {
  engine::Label& label = AddCardText(object, std::move(term), kTitleSize);
  label.setFontFace(engine::FontFace::Display);
  return label;
}

engine::Label& AddWorldText(engine::GameObject& object, std::string term, float fontSize) {
  engine::Label& label = AddText(object, std::move(term), fontSize);
  label.setShadow(InterfaceLook::kOverWorldShadow);
  return label;
}

void BuildHowToPlay(engine::World& world, engine::GameObject& parent, engine::Vector2 size) {
  // Only the width is read from size. The parent must be tall enough for the picture, the gap and
  // the caption: with a width of 1200, 224 + 16 + 200 = 440.
  const float columnWidth = size.x / kHowToPlay.size();
  const float pictureSize = columnWidth * kPictureShare;
  for (std::size_t i = 0; i < kHowToPlay.size(); ++i) {
    // The boxes are pinned at the parent's top middle, so x is the column's centre measured from
    // there: a width of 1200 gives -400, 0 and 400.
    const float x = columnWidth * (static_cast<float>(i) + 0.5f) - size.x / 2;
    engine::GameObject& picture = BuildBox(world, parent, "Picture", {0.5f, 1}, {pictureSize, pictureSize}, {x, 0});
    picture.addComponent<engine::Image>(Picture(kHowToPlay[i].picture)).setPreserveAspect(true);
    // The caption is 40 px narrower than its column, which keeps neighbouring captions apart.
    engine::GameObject& caption = BuildBox(world, parent, "Caption", {0.5f, 1}, {columnWidth - 40, kCaptionHeight},
                                           {x, -pictureSize - kCaptionGap});
    // Read from the top down, however many lines a language needs.
    AddCardText(caption, kHowToPlay[i].caption, kCaptionSize)
        .setAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
  }
}

}  // namespace game::TutoLook
