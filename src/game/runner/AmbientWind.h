#pragma once

#include "engine/audio/WindGenerator.h"
#include "engine/core/Component.h"

namespace game {

// Steers the ambient wind by the player's wolf: the faster it goes, the
// harder the wind blows past it. With no wolf (between scenes) the air calms.
class AmbientWind : public engine::Component {
 public:
  // At this speed (world units a second) and above, the wind blows flat out.
  static constexpr float kFullDriveSpeed = 45;

  explicit AmbientWind(engine::WindGenerator& wind) : m_Wind(wind) {}

 protected:
  void onUpdate() override;

 private:
  // Owned by the ambient source on the same object, which outlives this.
  engine::WindGenerator& m_Wind;
};

}  // namespace game
