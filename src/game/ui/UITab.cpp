/*
 * Builds a strip of tabs from the object's children at start and shows at most one of their panels
 * at a time. A click on a tab's button, a controller's shoulder button and a call by name all end
 * in SetCurrentTab, which hides the old item before it shows the new one. Each item keeps a
 * reference to its strip and reads from it the sprites, the world and the name it sends to
 * analytics.
 */
#include "game/ui/UITab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Analytics.h"

namespace game {
namespace {

engine::Image* PictureOf(engine::GameObject* object) { return object ? object->getComponent<engine::Image>() : nullptr; }

}  // namespace

UITabItem::UITabItem(UITab& tab, std::string name, engine::Button& button, engine::GameObject& panel)
    : m_Tab(tab), m_Name(std::move(name)), m_Button(&button), m_Panel(&panel) {
  m_Click.bind(&button, [this] { OnClick(); });
}

void UITabItem::OnClick() { m_Tab.SetCurrentTab(*this); }

void UITabItem::SetButtonOpacity(float share, const engine::Sprite* sprite) {
  engine::Button* button = m_Button.get();
  engine::Image* picture = button ? button->target() : nullptr;
  const engine::Image* panelPicture = PictureOf(m_Panel.get());
  if (!picture) return;
  if (sprite) button->setBaseSprite(*sprite);
  engine::Color colour = button->baseColour();
  // The panel picture's alpha scales the share: an idle tab (share 0.5) whose panel stands at 0.8
  // gets 0.4. A panel without a picture counts as 1.
  colour.a = share * (panelPicture ? panelPicture->color().a : 1.0f);
  button->setBaseColour(colour);
}

void UITabItem::Show() {
  if (engine::GameObject* panel = m_Panel.get()) panel->setActive(true);
  SetButtonOpacity(1, m_Tab.SelectedSprite() ? &*m_Tab.SelectedSprite() : nullptr);
  engine::Button::playPressSound(m_Tab.world());
  if (engine::Analytics* analytics = m_Tab.world().service<engine::Analytics>()) {
    analytics->customEvent("UIMenuTab", {{"Name", m_Tab.gameObject().name()}, {"Tab", m_Name}});
  }
}

void UITabItem::Hide() {
  if (engine::GameObject* panel = m_Panel.get()) panel->setActive(false);
  SetButtonOpacity(0.5f, m_Tab.IdleSprite() ? &*m_Tab.IdleSprite() : nullptr);
}

UITab::UITab(Definition definition) : m_Definition(std::move(definition)) {}

void UITab::onStart() {
  for (engine::GameObject* child : gameObject().children()) {
    const std::string& name = child->name();
    if (!name.starts_with(kButtonPrefix)) continue;
    auto* button = child->getComponentInChildren<engine::Button>();
    if (!button || !button->gameObject().activeInHierarchy()) continue;
    const std::string tabName = name.substr(kButtonPrefix.size());
    engine::GameObject* panel = gameObject().findChild(std::string(kPanelPrefix) + tabName);
    if (!panel) continue;
    // Each item is allocated on its own, so its address holds while the vector grows: the click
    // callback and m_CurrentTabItem both keep pointers to it.
    m_Items.push_back(std::make_unique<UITabItem>(*this, tabName, *button, *panel));
    m_Items.back()->Hide();
  }
  SetTab(m_Definition.StartingTab);
}

void UITab::SetTab(const std::string& tabName) {
  // Kept even when no item matches, because onStart reads it back once the items exist.
  m_Definition.StartingTab = tabName;
  if (UITabItem* item = FindTabItem(tabName)) SetCurrentTab(*item);
}

UITabItem* UITab::FindTabItem(std::string_view tabName) const {
  for (const auto& item : m_Items) {
    if (item->Name() == tabName) return item.get();
  }
  return nullptr;
}

void UITab::SetCurrentTab(UITabItem& item) {
  // Choosing the current tab again stops here, so its sound and analytics event are not repeated.
  if (m_CurrentTabItem == &item) return;
  if (m_CurrentTabItem) m_CurrentTabItem->Hide();
  m_CurrentTabItem = &item;
  item.Show();
}

void UITab::onUpdate() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input) return;
  if (input->wasPadButtonPressed(engine::PadButton::LeftShoulder)) StepTab(-1);
  if (input->wasPadButtonPressed(engine::PadButton::RightShoulder)) StepTab(1);
}

void UITab::StepTab(int delta) {
  if (m_Items.empty()) return;
  std::size_t index = 0;
  for (std::size_t i = 0; i < m_Items.size(); ++i) {
    if (m_Items[i].get() == m_CurrentTabItem) index = i;
  }
  const auto count = static_cast<long>(m_Items.size());
  // The second remainder keeps the index from going negative: with 3 tabs, index 0 and delta -1,
  // the first gives -1, then (-1 + 3) % 3 = 2, the last tab.
  const long next = ((static_cast<long>(index) + delta) % count + count) % count;
  SetCurrentTab(*m_Items[static_cast<std::size_t>(next)]);
}

}  // namespace game
