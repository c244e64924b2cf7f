#pragma once

#include "engine/core/Math.h"
#include "game/scenery/Dust.h"

namespace game {

// The current territory's colours that the background applies as it shows
// the territory (the sky and the glow above the main hills), and the dust
// it colours.
struct BackgroundParam {
  engine::Color m_Sky = engine::Color::white();
  DustSettings m_DustSettings;
  engine::Color m_SlopeMainShadeAbove = engine::Color::black();
};

}  // namespace game
