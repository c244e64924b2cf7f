/*
 * Keeps one tab current: its panel is active and its button wears the selected look, while the
 * other panels are hidden. A click runs select, which calls show, and show dresses every tab
 * afresh; the event is raised only after that, when listeners already see the new current tab.
 * addTab also uses show for the first tab, but without raising the event.
 */
#include "engine/ui/TabStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {

void TabStrip::addTab(std::string name, Button& button, GameObject& panel) {
  Tab tab{std::move(name), &button, &panel, 0};
  std::string tabName = tab.name;
  // The listener keeps its own copy of the name, since tab is moved into m_Tabs below.
  tab.clickListener = button.onClick().add([this, tabName] { select(tabName); });
  m_Tabs.push_back(std::move(tab));
  if (!m_Current) {
    show(m_Tabs.size() - 1);
  } else {
    dress(m_Tabs.back(), false);
  }
}

bool TabStrip::select(std::string_view name) {
  for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
    if (m_Tabs[i].name != name) continue;
    if (m_Current != i) {
      show(i);
      m_OnTabChanged.raise(m_Tabs[i].name);
    }
    return true;
  }
  return false;
}

const std::string& TabStrip::current() const {
  static const std::string kNone;
  return m_Current ? m_Tabs[*m_Current].name : kNone;
}

void TabStrip::show(std::size_t index) {
  m_Current = index;
  for (std::size_t i = 0; i < m_Tabs.size(); ++i) dress(m_Tabs[i], i == index);
}

void TabStrip::dress(const Tab& tab, bool bSelected) const {
  if (tab.panel) tab.panel->setActive(bSelected);
  Button* button = tab.button.get();
  if (!button) return;
  const std::optional<Sprite>& picture = bSelected ? m_Looks.selected : m_Looks.idle;
  if (picture) button->setBaseSprite(*picture);
  Color colour = button->baseColour();
  colour.a = bSelected ? 1.0f : m_Looks.idleOpacity;
  button->setBaseColour(colour);
}

void TabStrip::onDestroy() {
  for (const Tab& tab : m_Tabs) {
    if (Button* button = tab.button.get()) button->onClick().remove(tab.clickListener);
  }
}

}  // namespace engine
