#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/PoolObject.h"
#include "game/terrain/HillChunkArrays.h"
#include "game/terrain/SlopeKeypoint.h"

namespace game {

class Slope;
struct SlopeParams;

// One stretch of a slope's hills (100 m by default), drawn as up to three
// meshes: the body, a deep band under the surface darkened towards its
// bottom; a thin textured strip along the surface; and a shade above it. The
// slope hands the chunk copies of the keypoints that cover its stretch; the
// chunk samples the curve once per slice and builds its meshes over five
// frames, so that adding a chunk never costs a frame more than one step.
// Chunks are pooled by their slope (not by a bank) and rebuilt in place.
class HillChunk : public PoolObject {
 public:
  static constexpr int kNbBuildStages = 5;
  // Depth of the body under the surface.
  static constexpr float kBottomDistMain = 70;
  static constexpr float kBottomDistBackground = 30;

  // The top strip's and the shade's renderers, on child objects of the
  // chunk's template; the body's is on the chunk's own object.
  void LayerRenderers(engine::MeshRenderer* topLayer, engine::MeshRenderer* shadeAbove);

  // Sizes the arrays for a chunk of length dist: one segment per slice.
  void SetDistanceChunk(float dist);
  void AddKeypoints(int count);
  // Starts the five-frame build, unless the owner slope is hidden.
  void CreateRender();
  // Runs one stage of the build at once: 0 set-up, 1 sampling, 2 body,
  // 3 top strip, 4 shade (and the renderers shown).
  void RunBuildStage(int stage);
  // The chunk's end, in the slope's frame.
  float GetBoundMaxX() const;

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

  engine::Transform& GetTransform() const { return transform(); }
  Slope* SlopeOwner() const { return m_Slope.get(); }
  void SlopeOwner(Slope* slope) { m_Slope = slope; }
  HillChunk* NextHillChunk() const { return m_NextHillChunk.get(); }
  void NextHillChunk(HillChunk* chunk) { m_NextHillChunk = chunk; }
  int NbKeypoints() const { return m_NbKeypoints; }
  void NbKeypoints(int count) { m_NbKeypoints = count; }
  float OffsetFromFirstKeypoint() const { return m_OffsetFromFirstKeypoint; }
  void OffsetFromFirstKeypoint(float offset) { m_OffsetFromFirstKeypoint = offset; }
  float DistanceKeypoints() const { return m_DistanceKeypoints; }
  void DistanceKeypoints(float distance) { m_DistanceKeypoints = distance; }
  std::vector<SlopeKeypoint>& getKeypoints() { return m_Keypoints; }
  const std::vector<SlopeKeypoint>& getKeypoints() const { return m_Keypoints; }
  const HillChunkArrays& Arrays() const { return m_Arrays; }
  int NbSegmentsRenderer() const { return m_NbSegmentsRenderer; }
  engine::MeshRenderer* Renderer() const { return m_Renderer.get(); }
  engine::MeshRenderer* RendererTopLayer() const { return m_RendererTopLayer.get(); }
  engine::MeshRenderer* RendererShadeAbove() const { return m_RendererShadeAbove.get(); }

 protected:
  void onCreate() override;

 private:
  engine::Routine CreateRendererFlow();
  void GenerateArrays();
  void SetUpBuild();
  void ReadTopLayerSprite(const Slope& slope);
  void SampleSurface();
  void BuildBody();
  void BuildTopLayer();
  void BuildShadeAboveAndShow();
  const SlopeParams* FirstKeypointParams() const { return m_Keypoints.front().slopeParams.get(); }
  void SetRenderersEnabled(bool enabled);
  template <class Visit>
  void forEachRenderer(Visit visit) const;

  engine::Ref<engine::MeshRenderer> m_Renderer;
  engine::Ref<engine::MeshRenderer> m_RendererTopLayer;
  engine::Ref<engine::MeshRenderer> m_RendererShadeAbove;
  HillChunkArrays m_Arrays;
  HillChunkSliceLook m_SliceLook;
  int m_NbSegmentsRenderer = -1;
  int m_NbKeypoints = 0;
  engine::Ref<Slope> m_Slope;
  engine::Ref<HillChunk> m_NextHillChunk;
  float m_OffsetFromFirstKeypoint = 0;
  float m_DistanceKeypoints = 0;
  std::vector<SlopeKeypoint> m_Keypoints;
  int m_IndexCreatingRenderer = 0;
  engine::RoutineId m_BuildRoutine;
};

}  // namespace game
