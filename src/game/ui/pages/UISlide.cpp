/*
 * Moves a box between a hidden and a shown position. Show and Hide set the starting position and
 * call Slide, which runs one tween and feeds its value to the virtual Place. Each subclass turns
 * that value into coordinates, measured from the place it recorded in onCreate.
 */
#include "game/ui/pages/UISlide.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UISlide::Show() {
  Place(0);
  gameObject().setActive(true);
  Slide(0, 1, false);
}

void UISlide::Hide() {
  // A hide starts from full view even when it interrupts a show: a box at 0.4 jumps to 1 first.
  Place(1);
  Slide(1, 0, true);
}

void UISlide::onDestroy() {
  // The tween's callbacks hold this pointer, so a slide must not outlive the component.
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_Slide);
}

// One slide at a time: a hide under way must not switch off an object shown since.
void UISlide::Slide(float from, float to, bool bThenHide) {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  auto finish = [this, bThenHide] {
    if (bThenHide) gameObject().setActive(false);
  };
  // With no duration or no tween system the end is reached within this call, so a hidden object is
  // already inactive when Hide returns.
  if (!tweens || Duration() <= 0) {
    if (tweens) tweens->stop(m_Slide);
    Place(to);
    finish();
    return;
  }
  tweens->stop(m_Slide);
  m_Slide = engine::tweenValue<float>(*tweens, from, to, [this](const float& alpha) { Place(alpha); },
                                      {.duration = Duration(),
                                       .ease = engine::Ease::InQuad,
                                       .clock = engine::TweenClock::Unscaled,
                                       .owner = this,
                                       .onComplete = finish});
}

void UIHorizontalSlide::onCreate() {
  SetUp();
  if (auto* rect = getComponent<engine::RectTransform>()) m_InitialPosition = rect->anchoredPosition();
}

void UIHorizontalSlide::Place(float alpha) {
  auto* rect = getComponent<engine::RectTransform>();
  if (!rect) return;
  const float a = engine::clamp01(alpha);
  // Halfway through a show the ease gives 0.25, which puts the box 750 units right of its place.
  rect->setAnchoredPosition({m_InitialPosition.x + kDistance * (1 - a), m_InitialPosition.y});
}

void UISliderHorizontal::onCreate() {
  SetUp();
  TakePlace();
  // The manager shows only inactive objects, so one that it drives has to start inactive.
  if (bAllowAutoTransition()) gameObject().setActive(false);
}

void UISliderHorizontal::TakePlace() {
  if (auto* rect = getComponent<engine::RectTransform>()) {
    m_Original = {rect->anchorMin(), rect->anchorMax(), rect->offsetMin(), rect->offsetMax()};
  }
  // The leading edge goes just past the parent's: the anchors by the share
  // of the parent, the offsets by what stands beyond the anchors.
  const bool bFromLeft = m_Definition.eSLideType == ESlideType::LeftToRight;
  // From the left, anchors 0.2 to 0.5 become -0.3 to 0. A box pinned at 0.5 with offsets -100 to
  // 100 gets anchor 0 and offsets -200 to 0: its right edge lies on the parent's left one.
  const engine::Vector2 anchorShift{bFromLeft ? -m_Original.anchorMax.x : 1 - m_Original.anchorMin.x, 0};
  const engine::Vector2 offsetShift{bFromLeft ? -m_Original.offsetMax.x : -m_Original.offsetMin.x, 0};
  m_Hidden = {m_Original.anchorMin + anchorShift, m_Original.anchorMax + anchorShift,
              m_Original.offsetMin + offsetShift, m_Original.offsetMax + offsetShift};
}

void UISliderHorizontal::Place(float alpha) {
  auto* rect = getComponent<engine::RectTransform>();
  if (!rect) return;
  const float a = engine::clamp01(alpha);
  auto blend = [a](engine::Vector2 hidden, engine::Vector2 shown) { return hidden + (shown - hidden) * a; };
  rect->setAnchors(blend(m_Hidden.anchorMin, m_Original.anchorMin), blend(m_Hidden.anchorMax, m_Original.anchorMax));
  rect->setOffsets(blend(m_Hidden.offsetMin, m_Original.offsetMin), blend(m_Hidden.offsetMax, m_Original.offsetMax));
}

}  // namespace game
