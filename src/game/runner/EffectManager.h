#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/brio/fx/brio_SpecialFXManaged.h"

namespace game {

// The scene's named one-shot effects, its children: started by name where a
// moment of the run happens ("SoftLanding" under a landing wolf). One object
// per name, so starting an effect again restarts it at the new place.
class EffectManager : public engine::Component {
 public:
  static EffectManager* Singleton(const engine::World& world) { return world.service<EffectManager>(); }

  // Moves the first effect of that name to the place and plays it, with its
  // sound only while sound effects are on; an unknown name does nothing.
  void StartEffect(std::string_view name, engine::Vector3 position, float rotationDegrees);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:

  std::vector<engine::Ref<Brio::FX::brio_SpecialFXManaged>> m_Effects;
};

}  // namespace game
