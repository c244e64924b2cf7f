/*
 * Keeps two menu controls in step with the run choice read from GameModeManager; neither class
 * holds a copy of it. The button writes the opposite of the current choice through Game and
 * redraws its picture, at start and after its own press. The toggle writes the value it is
 * switched to, and rereads the choice on enable and in every late update.
 */
#include "game/ui/GUIFreeRun.h"

#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"

namespace game {
namespace {

// With no manager the answer is false, so both controls show the infinite run as off.
bool IsInfiniteChosen(const engine::World& world) {
  const GameModeManager* manager = GameModeManager::Singleton(world);
  return manager && manager->eGameMode() == EGameMode::Infinite;
}

}  // namespace

void GUIFreeRun::onStart() {
  m_Click.bind(getComponent<engine::Button>(), [this] { OnPress(); });
  UpdateSprite();
}

void GUIFreeRun::OnPress() {
  Game::SetInfiniteModeActive(world(), !IsInfiniteChosen(world()));
  UpdateSprite();
}

void GUIFreeRun::UpdateSprite() {
  if (engine::Image* shown = m_Definition.UISwitch.get()) {
    shown->setSprite(IsInfiniteChosen(world()) ? m_Definition.FreeRunOn : m_Definition.FreeRunOff);
  }
}

void UIToggleInfiniteMode::onEnable() {
  m_Toggle = getComponent<engine::Toggle>();
  engine::Toggle* toggle = m_Toggle.get();
  if (!toggle) return;
  // The toggle takes the current choice before the listener is added, so this first write cannot
  // come back through OnValueChanged.
  ShowChoice();
  m_Listener = toggle->onValueChanged().add([this](bool bValue) { OnValueChanged(bValue); });
}

void UIToggleInfiniteMode::onDisable() {
  if (engine::Toggle* toggle = m_Toggle.get(); toggle && m_Listener) toggle->onValueChanged().remove(m_Listener);
  m_Listener = 0;
}

void UIToggleInfiniteMode::OnValueChanged(bool bValue) { Game::SetInfiniteModeActive(world(), bValue); }

// After every frame's work: a choice made elsewhere shows at once.
void UIToggleInfiniteMode::onLateUpdate() { ShowChoice(); }

void UIToggleInfiniteMode::ShowChoice() {
  if (engine::Toggle* toggle = m_Toggle.get()) toggle->setIsOn(IsInfiniteChosen(world()), false);
}

}  // namespace game
