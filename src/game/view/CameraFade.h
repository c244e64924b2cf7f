#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenPainter.h"

namespace game {

// The screen fader: a full-screen colour drawn in front of everything else,
// eased towards a target colour on the unscaled clock, so that slow motion
// and pauses do not hold a fade. Lives for the whole application: a scene
// switch fades to black before the load and the next mode fades back in.
class CameraFade : public engine::Component, public engine::ScreenOverlayDrawer {
 public:
  // Drawn in front of every other interface element.
  static constexpr int kFadeGUIDepth = -1000;

  // What the interface draws over the screen this frame.
  struct ScreenOverlay {
    engine::Color color;
    int depth = kFadeGUIDepth;
    bool isVisible() const { return color.a > 0; }
  };

  static CameraFade* Singleton(const engine::World& world) { return world.service<CameraFade>(); }

  // Eases the overlay towards color over the given seconds; with no time, it
  // shows color at once and a fade under way goes on from there.
  void StartFade(engine::Color color, float seconds);
  void SetScreenOverlayColor(engine::Color color) { m_CurrentScreenOverlayColor = color; }

  ScreenOverlay Overlay() const { return {m_CurrentScreenOverlayColor, m_FadeGUIDepth}; }

  void drawOverlay(engine::ScreenPainter& painter) override;
  // The interface's depth counts down towards the viewer, the overlays'
  // order counts up: the fader's -1000 puts it after every other overlay.
  int overlayDepth() const override { return -m_FadeGUIDepth; }

 protected:
  void onCreate() override { world().services().provide(*this); }
  void onDestroy() override;
  // After every per-frame step, so the overlay drawn is this frame's.
  void onLateUpdate() override;

 private:

  engine::Color m_CurrentScreenOverlayColor = engine::Color::clear();
  engine::Color m_TargetScreenOverlayColor = engine::Color::clear();
  engine::Color m_DeltaColor{0, 0, 0, 0};  // change per second
  int m_FadeGUIDepth = kFadeGUIDepth;
};

}  // namespace game
