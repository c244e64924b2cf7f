#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class UITab;

// Marks a tab's panel.
class UITabPanel : public engine::Component {};

// One tab of a strip: its button and the panel the button opens.
class UITabItem {
 public:
  UITabItem(UITab& tab, std::string name, engine::Button& button, engine::GameObject& panel);
  UITabItem(const UITabItem&) = delete;
  UITabItem& operator=(const UITabItem&) = delete;

  const std::string& Name() const { return m_Name; }
  engine::GameObject* Panel() const { return m_Panel.get(); }
  engine::Button* Button() const { return m_Button.get(); }

  // The button's click: this tab becomes the current one.
  void OnClick();
  // The panel shows, the button stands out, the tab's sound and event.
  void Show();
  // The panel goes, the button fades to half the panel's opacity.
  void Hide();

 private:
  void SetButtonOpacity(float share, const engine::Sprite* sprite);

  UITab& m_Tab;
  std::string m_Name;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::GameObject> m_Panel;
  engine::ClickBinding m_Click;
};

// A strip of tabs made from its direct children: each "TabButton_<name>"
// with a button below it opens the child "TabPanel_<name>". One tab is
// current; the pause screens open the one their button asked for.
class UITab : public engine::Component {
 public:
  static constexpr std::string_view kButtonPrefix = "TabButton_";
  static constexpr std::string_view kPanelPrefix = "TabPanel_";

  struct Definition {
    std::string StartingTab;
    // The tab buttons' pictures, current and not; none keeps their own.
    std::optional<engine::Sprite> SelectedSprite{};
    std::optional<engine::Sprite> IdleSprite{};
  };

  UITab() = default;
  explicit UITab(Definition definition);

  // The tab of that name becomes current; a name no tab has changes nothing.
  // Before the strip has made its tabs, the name waits for them.
  void SetTab(const std::string& tabName);
  UITabItem* FindTabItem(std::string_view tabName) const;
  void SetCurrentTab(UITabItem& item);
  UITabItem* CurrentTabItem() const { return m_CurrentTabItem; }
  const std::vector<std::unique_ptr<UITabItem>>& Items() const { return m_Items; }
  // The tab after (or before) the current one, wrapping: a swipe's way through.
  void StepTab(int delta);

  const std::optional<engine::Sprite>& SelectedSprite() const { return m_Definition.SelectedSprite; }
  const std::optional<engine::Sprite>& IdleSprite() const { return m_Definition.IdleSprite; }

 protected:
  void onStart() override;
  // A controller's shoulder buttons step through the tabs, as its own
  // menus do: the tab buttons take no focus.
  void onUpdate() override;

 private:
  std::vector<std::unique_ptr<UITabItem>> m_Items;
  UITabItem* m_CurrentTabItem = nullptr;
  // Its scene's settings; the starting tab is the one last asked for.
  Definition m_Definition;
};

}  // namespace game
