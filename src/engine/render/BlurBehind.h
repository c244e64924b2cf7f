#pragma once

#include <climits>

#include "engine/core/Component.h"
#include "engine/render/FrameBlur.h"

namespace engine {

// The camera's blur-behind effect: while it is on, the world drawn behind the
// interface is blurred and a little dimmed, so that a page over it stands
// out. Canvases whose sorting order is below blurredBelowDepth (none by
// default) are blurred with the world, the rest are drawn sharp over it.
class BlurBehind : public Component {
 public:
  struct Settings {
    // The blur's reach on a frame 1080 pixels high; other frames in proportion.
    float radiusAt1080 = 18;
    Color dim{0.10f, 0.14f, 0.20f, 0.22f};
    int blurredBelowDepth = INT_MIN;
  };

  BlurBehind() = default;
  explicit BlurBehind(Settings settings) : m_Settings(settings) {}

  bool isOn() const { return m_bOn; }
  void setOn(bool on) { m_bOn = on; }
  const Settings& settings() const { return m_Settings; }
  void setSettings(Settings settings) { m_Settings = settings; }

  // The blur for a frame of this many rows.
  BlurSettings forFrameHeight(int height) const {
    return {m_Settings.radiusAt1080 * static_cast<float>(height) / 1080.0f, m_Settings.dim};
  }

 private:
  Settings m_Settings;
  bool m_bOn = false;
};

}  // namespace engine
