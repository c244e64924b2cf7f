#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/render/BlurBehind.h"

namespace game {

// Blurs the world behind the interface while it is active: placed on a pause
// or result page, it switches the camera's blur-behind effect on. Every
// active one of its world, in any scene, counts, and the effect stays on
// until the last one goes.
class UIBlur : public engine::Component {
 public:
  static int NbBlurObjectsEnabled(const engine::World& world);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool bAnotherEnabled() const;

  engine::Ref<engine::BlurBehind> m_Effect;
};

}  // namespace game
