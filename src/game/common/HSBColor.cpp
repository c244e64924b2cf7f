/*
 * Converts between RGB and hue, saturation and brightness, with hue as a share of a full turn.
 * Alpha passes through unchanged.
 */
#include "game/common/HSBColor.h"

#include <algorithm>
#include <cmath>

namespace game {

HSBColor HSBColor::FromColor(engine::Color color) {
  const float largest = std::max({color.r, color.g, color.b});
  const float smallest = std::min({color.r, color.g, color.b});
  const float range = largest - smallest;
  // Black gets saturation 0, which avoids dividing by zero.
  HSBColor result(0, largest > 0 ? range / largest : 0, largest, color.a);
  if (range <= 0) return result;  // greys, white included, have hue 0
  float hueDegrees;
  if (largest == color.r) {
    hueDegrees = 60.0f * std::fmod((color.g - color.b) / range, 6.0f);
  } else if (largest == color.g) {
    hueDegrees = 60.0f * ((color.b - color.r) / range + 2.0f);
  } else {
    hueDegrees = 60.0f * ((color.r - color.g) / range + 4.0f);
  }
  // Red with more blue than green gives a negative angle: (1, 0, 0.5) gives -30, so 330 degrees.
  if (hueDegrees < 0) hueDegrees += 360.0f;
  result.h = hueDegrees / 360.0f;
  if (result.h >= 1.0f) result.h -= 1.0f;
  return result;
}

engine::Color HSBColor::ToColor() const {
  // A hue of 1 wraps to 0, the same red.
  const float hueDegrees = std::fmod(h * 360.0f, 360.0f);
  const float chroma = b * s;
  // The second strongest channel: at 30 degrees it is half the chroma. Adding m then lifts all
  // three so that the largest equals the brightness.
  const float x = chroma * (1.0f - std::fabs(std::fmod(hueDegrees / 60.0f, 2.0f) - 1.0f));
  const float m = b - chroma;
  float r = 0, g = 0, bl = 0;
  switch (static_cast<int>(hueDegrees / 60.0f)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; bl = x; break;
    case 3: g = x; bl = chroma; break;
    case 4: r = x; bl = chroma; break;
    default: r = chroma; bl = x; break;
  }
  return {engine::clamp01(r + m), engine::clamp01(g + m), engine::clamp01(bl + m), a};
}

engine::Color HSBColor::WithHueOf(engine::Color color, float saturation, float brightness, float alpha) {
  // A grey has hue 0, so with saturation it turns red.
  return HSBColor(FromColor(color).h, saturation, brightness, alpha).ToColor();
}

}  // namespace game
