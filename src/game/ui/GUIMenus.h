#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"

namespace game {

class GUIMenu;
class GUISwapMenu;

// A group of menus of which one is active at a time: it shows with its
// object and, when it hides, tells the active menu to hide and goes a second
// later.
class GUIMajorMenu : public engine::Component {
 public:
  static constexpr float kHideSeconds = 1;

  void Show();
  void Hide();
  GUIMenu* ActiveMenu() const { return m_ActiveMenu.get(); }
  void ActiveMenu(GUIMenu* menu) { m_ActiveMenu = menu; }

 private:
  engine::Routine HideRoutine();

  engine::Ref<GUIMenu> m_ActiveMenu;
};

// A menu panel that shows and hides with its own animation (a fade and a
// slight swell on the unscaled clock); a request while it is changing is
// ignored, not queued. The menu's major menu is the nearest above it.
class GUIMenu : public engine::Component {
 public:
  static constexpr float kAnimationSeconds = 0.3f;

  void Show(GUISwapMenu* swapMenu);
  void Hide(GUISwapMenu* swapMenu);
  // The ends of the show and hide animations.
  void OnShown();
  void OnHidden();
  bool bChanging() const { return m_bChanging; }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // The menu's animation for a trigger, "Show" or "Hide".
  void SetTrigger(bool bShow);

  engine::Ref<GUIMajorMenu> m_MajorMenu;
  engine::Ref<GUISwapMenu> m_SwapMenu;
  bool m_bChanging = false;
  engine::TweenId m_Animation;
};

// A button that swaps menus: the ones it hides go, the ones it shows come.
class GUISwapMenu : public engine::Component {
 public:
  struct Definition {
    std::vector<engine::Ref<GUIMenu>> ShowMenus;
    std::vector<engine::Ref<GUIMenu>> HideMenus;
    bool bShowOnStart = false;
  };

  explicit GUISwapMenu(Definition definition) : m_Definition(std::move(definition)) {}

  void OnClick();
  // What a menu tells the swap that moved it; nothing to do here.
  void OnShown() {}
  void OnHidden() {}

 protected:
  void onStart() override;

 private:
  bool AnyChanging() const;

  Definition m_Definition;
  engine::ClickBinding m_Click;
};

}  // namespace game
