#pragma once

#include "engine/core/Math.h"

namespace game {

// A colour as hue, saturation, brightness and alpha, each in [0, 1]; the hue
// is a fraction of a full turn. Territory, palette and tree colours are
// chosen in this space and drawn in RGB.
struct HSBColor {
  float h = 0, s = 0, b = 0, a = 1;

  HSBColor() = default;
  HSBColor(float hue, float saturation, float brightness, float alpha = 1)
      : h(hue), s(saturation), b(brightness), a(alpha) {}

  static HSBColor FromColor(engine::Color color);
  engine::Color ToColor() const;
  // The hue of color with the given saturation, brightness and opacity, in
  // RGB: how the palettes turn a territory's colour into each thing's.
  static engine::Color WithHueOf(engine::Color color, float saturation, float brightness, float alpha);
};

}  // namespace game
