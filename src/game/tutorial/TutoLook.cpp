#include "game/tutorial/TutoLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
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

const engine::TextShadow kWorldTextShadow{engine::Color(0, 0, 0, 0.55f), {4, -4}, 3};

engine::Label& AddText(engine::GameObject& object, std::string term, float fontSize) {
  auto& label = object.addComponent<engine::Label>();
  label.setFontSize(fontSize);
  label.setAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  object.addComponent<engine::LocalizedLabel>(std::move(term));
  return label;
}

}  // namespace

engine::Sprite Picture(const std::string& name) {
  return engine::Sprite::whole(
      engine::TextureCache::load("tutorial/" + name + ".svg", engine::InterfaceSprites::artScale()));
}

engine::Image& BuildCard(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& object = world.createObject("Card", &parent);
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.stretchOverParent();
  rect.setOffsets({-kCardShadowMargin, -kCardShadowMargin}, {kCardShadowMargin, kCardShadowMargin});
  auto& card = object.addComponent<engine::Image>(engine::InterfaceSprites::picture(kCardPicture));
  card.setSliceBorder(kCardSliceBorder);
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
  label.setShadow(kWorldTextShadow);
  return label;
}

}  // namespace game::TutoLook
