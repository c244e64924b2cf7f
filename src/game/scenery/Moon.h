#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

// The moon in the sky's upper right, kept at the same place and size on
// screen however far the view zooms out. It waxes as a timed run goes on:
// a thick crescent at the start, full when the clock runs out; elsewhere it
// stays as it starts. Its shared material carries the fullness as
// "_FullMoonCoef"; the moon shades its own grid of vertices from it (the lit
// part of the disc opaque, the rest a faint earthshine).
class Moon : public engine::Component {
 public:
  static constexpr const char* kFullMoonCoef = "_FullMoonCoef";
  // The fullness outside a timed run, and the least a timed run shows.
  static constexpr float kFullMoonCoefMin = 0.4f;
  // Vertices per side of the grid the moon is drawn on.
  static constexpr int kGridVertices = 21;

  struct Definition {
    float Size = 6;              // in tenths of the view's half-height
    float DistanceFromLeft = 3;  // the view's half-height over this is its gap to the right edge
  };

  Moon() = default;
  explicit Moon(Definition definition) : m_Definition(definition) {}

  // The fullness the run gives the moon now: 0.4, or in a timed run the
  // share of the run's minute already played, never below 0.4.
  float FullMoonCoef() const;

 protected:
  // Builds the grid on the renderer's mesh (the one it has, if any).
  void onCreate() override;
  // After every frame's work: fullness, size and place.
  void onLateUpdate() override;

 private:
  static void BuildGrid(engine::Mesh& mesh);
  // How much of the disc the light reaches, on the grid's vertex colours.
  void Shade(float fullMoonCoef);
  void FollowTheView();

  Definition m_Definition;
  engine::Ref<engine::MeshRenderer> m_Renderer;
  float m_ShadedCoef = -1;
};

}  // namespace game
