#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class UIMenu;

// On the menu's goals card, beside an opacity group: the card is shown with the runs where goals count, and fades as
// the carousel turns from such a run's card to one where they do not (the
// infinite run, the tutorial) and back, so that the card never promises
// what the run in view will not count.
class GUIGoalsCardOfRun : public engine::Component {
 public:
  explicit GUIGoalsCardOfRun(engine::Ref<UIMenu> carousel) : m_Carousel(std::move(carousel)) {}

  // How much of the carousel's view shows runs where goals count: 1 on such
  // a card, 0 on another, between while it turns.
  static float ShareCountingGoals(const UIMenu& carousel);

 protected:
  void onStart() override { Follow(); }
  void onUpdate() override { Follow(); }

 private:
  void Follow();

  engine::Ref<UIMenu> m_Carousel;
};

}  // namespace game
