#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {

class Button;
class GameObject;

// A row of tabs, each a button with the panel it opens: clicking a tab (or
// pressing it with the keyboard) shows its panel and hides the others'. The
// current tab's button wears the selected picture and full colour, the others
// the idle picture, faded.
class TabStrip : public Component {
 public:
  struct Looks {
    std::optional<Sprite> selected{};
    std::optional<Sprite> idle{};
    float idleOpacity = 0.6f;
  };

  TabStrip() = default;
  explicit TabStrip(Looks looks) : m_Looks(std::move(looks)) {}

  // Adds a tab; its panel is hidden until the tab is current. The first tab
  // added becomes current.
  void addTab(std::string name, Button& button, GameObject& panel);

  // Makes the named tab current; a name no tab has changes nothing (false).
  bool select(std::string_view name);
  // The current tab's name; empty while there is no tab.
  const std::string& current() const;
  std::size_t tabCount() const { return m_Tabs.size(); }

  // Raised with the new tab's name when the current tab changes.
  Listeners<const std::string&>& onTabChanged() { return m_OnTabChanged; }

 protected:
  void onDestroy() override;

 private:
  struct Tab {
    std::string name;
    Ref<Button> button;
    Ref<GameObject> panel;
    Listeners<>::Id clickListener = 0;
  };

  void show(std::size_t index);
  void dress(const Tab& tab, bool bSelected) const;

  Looks m_Looks;
  std::vector<Tab> m_Tabs;
  std::optional<std::size_t> m_Current;
  Listeners<const std::string&> m_OnTabChanged;
};

}  // namespace engine
