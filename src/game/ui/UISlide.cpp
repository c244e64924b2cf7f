/*
 * Slides an object by driving one number, alpha, from 0 (hidden) to 1 (in place), which each
 * subclass turns into a position in Place. Show and Hide start from their own end, wherever the
 * object is at that moment. The subclasses record the resting layout in onCreate, and Place relies
 * on it.
 */
#include "game/ui/UISlide.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UISlide::Show() {
  // Placed before it is switched on, so that it does not appear at its resting place first.
  Place(0);
  gameObject().setActive(true);
  Slide(0, 1, false);
}

void UISlide::Hide() {
  Place(1);
  Slide(1, 0, true);
}

void UISlide::onDestroy() {
  // The tween's functions hold this object's pointer, so it must not outlive the object.
  if (engine::TweenSystem* tweens = engine::TweenSystem::current()) tweens->stop(m_Slide);
}

// One slide at a time: a hide under way must not switch off an object shown since.
void UISlide::Slide(float from, float to, bool bThenHide) {
  engine::TweenSystem* tweens = engine::TweenSystem::current();
  auto finish = [this, bThenHide] {
    if (bThenHide) gameObject().setActive(false);
  };
  // With nothing to animate, the object goes straight to its end state; a former slide is stopped
  // first, or it would go on moving it.
  if (!tweens || Duration() <= 0) {
    if (tweens) tweens->stop(m_Slide);
    Place(to);
    finish();
    return;
  }
  tweens->stop(m_Slide);
  // The unscaled clock keeps the slide going while game time is paused. The easing starts slowly:
  // halfway through a Show, alpha is 0.25.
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
  rect->setAnchoredPosition({m_InitialPosition.x + kDistance * (1 - a), m_InitialPosition.y});
}

void UISliderHorizontal::onCreate() {
  SetUp();
  if (auto* rect = getComponent<engine::RectTransform>()) {
    m_OriginalAnchorMin = rect->anchorMin();
    m_OriginalAnchorMax = rect->anchorMax();
  }
  // The same shift on both anchors keeps the width and puts the object just past the parent's
  // edge. Anchors from 0.2 to 0.6 become -0.4 to 0 for LeftToRight, and 1 to 1.4 otherwise.
  const float shift = m_Definition.eSLideType == ESlideType::LeftToRight ? -m_OriginalAnchorMax.x : 1 - m_OriginalAnchorMin.x;
  m_AnchorMinHidden = {m_OriginalAnchorMin.x + shift, m_OriginalAnchorMin.y};
  m_AnchorMaxHidden = {m_OriginalAnchorMax.x + shift, m_OriginalAnchorMax.y};
  // Switched off only after the anchors are recorded, to wait for Show.
  if (bAllowAutoTransition()) gameObject().setActive(false);
}

void UISliderHorizontal::Place(float alpha) {
  auto* rect = getComponent<engine::RectTransform>();
  if (!rect) return;
  const float a = engine::clamp01(alpha);
  rect->setAnchors(m_AnchorMinHidden + (m_OriginalAnchorMin - m_AnchorMinHidden) * a,
                   m_AnchorMaxHidden + (m_OriginalAnchorMax - m_AnchorMaxHidden) * a);
}

}  // namespace game
