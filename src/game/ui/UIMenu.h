#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIMenuTab.h"

namespace game {

class UIMenuSliderElement;

// The menu's carousel: its tabs lie side by side in the tab container, which
// moves so that a fractional tab position is in view (1.5 is halfway between
// tabs 1 and 2). The slider bar below holds one element per tab; the one of
// the tab in view is wider and shows its name. The position eases from tab
// to tab on the unscaled clock, or follows a drag by hand and snaps to the
// nearest tab afterwards.
class UIMenu : public engine::Component {
 public:
  enum class EAxis : std::int32_t { Horizontal = 0, Vertical = 1 };
  // Builds one slider element under the slider bar.
  using SliderElementTemplate = std::function<engine::GameObject&(engine::World&, engine::GameObject& parent)>;

  struct Definition {
    engine::Ref<engine::RectTransform> TabContainer;
    engine::Ref<engine::RectTransform> SliderContainer;
    SliderElementTemplate SliderElement;
    float TransitionDuration = 0.4f;  // seconds per tab of distance
    float TransitionDurationMin = 0.3f;
    float TransitionDurationMax = 0.6f;
    engine::Ease TransitionEaseType = engine::Ease::InOutCubic;
    engine::Ease TransitionEaseTypeCleanupDirtyTransitionPos = engine::Ease::OutCubic;
    engine::Ref<UIMenuTab> StartingTab;
    EAxis Axis = EAxis::Horizontal;
  };

  // Extra share of the slider bar given to the tab in view.
  static constexpr float PERCENT_INCREASE_SELECTED_SLIDER = 0.2f;

  UIMenu() = default;
  explicit UIMenu(Definition definition);

  void ShowTab(int index, bool bInstant);
  // The tab deltaIndex away from the current one, clamped, animated.
  void ShowTabDeltaIndex(int deltaIndex);
  // A drag moves the position by hand; it snaps to a tab afterwards.
  void SetTransitionPosManual(float newPos);
  void MarkTransitionPosManualDirty() { m_bDirtyTransitionPos = true; }
  // After a drag: eases to the nearest tab (exactly halfway stays on the lower).
  void CleanupDirtyTransitionPos();

  UIMenuTab* GetTab(int index) const;
  bool IsValideTabIndex(int index) const { return index >= 0 && index < TabCount(); }
  float GetSliderWidthForTab(int tabIndex) const;
  float GetSliderHeightForTab(int tabIndex) const;

  float SliderWidth() const;
  float SliderHeight() const;
  float TransitionPos() const { return m_TransitionPos; }
  int TabCount() const { return static_cast<int>(m_Tabs.size()); }
  int TabIndex() const { return m_TabIndex; }
  EAxis Axis() const { return m_Definition.Axis; }
  bool bDirtyTransitionPos() const { return m_bDirtyTransitionPos; }
  // The width of one tab as the screen shows it, in pixels: how far a drag
  // goes to move the carousel by a tab; none without a container on a canvas.
  std::optional<float> TabWidthOnScreen() const;
  const std::vector<engine::Ref<UIMenuSliderElement>>& SliderElements() const { return m_SliderElements; }

  // --- the carousel's maths, on its own ------------------------------------
  // The size of a tab's element in a bar of the given size, with the
  // position shown: wider for the tab in view, the sizes adding up to the bar.
  static float SliderSizeForTab(float barSize, int tabCount, float transitionPos, int tabIndex);
  // Where a drag that ended at a position settles.
  static int SnapIndex(float transitionPos, int tabCount);
  // How long an eased change over a distance in tabs takes.
  float TransitionSeconds(float distance) const;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void DiscoverTabs();
  // The tab the menu opens on, shown at once with its slider element.
  void ShowStartingTab();
  void MakeSliderElements();
  void UpdateTabContainerAnchorPosition(float position);
  // Places the container and refreshes which tabs and slider details show.
  void SetTransitionAlpha();
  // Puts the slider elements side by side at their current sizes.
  void LayOutSliderElements();
  void StopTransitionTween();
  void StartTransitionTween(int index, engine::Ease ease);

  Definition m_Definition;
  int m_TabIndex = 0;
  engine::TweenId m_TransitionTween;
  float m_TransitionPos = 0;
  std::vector<engine::Ref<UIMenuTab>> m_Tabs;
  std::vector<engine::Ref<UIMenuSliderElement>> m_SliderElements;
  bool m_bDirtyTransitionPos = false;
};

}  // namespace game
