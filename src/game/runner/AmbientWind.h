#pragma once

#include "engine/audio/WindGenerator.h"
#include "engine/core/Component.h"

namespace game {

// Steers the ambient wind by the player's wolf: the faster it goes, the
// harder the wind blows past it. With no wolf (between scenes) the air calms.
class AmbientWind : public engine::Component {
 public:
  // The wind is calm at this speed (world units a second) and below, and
  // blows flat out at the second and above: the speeds a run goes through,
  // so that all of the wind's range is heard.
  static constexpr float kCalmSpeed = 8;
  static constexpr float kFullDriveSpeed = 40;

  explicit AmbientWind(engine::WindGenerator& wind) : m_Wind(wind) {}

 protected:
  void onUpdate() override;

 private:
  // Owned by the ambient source on the same object, which outlives this.
  engine::WindGenerator& m_Wind;
};

}  // namespace game
