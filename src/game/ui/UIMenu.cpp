/*
 * Drives a tabbed carousel from one fractional position, m_TransitionPos. A tween or a drag
 * changes that position, and SetTransitionAlpha() turns it into the container's anchors, the tabs
 * that are active and the slider's layout. m_TabIndex is the tab being headed for, so it can
 * differ from the position while a tween or drag is under way. Creation must find the tabs before
 * making the slider elements, which take their index and colour from them, and both must exist
 * before the starting tab is shown.
 */
#include "game/ui/UIMenu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIMenuSliderElement.h"

namespace game {

UIMenu::UIMenu(Definition definition) : m_Definition(std::move(definition)) {}

// The tabs and the slider are laid out as soon as they are made: the
// carousel may be drawn in the frame it appears, before it starts, and must
// show then as it will after.
void UIMenu::onCreate() {
  DiscoverTabs();
  MakeSliderElements();
  ShowStartingTab();
}

// Only active tabs get an index. With children A, B (inactive) and C, where C is the starting tab,
// C is stored at 1 and m_TabIndex becomes 1, since TabCount() is read before C is added.
void UIMenu::DiscoverTabs() {
  engine::RectTransform* container = m_Definition.TabContainer.get();
  if (!container) return;
  for (engine::GameObject* child : container->gameObject().children()) {
    UIMenuTab* tab = child->getComponent<UIMenuTab>();
    if (!tab) continue;
    if (tab->bActive()) {
      if (tab == m_Definition.StartingTab.get()) m_TabIndex = TabCount();
      m_Tabs.emplace_back(tab);
    }
    // Left-out tabs are switched off too; SetTransitionAlpha() later wakes only the tabs in view.
    child->setActive(false);
  }
  for (int i = 0; i < TabCount(); ++i) {
    engine::RectTransform* rect = m_Tabs[static_cast<std::size_t>(i)]->getComponent<engine::RectTransform>();
    if (!rect) continue;
    const auto at = static_cast<float>(i);
    engine::Vector2 low = rect->anchorMin(), high = rect->anchorMax();
    // Anchors are in units of the container's size: tab 2 spans 2 to 3 across, or -2 to -1 in a
    // vertical menu, where later tabs lie lower.
    if (Axis() == EAxis::Horizontal) {
      low.x = at;
      high.x = at + 1;
    } else {
      low.y = -at;
      high.y = -at + 1;
    }
    rect->setAnchors(low, high);
  }
}

void UIMenu::MakeSliderElements() {
  engine::RectTransform* bar = m_Definition.SliderContainer.get();
  if (!bar || !m_Definition.SliderElement) return;
  for (int i = 0; i < TabCount(); ++i) {
    engine::GameObject& made = m_Definition.SliderElement(world(), bar->gameObject());
    auto* element = made.getComponent<UIMenuSliderElement>();
    if (!element) {
      made.destroy();
      continue;
    }
    m_SliderElements.emplace_back(element);
    made.setActive(true);
    element->Initialize(*this, i, m_Tabs[static_cast<std::size_t>(i)]->SliderColor());
  }
}

void UIMenu::onStart() { ShowStartingTab(); }

// Runs at creation and again at start, so a tab chosen in between is kept but shown at once. With
// no tabs the clamp gives 0, ShowTab() refuses it and the index stays -1.
void UIMenu::ShowStartingTab() {
  const int index = std::clamp(m_TabIndex, 0, std::max(0, TabCount() - 1));
  m_TabIndex = -1;
  ShowTab(index, true);
}

void UIMenu::onDestroy() { StopTransitionTween(); }

UIMenuTab* UIMenu::GetTab(int index) const {
  return IsValideTabIndex(index) ? m_Tabs[static_cast<std::size_t>(index)].get() : nullptr;
}

// With the default timings one tab takes 0.4 s, half a tab is raised from 0.2 to 0.3 s, and three
// tabs are cut from 1.2 to 0.6 s.
float UIMenu::TransitionSeconds(float distance) const {
  return std::clamp(std::fabs(distance) * m_Definition.TransitionDuration, m_Definition.TransitionDurationMin,
                    m_Definition.TransitionDurationMax);
}

void UIMenu::StopTransitionTween() {
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_TransitionTween);
  m_TransitionTween = {};
}

void UIMenu::ShowTab(int index, bool bInstant) {
  // A pending snap and a running tween are dropped even when the index turns out to be invalid.
  m_bDirtyTransitionPos = false;
  StopTransitionTween();
  if (!m_Definition.TabContainer || !IsValideTabIndex(index)) return;
  m_TabIndex = index;
  if (!bInstant) {
    StartTransitionTween(index, m_Definition.TransitionEaseType);
    return;
  }
  m_TransitionPos = static_cast<float>(index);
  UpdateTabContainerAnchorPosition(m_TransitionPos);
  if (m_SliderElements.size() >= 2) {
    for (const auto& element : m_SliderElements) {
      if (element) element->ShowDetails(element->TabIndex() == m_TabIndex, true);
    }
  }
  SetTransitionAlpha();
}

void UIMenu::StartTransitionTween(int index, engine::Ease ease) {
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  const float from = m_TransitionPos;
  const auto to = static_cast<float>(index);
  if (!tweens) {
    m_TransitionPos = to;
    SetTransitionAlpha();
    return;
  }
  m_TransitionTween = tweens->play({
      .duration = TransitionSeconds(to - from),
      .ease = ease,
      .clock = engine::TweenClock::Unscaled,
      .owner = this,
      .onStep = [this, from, to](float progress) { m_TransitionPos = from + (to - from) * progress; },
      .onUpdate = [this] { SetTransitionAlpha(); },
      .onComplete =
          [this] {
            // Lands on the whole number itself, so that floor and ceil agree and just one tab
            // stays active.
            m_TransitionPos = static_cast<float>(m_TabIndex);
            SetTransitionAlpha();
          },
  });
}

// Counts from the tab being headed for, not the position in view: two quick steps of +1 from tab 0
// aim at tab 2.
void UIMenu::ShowTabDeltaIndex(int deltaIndex) {
  if (TabCount() == 0) return;
  ShowTab(std::clamp(m_TabIndex + deltaIndex, 0, TabCount() - 1), false);
}

void UIMenu::UpdateTabContainerAnchorPosition(float position) {
  engine::RectTransform* container = m_Definition.TabContainer.get();
  if (!container) return;
  engine::Vector2 low = container->anchorMin(), high = container->anchorMax();
  // At position 1.5 the container's horizontal anchors are -1.5 and -0.5, which brings the right
  // half of tab 1 and the left half of tab 2 into view.
  if (Axis() == EAxis::Horizontal) {
    low.x = -position;
    high.x = 1 - position;
  } else {
    low.y = position;
    high.y = position + 1;
  }
  container->setAnchors(low, high);
}

void UIMenu::SetTransitionAlpha() {
  if (!m_Definition.TabContainer) return;
  UpdateTabContainerAnchorPosition(m_TransitionPos);
  // At 1.5 tabs 1 and 2 are active; at exactly 2 both bounds are 2 and the others are off.
  const auto lower = static_cast<int>(std::floor(m_TransitionPos));
  const auto upper = static_cast<int>(std::ceil(m_TransitionPos));
  for (int i = 0; i < TabCount(); ++i) {
    if (UIMenuTab* tab = m_Tabs[static_cast<std::size_t>(i)].get()) tab->gameObject().setActive(i == lower || i == upper);
  }
  if (m_SliderElements.size() < 2) return;
  for (const auto& element : m_SliderElements) {
    if (element) element->UpdateSlider();
  }
  // Comes after the updates because each place is the sum of the sizes before it: widths of 90,
  // 120 and 90 start at 0, 90 and 210.
  LayOutSliderElements();
}

void UIMenu::LayOutSliderElements() {
  float along = 0;
  for (const auto& element : m_SliderElements) {
    auto* rect = element ? element->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    const engine::Vector2 size = rect->sizeDelta();
    if (Axis() == EAxis::Horizontal) {
      rect->setAnchors({0, 0.5f}, {0, 0.5f});
      rect->setPivot({0, 0.5f});
      rect->setAnchoredPosition({along, 0});
      along += size.x;
    } else {
      rect->setAnchors({0.5f, 1}, {0.5f, 1});
      rect->setPivot({0.5f, 1});
      rect->setAnchoredPosition({0, -along});
      along += size.y;
    }
  }
}

void UIMenu::SetTransitionPosManual(float newPos) {
  newPos = std::clamp(newPos, 0.0f, static_cast<float>(std::max(0, TabCount() - 1)));
  // An unchanged position returns early, leaving a running tween and the dirty flag as they were.
  if (std::fabs(newPos - m_TransitionPos) <= std::numeric_limits<float>::denorm_min()) return;
  StopTransitionTween();
  m_TransitionPos = newPos;
  m_bDirtyTransitionPos = true;
  SetTransitionAlpha();
}

int UIMenu::SnapIndex(float transitionPos, int tabCount) {
  int index = static_cast<int>(std::floor(transitionPos));
  // 1.5 settles on 1 and 1.6 on 2; the count check keeps the result from passing the last tab.
  if (index + 1 < tabCount && transitionPos - static_cast<float>(index) > 0.5f) ++index;
  return index;
}

void UIMenu::CleanupDirtyTransitionPos() {
  if (!m_bDirtyTransitionPos) return;
  m_bDirtyTransitionPos = false;
  const int index = SnapIndex(m_TransitionPos, TabCount());
  StopTransitionTween();
  if (!m_Definition.TabContainer || !IsValideTabIndex(index)) return;
  // The drag itself left m_TabIndex alone; here it catches up with the tab settled on.
  m_TabIndex = index;
  StartTransitionTween(index, m_Definition.TransitionEaseTypeCleanupDirtyTransitionPos);
}

float UIMenu::SliderSizeForTab(float barSize, int tabCount, float transitionPos, int tabIndex) {
  if (tabCount < 2) return barSize;
  const float share = barSize / static_cast<float>(tabCount);
  // What the tab in view gains is taken equally from the others. In a bar of 300 with three tabs,
  // the share is 100, wide is 120 and narrow is 90. At position 0.5 tabs 0 and 1 are both 105 and
  // tab 2 is 90, still 300 in all.
  const float narrow = share - share * PERCENT_INCREASE_SELECTED_SLIDER / static_cast<float>(tabCount - 1);
  const float wide = share * (1 + PERCENT_INCREASE_SELECTED_SLIDER);
  const float distance = std::fabs(transitionPos - static_cast<float>(tabIndex));
  if (distance >= 1) return narrow;
  return wide + (narrow - wide) * distance;
}

std::optional<float> UIMenu::TabWidthOnScreen() const {
  const engine::RectTransform* container = m_Definition.TabContainer.get();
  const engine::Canvas* canvas = container ? container->canvas() : nullptr;
  if (!canvas) return std::nullopt;
  // Each tab is as wide as the container, which slides but keeps its size.
  const std::array<engine::Vector2, 4> corners = container->canvasCorners();
  const float width = std::fabs(corners[1].x - corners[0].x) * canvas->scaleFactor();
  // A width of zero also gives none, so a returned value can be divided by.
  return width > 0 ? std::optional(width) : std::nullopt;
}

float UIMenu::SliderWidth() const {
  const engine::RectTransform* bar = m_Definition.SliderContainer.get();
  return bar ? bar->canvasRect().width : 0;
}

float UIMenu::SliderHeight() const {
  const engine::RectTransform* bar = m_Definition.SliderContainer.get();
  return bar ? bar->canvasRect().height : 0;
}

float UIMenu::GetSliderWidthForTab(int tabIndex) const {
  return SliderSizeForTab(SliderWidth(), TabCount(), m_TransitionPos, tabIndex);
}

float UIMenu::GetSliderHeightForTab(int tabIndex) const {
  return SliderSizeForTab(SliderHeight(), TabCount(), m_TransitionPos, tabIndex);
}

}  // namespace game
