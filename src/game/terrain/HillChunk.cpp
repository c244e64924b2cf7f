/*
 * Turns a chunk's keypoints into vertex arrays and then into meshes, one stage a frame.
 * SetDistanceChunk has to size the arrays, and the keypoints with their count, offset and distance
 * have to be in place, before CreateRender starts the routine. Set-up fills m_SliceLook, sampling
 * uses it to fill m_Arrays, and the mesh stages copy from those arrays, so the stages work only in
 * order. The renderers stay off from creation or pooling until the last stage.
 */
#include "game/terrain/HillChunk.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"

namespace game {
namespace {

// Entries to be filled later; m_NbKeypoints tells how many are in use. SampleSurface reads the
// first two whatever that count is, so the vector must hold at least two.
constexpr int kNbKeypointsOnCreate = 30;

}  // namespace

void HillChunk::onCreate() {
  m_Renderer = getComponent<engine::MeshRenderer>();
  AddKeypoints(kNbKeypointsOnCreate);
  // Nothing shows before the first build is complete.
  SetRenderersEnabled(false);
}

void HillChunk::LayerRenderers(engine::MeshRenderer* topLayer, engine::MeshRenderer* shadeAbove) {
  m_RendererTopLayer = topLayer;
  m_RendererShadeAbove = shadeAbove;
}

template <class Visit>
void HillChunk::forEachRenderer(Visit visit) const {
  for (engine::MeshRenderer* renderer : {m_Renderer.get(), m_RendererTopLayer.get(), m_RendererShadeAbove.get()}) {
    if (renderer) visit(*renderer);
  }
}

void HillChunk::SetRenderersEnabled(bool enabled) {
  forEachRenderer([enabled](engine::MeshRenderer& renderer) { renderer.setEnabled(enabled); });
}

// Adds to the present size: 10 more after creation makes 40. The vector may move, so no pointer
// into it outlives a call.
void HillChunk::AddKeypoints(int count) { m_Keypoints.resize(m_Keypoints.size() + static_cast<std::size_t>(count)); }

void HillChunk::SetDistanceChunk(float dist) {
  const Slope* slope = m_Slope.get();
  if (!slope) return;
  // The slope's value is a divisor here and so acts as metres per slice: 100 m at 0.5 gives 200
  // segments.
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
  SetRenderersEnabled(false);
}

void HillChunk::CreateRender() {
  const Slope* slope = m_Slope.get();
  if (!slope || !slope->bShowLayer()) return;
  // Two flows at once would both write m_Arrays and m_SliceLook, so a rebuild first ends the one
  // under way.
  stopRoutine(m_BuildRoutine);
  m_BuildRoutine = startRoutine(CreateRendererFlow());
}

engine::Routine HillChunk::CreateRendererFlow() {
  for (int stage = 0; stage < kNbBuildStages; ++stage) {
    // Stage 0 runs without a wait, so the five stages take four waits.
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
  forEachRenderer([&slope](engine::MeshRenderer& renderer) { slope.SetSortingOrder(renderer); });
  m_SliceLook.bottomDist = slope.IsMain() ? kBottomDistMain : kBottomDistBackground;

  // The first keypoint's parameters dress the whole chunk, even when later keypoints carry others.
  const SlopeParams* params = FirstKeypointParams();
  if (m_Renderer) m_Renderer->setSharedMaterial(params ? params->m_SharedMaterial : nullptr);
  if (m_RendererTopLayer) m_RendererTopLayer->setSharedMaterial(params ? params->m_SharedMaterialTopLayer : nullptr);
  if (m_RendererShadeAbove) {
    m_RendererShadeAbove->setSharedMaterial(params ? params->m_SharedMaterialShadeAbove : nullptr);
  }
  m_SliceLook.topLayer = params ? params->m_TopLayer : -1;
  if (m_RendererTopLayer && m_RendererTopLayer->sharedMaterial()) ReadTopLayerSprite(slope);
  m_SliceLook.bShadeAboveFlat = slope.bShadeAboveFlat();
  m_SliceLook.shadeAboveHeight = slope.ShadeAboveHeight();
  m_SliceLook.chunkPosY = transform().position().y;
  // The texture runs on from one chunk into the next, whatever order they
  // are built in: each starts where its place along the slope falls in it.
  // The slope's frame moves by whole lengths of it (1024 m is 80 of them).
  m_SliceLook.lastUVsX = std::fmod(transform().localPosition().x, HillChunkArrays::kTextureLength);
}

void HillChunk::ReadTopLayerSprite(const Slope& slope) {
  const std::shared_ptr<const engine::Sprite>& sprite = slope.GetSlopeParams().m_SpriteTopLayer;
  if (!sprite || !sprite->valid()) return;
  // The strip maps the sprite's rows, a few pixels past its lower edge so
  // that the rim reaches into the body.
  constexpr float kRowsPastBottom = 5;
  m_SliceLook.inverseTopLayerTextureHeight = 1.0f / static_cast<float>(sprite->texture()->height());
  m_SliceLook.spriteTopLayerRectYminMax = {sprite->rect().y, sprite->rect().yMax() + kRowsPastBottom};
}

// Samples N + 1 slices, as N segments have N + 1 edges. px runs along the keypoints' x while the
// stored x starts at 0: with an offset of 12, a length of 100 and 200 segments, px goes from 12 to
// 112 in steps of 0.5. The segment count divides the length, so it must be above zero.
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
      // One step may pass several close keypoints, so this goes on until a pair reaches px. The
      // bound is m_NbKeypoints, as the vector can be longer than the part in use. With none left,
      // the last pair serves the remaining slices.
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
  const SlopeParams* params = FirstKeypointParams();
  if (!m_Renderer || !params || !params->m_SharedMaterial) return;
  engine::Mesh& body = m_Renderer->mesh();
  body.clear();
  body.setPositions(m_Arrays.m_Vertices);
  body.setTriangles(m_Arrays.m_Indices);
  body.setColors(m_Arrays.m_Colors);
}

void HillChunk::BuildTopLayer() {
  const SlopeParams* params = FirstKeypointParams();
  if (!m_RendererTopLayer || !params || params->m_TopLayer <= 0) return;
  engine::Mesh& strip = m_RendererTopLayer->mesh();
  strip.clear();
  strip.setPositions(m_Arrays.m_TopLayerVertices);
  strip.setTriangles(m_Arrays.m_Indices);
  strip.setUVs(m_Arrays.m_TopLayerUVs);
  strip.setUV2s(m_Arrays.m_TopLayerUVsNoise);
}

void HillChunk::BuildShadeAboveAndShow() {
  if (m_RendererShadeAbove) {
    engine::Mesh& shade = m_RendererShadeAbove->mesh();
    shade.clear();
    shade.setPositions(m_Arrays.m_ShadeAboveVertices);
    // The flat shade is a single rectangle with triangles of its own; a shade along the surface
    // shares the strips' list.
    shade.setTriangles(m_SliceLook.bShadeAboveFlat ? m_Arrays.m_IndicesShadeAboveFlat : m_Arrays.m_Indices);
    shade.setUVs(m_Arrays.m_ShadeAboveUVs);
  }
  // Has to come last: any earlier, a chunk fresh from the pool could show its former meshes.
  SetRenderersEnabled(true);
}

}  // namespace game
