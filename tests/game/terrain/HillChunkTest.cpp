/*
 * Checks how hill chunks turn a slope's curve into meshes, from the raw arrays up to chunks living
 * on a slope. The first tests fill HillChunkArrays by hand: GenerateArrays sizes the arrays, then
 * AddSlice writes them two entries at a time. The later ones use ChunkedSlope, which loads a small
 * scene and runs one frame, so chunks exist but are not yet sampled. Chunks are built in stages
 * over several frames, so the number of frames run before a check decides which stage it sees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/terrain/HillChunkArrays.h"
#include "game/terrain/HillChunkTemplate.h"
#include "game/terrain/SlopeCurve.h"
#include "game/terrain/SlopeTestSupport.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using game::HillChunk;
using game::HillChunkArrays;
using game::HillChunkSliceLook;
using game::Slope;
using terrain_test::EvenZigzag;
using terrain_test::kFrameSeconds;
using terrain_test::LoadSlopeScene;

// --- The arrays ---

TEST(HillChunkArrays, a_100_m_chunk_of_1_25_m_slices_has_80_segments_162_vertices_and_480_indices) {
  HillChunkArrays arrays;
  // 80 segments have 81 slice edges with two vertices each, which makes 162, and two triangles of
  // three indices per segment make 480.
  arrays.GenerateArrays(80, false, 100, 10);
  for (std::size_t size : {arrays.m_Vertices.size(), arrays.m_UVs.size(), arrays.m_Colors.size(),
                           arrays.m_TopLayerVertices.size(), arrays.m_TopLayerUVs.size(),
                           arrays.m_TopLayerUVsNoise.size(), arrays.m_ShadeAboveVertices.size(),
                           arrays.m_ShadeAboveUVs.size()}) {
    EXPECT_EQ(size, 162u);
  }
  ASSERT_EQ(arrays.m_Indices.size(), 480u);
  // Each segment: two triangles between the slice's upper and lower vertices and the next slice's.
  EXPECT_EQ(std::vector<int>(arrays.m_Indices.begin(), arrays.m_Indices.begin() + 12),
            (std::vector<int>{2, 1, 0, 2, 3, 1, 4, 3, 2, 4, 5, 3}));
  // The last segment starts at vertex 158, so its indices are 160, 159, 158, 160, 161, 159: it
  // ends on 159 while the highest vertex is 161.
  EXPECT_EQ(arrays.m_Indices.back(), 159);
  EXPECT_EQ(*std::max_element(arrays.m_Indices.begin(), arrays.m_Indices.end()), 161);
  EXPECT_EQ(arrays.m_Colors.front(), Color::white());
}

TEST(HillChunkArrays, a_flat_shade_is_one_rectangle_from_5_below_to_the_shade_height) {
  HillChunkArrays arrays;
  // The flat shade is complete after this call alone; no slice has to be added. Its corners run
  // from lower left to lower right, upper right and upper left.
  arrays.GenerateArrays(80, true, 100, 12);
  EXPECT_EQ(arrays.m_ShadeAboveVertices,
            (std::vector<Vector3>{{0, -5, 0}, {100, -5, 0}, {100, 12, 0}, {0, 12, 0}}));
  EXPECT_EQ(arrays.m_ShadeAboveUVs, (std::vector<Vector2>{{0, 1}, {0, 1}, {0, 0}, {0, 0}}));
  EXPECT_EQ(arrays.m_IndicesShadeAboveFlat, (std::vector<int>{0, 2, 1, 0, 3, 2}));
}

TEST(HillChunkArrays, a_slice_writes_the_upper_then_the_lower_entry_of_every_array) {
  HillChunkArrays arrays;
  arrays.GenerateArrays(4, false, 100, 10);
  HillChunkSliceLook look;
  look.topLayer = 1.5f;
  // Shifts the texture along so that it can carry on from an earlier chunk. It is added to x
  // before scaling.
  look.lastUVsX = 6.4f;
  look.inverseTopLayerTextureHeight = 1.0f / 64;
  look.spriteTopLayerRectYminMax = {1, 63};
  look.chunkPosY = 2;
  look.shadeAboveHeight = 10;
  look.bottomDist = 70;
  look.bShadeAboveFlat = false;

  arrays.AddSlice(0, 0, look);  // a first slice, so the second lands at entries 2 and 3
  arrays.AddSlice(3.2f, 8, look);

  // (3.2 + 6.4) * 0.078125 = 0.75. The strip and the body share this u, so their pictures stay in
  // step.
  const float u = (3.2f + 6.4f) * 0.078125f;
  EXPECT_EQ(arrays.m_TopLayerVertices[2], Vector3(3.2f, 8, 0));
  // The strip ends at 6.45, which is 0.05 below the body's top at 6.5, so the two overlap instead
  // of meeting edge to edge.
  EXPECT_FLOAT_EQ(arrays.m_TopLayerVertices[3].y, 8 - 1.5f - 0.05f);
  EXPECT_FLOAT_EQ(arrays.m_TopLayerUVsNoise[2].x, 3.2f + 6.4f);
  EXPECT_FLOAT_EQ(arrays.m_TopLayerUVsNoise[2].y, 10);
  // The noise is mapped by position, with chunkPosY added to the height: 8 + 2 = 10 above and 6.5
  // + 2 = 8.5 below.
  EXPECT_FLOAT_EQ(arrays.m_TopLayerUVsNoise[3].y, 8 - 1.5f + 2);
  EXPECT_FLOAT_EQ(arrays.m_TopLayerUVs[2].x, u);
  EXPECT_FLOAT_EQ(arrays.m_TopLayerUVs[2].y, 1.0f / 64);
  EXPECT_FLOAT_EQ(arrays.m_TopLayerUVs[3].y, 63.0f / 64);
  // The shade stands on the body's top, not on the curve: it goes from 6.5 up to 6.5 + 10 = 16.5.
  EXPECT_FLOAT_EQ(arrays.m_ShadeAboveVertices[2].y, 8 - 1.5f + 10);
  EXPECT_FLOAT_EQ(arrays.m_ShadeAboveVertices[3].y, 8 - 1.5f);
  EXPECT_EQ(arrays.m_ShadeAboveUVs[2], Vector2(0, 0));
  EXPECT_EQ(arrays.m_ShadeAboveUVs[3], Vector2(0, 1));
  EXPECT_EQ(arrays.m_Vertices[2], Vector3(3.2f, 8 - 1.5f, 0));
  // The bottom is measured from the curve, 8 - 70 = -62, and not from the body's top.
  EXPECT_EQ(arrays.m_Vertices[3], Vector3(3.2f, 8 - 70, 0));
  EXPECT_EQ(arrays.m_Colors[2], Color::white());
  EXPECT_EQ(arrays.m_Colors[3], Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_FLOAT_EQ(arrays.m_UVs[2].x, u);
  EXPECT_FLOAT_EQ(arrays.m_UVs[2].y, 1);
  // 68.5 is also the body's height here, from 6.5 down to -62.
  EXPECT_FLOAT_EQ(arrays.m_UVs[3].y, 68.5f);
  EXPECT_EQ(arrays.NbVerticesWritten(), 4);
}

TEST(HillChunkArrays, without_a_top_strip_the_body_starts_1_m_above_the_curve) {
  HillChunkArrays arrays;
  arrays.GenerateArrays(1, true, 100, 10);
  HillChunkSliceLook look;  // topLayer -1
  arrays.AddSlice(0, 4, look);
  // The body's top is the curve's height less topLayer, so a topLayer of -1 raises it: 4 - (-1) =
  // 5.
  EXPECT_FLOAT_EQ(arrays.m_Vertices[0].y, 5);
}

// --- Chunks on a slope ---

// A background slope with a keypoint every 30 m, drawn by full chunks, with
// the camera showing x from 0 to about 178.
struct ChunkedSlope {
  engine::Engine engine{3};
  Slope* slope = nullptr;

  explicit ChunkedSlope(bool bShown = true) {
    Slope::Definition definition = terrain_test::MainSlopeDefinition();
    definition.bBackground = true;
    definition.HillChunkPrefab = game::MakeHillChunkTemplate();
    definition.Params.m_SharedMaterial = std::make_shared<engine::Material>();
    definition.Params.m_SharedMaterialTopLayer = std::make_shared<engine::Material>();
    definition.Params.m_TopLayer = 1;
    engine.scenes().registerScene("Hills", [definition, bShown](engine::World& world) {
      engine::GameObject& camera = world.createObject("Camera");
      camera.addComponent<engine::Camera>().setOrthographicSize(50);
      // 88.8889 is 50 * 16 / 9, half the width of the view, so the screen's left edge falls on x =
      // 0, where the slope starts.
      camera.transform().setPosition({88.8889f, 0, -10});
      // The flag is set while the scene is being built, before its first frame, so a hidden slope
      // starts out hidden.
      terrain_test::AddSlope<EvenZigzag>(world, definition).m_bShowLayer = bShown;
    });
    engine.scenes().loadSceneNow("Hills");
    // This frame counts as the first of a chunk's five stages; the tests add their own frames to
    // it.
    engine.runFrame(kFrameSeconds);
    slope = engine.world().findComponent<Slope>();
  }

  HillChunk& chunk(std::size_t index) const { return *slope->HillChunks().at(index); }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrameSeconds);
  }
};

TEST(HillChunks, chunks_cover_the_screen_and_15_m_more_each_starting_where_the_previous_ends) {
  ChunkedSlope hills;
  const auto chunks = hills.slope->HillChunks();
  // The right edge is at about 177.8, and 15 more makes 192.8. One chunk of 100 m falls short and
  // two reach 200.
  ASSERT_EQ(chunks.size(), 2u);  // 0 to 200 covers the screen's right edge plus 15 m
  const float start = hills.slope->Keypoints().front().position.x;
  EXPECT_NEAR(start, 0, 1e-3);
  EXPECT_EQ(chunks[0]->GetTransform().localPosition().x, start);
  EXPECT_EQ(chunks[1]->GetTransform().localPosition().x, start + 100);
  EXPECT_EQ(chunks[0]->NextHillChunk(), chunks[1]);
  // Keypoints lie every 30 m, so the last one at or before x = 100 is at 90, and the chunk starts
  // 10 past it.
  EXPECT_EQ(chunks[1]->OffsetFromFirstKeypoint(), 10);
}

TEST(HillChunks, a_chunk_samples_the_curve_every_slice_from_its_start_to_its_end) {
  ChunkedSlope hills;
  hills.runFrames(1);  // sampling is the second stage
  const HillChunk& second = hills.chunk(1);
  ASSERT_EQ(second.NbSegmentsRenderer(), 80);
  const auto& vertices = second.Arrays().m_TopLayerVertices;
  const auto& keypoints = hills.slope->Keypoints();
  for (int slice = 0; slice <= 80; ++slice) {
    const float x = 1.25f * static_cast<float>(slice);
    const float worldX = second.GetTransform().localPosition().x + x;
    // Finds the first keypoint at or beyond worldX. Starting from 1 keeps to - 1 valid. For x =
    // 100 it stops at the keypoint at 120, so the height is taken between 90 and 120.
    std::size_t to = 1;
    while (keypoints[to].position.x < worldX) ++to;
    // Vertices are local to the chunk, while the curve is asked at the world position. The even
    // entries are the upper ones, which lie on the curve itself.
    EXPECT_NEAR(vertices[2 * slice].x, x, 1e-3) << "slice " << slice;
    EXPECT_NEAR(vertices[2 * slice].y, game::GetSlopeHeight(keypoints[to - 1], keypoints[to], worldX), 1e-3)
        << "slice " << slice;
  }
}

TEST(HillChunks, a_chunk_is_built_over_five_frames_and_shown_only_when_complete) {
  ChunkedSlope hills;
  const HillChunk& first = hills.chunk(0);
  // Each part gets its mesh in a frame of its own, yet the renderers stay off until the last part
  // is done, so a half-built hill does not appear.
  EXPECT_FALSE(first.Renderer()->enabled());
  EXPECT_EQ(first.Renderer()->mesh().vertexCount(), 0u);
  hills.runFrames(1);  // sampled
  hills.runFrames(1);  // body
  EXPECT_EQ(first.Renderer()->mesh().vertexCount(), 162u);
  EXPECT_EQ(first.RendererTopLayer()->mesh().vertexCount(), 0u);
  EXPECT_FALSE(first.Renderer()->enabled());
  hills.runFrames(1);  // top strip
  EXPECT_EQ(first.RendererTopLayer()->mesh().vertexCount(), 162u);
  EXPECT_EQ(first.RendererTopLayer()->mesh().uv2s().size(), 162u);
  hills.runFrames(1);  // shade, then shown
  // Four vertices, because this slope uses the flat shade, a single rectangle rather than one pair
  // per slice.
  EXPECT_EQ(first.RendererShadeAbove()->mesh().vertexCount(), 4u);
  EXPECT_TRUE(first.Renderer()->enabled());
  EXPECT_TRUE(first.RendererTopLayer()->enabled());
  EXPECT_TRUE(first.RendererShadeAbove()->enabled());
}

TEST(HillChunks, the_texture_runs_on_from_a_chunk_into_the_next_even_when_both_are_built_in_the_same_frame) {
  ChunkedSlope hills;
  hills.runFrames(2);
  const std::vector<Vector2>& first = hills.chunk(0).Arrays().m_UVs;
  const std::vector<Vector2>& second = hills.chunk(1).Arrays().m_UVs;
  // The picture repeats at every whole u: the second chunk starts on the
  // first one's last column of it.
  EXPECT_NEAR(std::remainder(second.front().x - first.back().x, 1.0f), 0, 1e-4f);
  // Whole repeats of the picture are dropped from both sides, leaving a value within half a
  // repeat. At the 0.078125 per metre of the slice test, 100 m is a u of 7.8125, which folds to
  // -0.1875.
  EXPECT_NEAR(std::remainder(second.front().x - first.front().x, 1.0f),
              std::remainder(100 * HillChunkArrays::s_InverseTextureSize, 1.0f), 1e-4f);
}

TEST(HillChunks, a_chunk_whose_length_changes_rebuilds_its_arrays) {
  ChunkedSlope hills;
  HillChunk& first = hills.chunk(0);
  // 50 m in slices of 1.25 m gives 40 segments, hence 41 * 2 = 82 vertices and 40 * 6 = 240
  // indices.
  first.SetDistanceChunk(50);
  EXPECT_EQ(first.NbSegmentsRenderer(), 40);
  EXPECT_EQ(first.Arrays().m_Vertices.size(), 82u);
  EXPECT_EQ(first.Arrays().m_Indices.size(), 240u);
  // The flat shade still spans the slope's chunk length.
  EXPECT_EQ(first.Arrays().m_ShadeAboveVertices[1], Vector3(100, -5, 0));
}

TEST(HillChunks, a_chunk_of_a_hidden_layer_gets_its_keypoints_but_builds_nothing) {
  ChunkedSlope hills(false);
  EXPECT_TRUE(hills.slope->HillChunks().empty());
  // A hidden slope makes no chunks of its own, so one is made by hand and taken through the steps
  // in order: owner, length, keypoints, then rendering.
  HillChunk& chunk =
      *game::MakeHillChunkTemplate()(hills.engine.world(), hills.slope->gameObject()).getComponent<HillChunk>();
  chunk.SlopeOwner(hills.slope);
  chunk.SetDistanceChunk(100);
  hills.slope->ReadKeypoints(chunk, 100);
  chunk.CreateRender();
  // Five frames are as many as a shown chunk needs from start to finish, so an empty mesh
  // afterwards is not just a build still under way.
  hills.runFrames(5);
  // The keypoints at 0, 30, 60, 90 and 120: the last lies beyond the chunk's end at 100, so the
  // curve is known over its whole length.
  EXPECT_EQ(chunk.NbKeypoints(), 5);
  EXPECT_EQ(chunk.Renderer()->mesh().vertexCount(), 0u);
  EXPECT_FALSE(chunk.Renderer()->enabled());
}

TEST(HillChunks, hiding_a_slope_puts_its_chunks_aside_and_showing_it_starts_its_hills_again) {
  ChunkedSlope hills;
  hills.runFrames(4);
  // This reference is still used after the slope is hidden, which works because the chunk is
  // disabled and not destroyed.
  HillChunk& first = hills.chunk(0);
  hills.slope->bShowLayer(false);
  EXPECT_TRUE(hills.slope->HillChunks().empty());
  EXPECT_FALSE(first.enabled());
  EXPECT_FALSE(first.Renderer()->enabled());

  hills.slope->bShowLayer(true);
  // Only the starting keypoint is there right after showing; the next frame grows the slope and
  // gives it two chunks again.
  EXPECT_EQ(hills.slope->Keypoints().size(), 1u);
  hills.runFrames(1);
  ASSERT_EQ(hills.slope->HillChunks().size(), 2u);
  EXPECT_NEAR(hills.chunk(0).getKeypoints()[1].position.x, 30, 1e-3);  // read from the new first keypoint
}

}  // namespace
