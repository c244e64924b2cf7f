/*
 * Draws the moon as a flat square grid whose vertex opacity makes the phase. Creation builds the
 * grid and shades it once; after that each late update reads the fullness from the game mode,
 * hands it to the material, reshades if it changed, and refits size and place to the view.
 */
#include "game/scenery/Moon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/view/ScreenBounds.h"

namespace game {
namespace {

// Twenty steps of this between 21 vertices span exactly one unit, twice the radius; the step, the
// vertex count and the 20 dividing the texture coordinates must change together.
constexpr float kGridStep = 0.05f;
constexpr float kDiscRadius = 0.5f;
// The night side still shows a little, and the terminator is soft over this
// much of the disc.
constexpr float kEarthshine = 0.16f;
constexpr float kTerminatorSoftness = 0.1f;

}  // namespace

void Moon::onCreate() {
  m_Renderer = getComponent<engine::MeshRenderer>();
  if (engine::MeshRenderer* renderer = m_Renderer.get()) BuildGrid(renderer->mesh());
  Shade(kFullMoonCoefMin);
}

void Moon::BuildGrid(engine::Mesh& mesh) {
  constexpr int n = kGridVertices;
  mesh.clear();
  mesh.setVertexCount(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const auto vertex = static_cast<std::size_t>(n * i + j);
      mesh.mutablePositions()[vertex] = {kGridStep * j - kDiscRadius, kGridStep * i - kDiscRadius, 0};
      // Pictures run downwards: the grid's bottom row reads the picture's last.
      mesh.mutableUVs()[vertex] = {j / 20.0f, 1 - i / 20.0f};
    }
  }
  std::vector<int>& triangles = mesh.mutableTriangles();
  triangles.clear();
  for (int row = 0; row + 1 < n; ++row) {
    for (int column = 0; column + 1 < n; ++column) {
      // The cell's lower left vertex; its two triangles share the other diagonal. The first cell
      // gives 22, 1, 21 and 21, 1, 0.
      const int b = n * row + column;
      triangles.insert(triangles.end(), {b + n + 1, b + 1, b + n, b + n, b + 1, b});
    }
  }
  mesh.recalculateBounds();
}

float Moon::FullMoonCoef() const {
  const GameMode* mode = GameModeManager::Current(world());
  if (!mode || !mode->IsTimed()) return kFullMoonCoefMin;
  // A quarter of the way through a run still gives 0.4; at 0.7 the moon shows 0.7.
  return std::max(kFullMoonCoefMin, mode->GetPercentGameCompletion());
}

void Moon::onLateUpdate() {
  const float coef = FullMoonCoef();
  engine::MeshRenderer* renderer = m_Renderer.get();
  if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->setFloat(kFullMoonCoef, coef);
  Shade(coef);
  FollowTheView();
}

void Moon::Shade(float fullMoonCoef) {
  engine::MeshRenderer* renderer = m_Renderer.get();
  // Recolouring touches all 441 vertices, so an unchanged fullness is skipped; the stored value
  // starts at -1, which lets the first call through.
  if (!renderer || fullMoonCoef == m_ShadedCoef) return;
  m_ShadedCoef = fullMoonCoef;
  engine::Mesh& mesh = renderer->mesh();
  // Lit from the right: the terminator is the half-ellipse u = k·√(r² − v²),
  // which leaves the share (1 − k) / 2 of the disc in the light.
  const float k = 1 - 2 * fullMoonCoef;
  for (std::size_t vertex = 0; vertex < mesh.vertexCount(); ++vertex) {
    const engine::Vector3 p = mesh.positions()[vertex];
    // Rounding could push the top or bottom row just past the radius; the floor at 0 keeps the
    // root valid.
    const float halfWidth = std::sqrt(std::max(0.0f, kDiscRadius * kDiscRadius - p.y * p.y));
    // Half lit on the terminator itself. At fullness 0.4, k is 0.2 and the middle row's terminator
    // lies at 0.1: opacity is 0.16 up to x = 0.05 and 1 from 0.15.
    const float lit = engine::clamp01((p.x - k * halfWidth) / kTerminatorSoftness + 0.5f);
    mesh.mutableColors()[vertex] = {1, 1, 1, engine::lerp(kEarthshine, 1, lit)};
  }
}

void Moon::FollowTheView() {
  const engine::Camera* camera = engine::Camera::main(world());
  engine::GameObject* parent = gameObject().parent();
  if (!camera || !parent) return;
  const float h = camera->orthographicSize();
  const float size = h / 10 * m_Definition.Size;
  // With a half-height of 10 and the default definition, the moon is 6 wide and its centre sits 3
  // + 3.33 left of the right edge.
  const float x = CurrentScreenBoundsX(world()).y - 0.5f * size - h / m_Definition.DistanceFromLeft;
  engine::Vector3 moved = parent->transform().position();
  // The parent is shifted by what the moon itself lacks, so the moon's own offset under it is
  // kept.
  moved.x += x - transform().position().x;
  parent->transform().setPosition(moved);
  const engine::Vector3 scale = transform().localScale();
  transform().setLocalScale({size, size, scale.z});
}

}  // namespace game
