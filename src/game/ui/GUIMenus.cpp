/*
 * Runs menu panels through a fade and swaps them by button. A swap button calls Hide and Show on
 * its menus; each call starts a tween through SetTrigger and raises m_bChanging, which OnShown or
 * OnHidden lowers when the tween completes. A shown menu also registers with the major menu above
 * it, which is how that one knows which menu to hide before it goes itself.
 */
#include "game/ui/GUIMenus.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/OpacityGroup.h"

namespace game {

void GUIMajorMenu::Show() {
  if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void GUIMajorMenu::Hide() {
  if (gameObject().activeSelf()) startRoutine(HideRoutine());
}

engine::Routine GUIMajorMenu::HideRoutine() {
  if (GUIMenu* menu = m_ActiveMenu.get()) menu->Hide(nullptr);
  // The wait leaves room for the menu's 0.3 s fade, which would be cut off if this object above it
  // went at once.
  co_await engine::WaitForSeconds{kHideSeconds};
  gameObject().setActive(false);
}

void GUIMenu::onCreate() {
  // The search starts at the parent and stops at the first major menu found. With none above, the
  // reference stays null and Show skips the registration.
  for (engine::GameObject* at = gameObject().parent(); at && !m_MajorMenu; at = at->parent()) {
    m_MajorMenu = at->getComponent<GUIMajorMenu>();
  }
  if (!getComponent<engine::OpacityGroup>()) gameObject().addComponent<engine::OpacityGroup>();
}

// The tween's callbacks hold this menu and its opacity group, so it must not outlive them.
void GUIMenu::onDestroy() {
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_Animation);
}

void GUIMenu::Show(GUISwapMenu* swapMenu) {
  if (m_bChanging) return;
  if (GUIMajorMenu* major = m_MajorMenu.get()) major->ActiveMenu(this);
  m_SwapMenu = swapMenu;
  SetTrigger(true);
  m_bChanging = true;
}

void GUIMenu::Hide(GUISwapMenu* swapMenu) {
  if (m_bChanging) return;
  m_SwapMenu = swapMenu;
  SetTrigger(false);
  m_bChanging = true;
}

void GUIMenu::OnShown() {
  m_SwapMenu = nullptr;
  m_bChanging = false;
}

void GUIMenu::OnHidden() {
  // The swap is told while the menu's object is still active; deactivation comes last.
  if (GUISwapMenu* swap = m_SwapMenu.get()) swap->OnHidden();
  m_SwapMenu = nullptr;
  m_bChanging = false;
  gameObject().setActive(false);
}

void GUIMenu::SetTrigger(bool bShow) {
  auto* group = getComponent<engine::OpacityGroup>();
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  // OnHidden left the object inactive, so it has to be active again before a show can be seen.
  gameObject().setActive(true);
  if (!tweens || !group) {
    if (group) group->setAlpha(bShow ? 1 : 0);
    // Without a tween system the animation ends at once, after the request.
    bShow ? OnShown() : OnHidden();
    return;
  }
  // An earlier tween would go on writing the alpha over the new start value.
  tweens->stop(m_Animation);
  const float from = bShow ? 0.0f : 1.0f;
  const float to = 1 - from;
  group->setAlpha(from);
  m_Animation = engine::tweenValue<float>(
      *tweens, from, to,
      [this, group](const float& alpha) {
        group->setAlpha(alpha);
        // The scale follows the alpha: 0.94 at 0, 0.97 at 0.5 and full size at 1.
        const float swell = 0.94f + 0.06f * alpha;
        transform().setLocalScale({swell, swell, 1});
      },
      {.duration = kAnimationSeconds,
       .ease = engine::Ease::OutQuad,
       .clock = engine::TweenClock::Unscaled,
       .owner = this,
       .onComplete = [this, bShow] { bShow ? OnShown() : OnHidden(); }});
}

void GUISwapMenu::onStart() {
  m_Click.bind(getComponent<engine::Button>(), [this] { OnClick(); });
  if (!m_Definition.bShowOnStart) return;
  for (const auto& menu : m_Definition.ShowMenus) {
    if (GUIMenu* shown = menu.get()) shown->Show(this);
  }
}

bool GUISwapMenu::AnyChanging() const {
  for (const auto* list : {&m_Definition.ShowMenus, &m_Definition.HideMenus}) {
    for (const auto& menu : *list) {
      if (menu && menu->bChanging()) return true;
    }
  }
  return false;
}

void GUISwapMenu::OnClick() {
  // One changing menu drops the whole click. Otherwise that menu alone would ignore its request
  // and the swap would be half done.
  if (AnyChanging()) return;
  // Hiding comes first, so a menu on both lists only hides: its Show is ignored while it is
  // changing.
  for (const auto& menu : m_Definition.HideMenus) {
    if (GUIMenu* hidden = menu.get()) hidden->Hide(this);
  }
  for (const auto& menu : m_Definition.ShowMenus) {
    if (GUIMenu* shown = menu.get()) shown->Show(this);
  }
}

}  // namespace game
