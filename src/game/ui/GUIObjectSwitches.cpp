/*
 * Small scene components that switch objects on and off or set an animator trigger. Two bind a
 * button's click at start to a public method that other code can call as well. The other two act
 * on their own object without any input.
 */
#include "game/ui/GUIObjectSwitches.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameMode.h"

namespace game {

void GUIToggleObjects::onStart() {
  m_Click.bind(getComponent<engine::Button>(), [this] { Toggle(); });
  if (m_Definition.bToggleOnStart) Toggle();
}

void GUIToggleObjects::Toggle() {
  // An object named in both lists ends up inactive, and a null reference is skipped.
  for (const auto& shown : m_Definition.ObjectsToShow) {
    if (engine::GameObject* object = shown.get()) object->setActive(true);
  }
  for (const auto& hidden : m_Definition.ObjectsToHide) {
    if (engine::GameObject* object = hidden.get()) object->setActive(false);
  }
}

void GUIBtnTriggerAnimator::onStart() { m_Click.bind(getComponent<engine::Button>(), [this] { OnClick(); }); }

void GUIBtnTriggerAnimator::OnClick() {
  if (engine::Animator* animator = m_Definition.Animator.get()) animator->setTrigger(m_Definition.Trigger);
}

void GUIHideOnStart::onUpdate() {
  gameObject().setActive(false);
  destroy();
}

void GUIDeactivateOnFreeRun::onStart() {
  // The scene's own mode: it becomes current only after its scene has started.
  const GameMode* mode = GameMode::InScene(world());
  // With no mode in the scene the object stays active.
  if (mode && !mode->IsTimed()) gameObject().setActive(false);
}

}  // namespace game
