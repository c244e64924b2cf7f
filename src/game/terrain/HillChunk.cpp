#include "game/terrain/HillChunk.h"

#include <cmath>

#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"

namespace game {
namespace {

constexpr int kNbKeypointsOnCreate = 30;

}  // namespace

void HillChunk::onCreate() { AddKeypoints(kNbKeypointsOnCreate); }

void HillChunk::AddKeypoints(int count) { m_Keypoints.resize(m_Keypoints.size() + static_cast<std::size_t>(count)); }

void HillChunk::SetDistanceChunk(float dist) {
  const Slope* slope = m_Slope.get();
  if (!slope) return;
  const int nbSegments = static_cast<int>(std::lround(dist / slope->NbSlicePerMeter()));
  if (nbSegments == m_NbSegmentsRenderer) return;
  m_NbSegmentsRenderer = nbSegments;
  GenerateArrays();
}

void HillChunk::GenerateArrays() {
  const Slope& slope = *m_Slope;
  m_Arrays.GenerateArrays(m_NbSegmentsRenderer, slope.bShadeAboveFlat(), static_cast<float>(slope.DistanceChunk()),
                          slope.ShadeAboveHeight());
}

float HillChunk::GetBoundMaxX() const { return transform().localPosition().x + m_DistanceKeypoints; }

void HillChunk::OnMoveFromPool() { setEnabled(true); }

void HillChunk::OnMoveToPool() {
  // A chunk put aside half-built must not show itself when its build ends.
  stopRoutine(m_BuildRoutine);
  m_BuildRoutine = {};
  setEnabled(false);
}

void HillChunk::CreateRender() {
  const Slope* slope = m_Slope.get();
  if (!slope || !slope->bShowLayer()) return;
  stopRoutine(m_BuildRoutine);
  m_BuildRoutine = startRoutine(CreateRendererFlow());
}

engine::Routine HillChunk::CreateRendererFlow() {
  for (int stage = 0; stage < kNbBuildStages; ++stage) {
    if (stage > 0) co_await engine::WaitForNextFrame{};
    RunBuildStage(stage);
  }
}

void HillChunk::RunBuildStage(int stage) {
  switch (stage) {
    case 0: SetUpBuild(); break;
    case 1: SampleSurface(); break;
    case 2: BuildBody(); break;
    case 3: BuildTopLayer(); break;
    case 4: BuildShadeAboveAndShow(); break;
    default: break;
  }
}

void HillChunk::SetUpBuild() {
  const Slope& slope = *m_Slope;
  m_Arrays.ResetWritePositions();
  m_IndexCreatingRenderer = 0;
  m_SliceLook.bottomDist = slope.IsMain() ? kBottomDistMain : kBottomDistBackground;
  m_SliceLook.topLayer = FirstKeypoint().slopeParams ? FirstKeypoint().slopeParams->m_TopLayer : -1;
  m_SliceLook.bShadeAboveFlat = slope.bShadeAboveFlat();
  m_SliceLook.shadeAboveHeight = slope.ShadeAboveHeight();
  m_SliceLook.chunkPosY = transform().position().y;
  m_SliceLook.lastUVsX = slope.LastUVsX();
}

void HillChunk::SampleSurface() {
  const SlopeKeypoint* from = &m_Keypoints[0];
  const SlopeKeypoint* to = &m_Keypoints[1];
  m_IndexCreatingRenderer = 1;
  const float step = m_DistanceKeypoints / static_cast<float>(m_NbSegmentsRenderer);
  const float offset = m_OffsetFromFirstKeypoint;
  float px = offset;
  for (int slice = 0; slice <= m_NbSegmentsRenderer; ++slice) {
    // Past the pair in use: move on to the pair that holds px, if any is left.
    if (px > to->position.x) {
      while (m_IndexCreatingRenderer + 1 < m_NbKeypoints) {
        ++m_IndexCreatingRenderer;
        from = to;
        to = &m_Keypoints[static_cast<std::size_t>(m_IndexCreatingRenderer)];
        if (px <= to->position.x) break;
      }
    }
    const float y = GetSlopeHeight(*from, *to, px);
    const float x = px - offset;
    m_Arrays.AddSlice(x, y, m_SliceLook);
    px = (x + offset) + step;
  }
}

void HillChunk::BuildBody() {
  // The next chunk's texture carries on where this one's ends.
  m_Slope->LastUVsX(m_Arrays.m_UVs.back().x);
}

void HillChunk::BuildTopLayer() {}

void HillChunk::BuildShadeAboveAndShow() {}

}  // namespace game
