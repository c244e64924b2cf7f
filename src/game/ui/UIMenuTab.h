#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

// A card of the menu's carousel (a direct child of its tab container), with
// what its entry in the slider bar shows. An inactive tab is left out.
class UIMenuTab : public engine::Component {
 public:
  struct Definition {
    engine::Sprite SliderIcon{};
    std::string SliderLabel;  // a term key, shown in the player's language
    engine::Color SliderColor = engine::Color::white();
    bool bActive = true;
    // Whether a run started from this card counts the goals.
    bool bCountsGoals = false;
  };

  UIMenuTab() = default;
  explicit UIMenuTab(Definition definition) : m_Definition(std::move(definition)) {}

  const engine::Sprite& SliderIcon() const { return m_Definition.SliderIcon; }
  const std::string& SliderLabel() const { return m_Definition.SliderLabel; }
  engine::Color SliderColor() const { return m_Definition.SliderColor; }
  bool bActive() const { return m_Definition.bActive; }
  bool bCountsGoals() const { return m_Definition.bCountsGoals; }

 private:
  Definition m_Definition;
};

}  // namespace game
