#include "game/ui/pages/UITransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

UITransition::UITransition(Definition definition) : m_Definition(std::move(definition)) {}

// Also run on the first question about its conditions: an object that
// starts hidden is asked before it was ever active.
void UITransition::SetUp() {
  if (m_bSetUp) return;
  m_bSetUp = true;
  for (const auto& considered : m_Definition.GOToConsidereForConditional) {
    engine::GameObject* object = considered.get();
    if (!object) continue;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
      engine::Component& component = object->componentAt(i);
      if (dynamic_cast<IUITransitionCondition*>(&component)) m_Conditions.push_back(&component);
    }
  }
}

bool UITransition::IsVisibleInState(const std::string& state) const {
  const std::vector<std::string>& states = m_Definition.Transitions;
  return std::find(states.begin(), states.end(), state) != states.end();
}

bool UITransition::CanShow() {
  SetUp();
  // A condition whose object is gone holds nothing back.
  return std::all_of(m_Conditions.begin(), m_Conditions.end(), [](const engine::Ref<engine::Component>& component) {
    auto* condition = dynamic_cast<IUITransitionCondition*>(component.get());
    return !condition || condition->UITransitionCanShow();
  });
}

}  // namespace game
