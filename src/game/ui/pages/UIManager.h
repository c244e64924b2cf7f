#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/ui/pages/UIBlur.h"

namespace game {

// The interface's root in a scene: it gives the screens its blur widget (the
// first active one below it when it was set up).
class UIManager : public engine::Component {
 public:
  static UIManager* Singleton(const engine::World& world) { return world.service<UIManager>(); }
  UIBlur* Blur() const { return m_Blur.get(); }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  engine::Ref<UIBlur> m_Blur;
};

}  // namespace game
