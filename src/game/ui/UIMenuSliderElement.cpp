/*
 * Keeps one entry of the slider bar in step with its menu. Initialize stores the menu and the tab
 * index that the later calls read; until then the index is -1, clicks do nothing and no size is
 * set. UpdateSlider compares the menu's transition position with that index and calls ShowDetails
 * when the wanted look differs from the one shown. ShowDetails swaps sprites and objects, then
 * starts or stops the punch tween whose id is kept in m_TweenClick.
 */
#include "game/ui/UIMenuSliderElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIMenu.h"

namespace game {
namespace {

// The arrows are passed with .get() so that they pick this overload; a Ref would go to the one for
// components below. Both skip an empty reference, so an entry may lack some of its parts.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

template <class Shown>
void SetActive(const engine::Ref<Shown>& shown, bool active) {
  if (Shown* component = shown.get()) component->gameObject().setActive(active);
}

}  // namespace

void UIMenuSliderElement::Initialize(UIMenu& menu, int tabIndex, engine::Color color) {
  m_Menu = &menu;
  m_TabIndex = tabIndex;
  if (engine::Button* button = PillLooks()) {
    button->setBaseColour(color);
  } else if (engine::Image* background = m_Definition.Background.get()) {
    background->setColor(color);
  }
  ShowBackground(m_Definition.BackgroundSpriteNotSelected);
  const UIMenuTab* tab = menu.GetTab(tabIndex);
  // With no tab at this index, the colour and background are already set, but the icons and label
  // keep what they had.
  if (!tab) return;
  // Both icons get the same sprite, so switching between them in ShowDetails keeps the picture.
  for (const auto& icon : {m_Definition.IconSolo, m_Definition.Icon}) {
    if (engine::Image* image = icon.get()) image->setSprite(tab->SliderIcon());
  }
  if (engine::Label* label = m_Definition.Label.get()) {
    engine::GameObject& object = label->gameObject();
    // A LocalizedLabel already there gets the new term, so initialising again does not add a
    // second one.
    if (auto* localized = object.getComponent<engine::LocalizedLabel>()) {
      localized->setTerm(tab->SliderLabel());
    } else {
      object.addComponent<engine::LocalizedLabel>(tab->SliderLabel());
    }
  }
}

void UIMenuSliderElement::onStart() { m_Click.bind(PillButton(), [this] { OnClick(); }); }

engine::Button* UIMenuSliderElement::PillButton() { return gameObject().getComponentInChildren<engine::Button>(); }

// The button that shows its looks on the pill owns the pill's base look, so
// that its hovered and pressed looks come back to this one rather than to the
// plain white pill it was made with.
engine::Button* UIMenuSliderElement::PillLooks() {
  engine::Button* button = PillButton();
  return button && button->target() == m_Definition.Background.get() ? button : nullptr;
}

void UIMenuSliderElement::ShowBackground(const engine::Sprite& sprite) {
  if (engine::Button* button = PillLooks()) {
    button->setBaseSprite(sprite);
  } else if (engine::Image* background = m_Definition.Background.get()) {
    background->setSprite(sprite);
  }
}

void UIMenuSliderElement::OnClick() {
  if (UIMenu* menu = m_Menu.get()) menu->ShowTab(m_TabIndex, false);
}

bool UIMenuSliderElement::bSliderShowsDetails() const {
  const engine::Image* icon = m_Definition.Icon.get();
  // The icon's own active flag serves as the state, with no separate field to keep in step with
  // it.
  return icon && icon->gameObject().activeSelf();
}

void UIMenuSliderElement::RefreshSliderSize() {
  const UIMenu* menu = m_Menu.get();
  auto* rect = getComponent<engine::RectTransform>();
  if (!menu || !rect) return;
  // Starts from the present size, so that only the side along the menu's axis changes.
  engine::Vector2 size = rect->sizeDelta();
  if (menu->Axis() == UIMenu::EAxis::Horizontal) {
    size.x = menu->GetSliderWidthForTab(m_TabIndex);
  } else {
    size.y = menu->GetSliderHeightForTab(m_TabIndex);
  }
  rect->setSizeDelta(size);
}

void UIMenuSliderElement::UpdateSlider() {
  RefreshSliderSize();
  const UIMenu* menu = m_Menu.get();
  if (!menu) return;
  const bool bCurrent = menu->TabIndex() == m_TabIndex;
  // While dragging, a neighbour may take over the details before the menu's index changes. With
  // index 1 and position 1.6, entry 2 is 0.4 away and shows them, while entry 1, 0.6 away, hides
  // them; at exactly 1.5 neither does. Without a drag only the current tab's entry qualifies, so a
  // jump from tab 0 to tab 3 does not open those between.
  const bool bNearDuringDrag = menu->bDirtyTransitionPos() && std::abs(menu->TabIndex() - m_TabIndex) <= 1;
  const bool bShould = (bCurrent || bNearDuringDrag) &&
                       std::fabs(menu->TransitionPos() - static_cast<float>(m_TabIndex)) < 0.5f;
  // Acting only on a change keeps the punch from restarting at each update.
  if (bShould != bSliderShowsDetails()) ShowDetails(bShould, false);
}

void UIMenuSliderElement::ShowDetails(bool bShowDetail, bool bInstant) {
  // UpdateSlider has already refreshed the size before it gets here; an instant call may come from
  // elsewhere, so it does so itself.
  if (bInstant) RefreshSliderSize();
  ShowBackground(bShowDetail ? m_Definition.BackgroundSpriteSelected : m_Definition.BackgroundSpriteNotSelected);
  const UIMenu* menu = m_Menu.get();
  const int tabCount = menu ? menu->TabCount() : 0;
  SetActive(m_Definition.IconSolo, !bShowDetail);
  SetActive(m_Definition.Icon, bShowDetail);
  SetActive(m_Definition.Label, bShowDetail);
  SetActive(m_Definition.ArrowLeft.get(), bShowDetail && m_TabIndex > 0);
  // Of 3 tabs, index 2 gives 3 < 3 and hides the right arrow; without a menu the count is 0, which
  // hides it too.
  SetActive(m_Definition.ArrowRight.get(), bShowDetail && m_TabIndex + 1 < tabCount);
  if (!bShowDetail) {
    KillTweenClick();
  } else if (!bInstant) {
    PlayTweenClick();
  }
}

void UIMenuSliderElement::PlayTweenClick() {
  // Stopping the running punch also puts the scale back to 1, so the new one does not build on a
  // half-swollen icon.
  KillTweenClick();
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  engine::Image* icon = m_Definition.Icon.get();
  if (!tweens || !icon) return;
  m_TweenClick = engine::punchScale(*tweens, icon->gameObject(), {0.2f, 0.2f, 0.2f},
                                    {.duration = 0.4f, .clock = engine::TweenClock::Unscaled, .target = &icon->gameObject()},
                                    {.vibrato = 1, .elasticity = 1});
}

void UIMenuSliderElement::KillTweenClick() {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  // An id that is not playing leaves the icon's scale alone.
  if (!tweens || !tweens->isPlaying(m_TweenClick)) return;
  tweens->stop(m_TweenClick);
  m_TweenClick = {};
  // A punch stopped midway would otherwise leave the icon at the scale it had reached.
  if (engine::Image* icon = m_Definition.Icon.get()) icon->transform().setLocalScale({1, 1, 1});
}

}  // namespace game
