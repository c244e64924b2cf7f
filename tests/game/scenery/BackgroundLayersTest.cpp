/*
 * Lays chunked background layers in a world with a fixed orthographic camera and checks, frame by
 * frame, how the row of chunks covers the view. A layer adds chunks until the row ends far enough
 * past the right edge, pools those left behind on the left and reuses them. Most expectations rest
 * on that pace of one chunk a frame, so the number of frames run matters as much as the camera's
 * position. The last tests look inside a chunk, at the mesh of a strip of tiles and at the choice
 * and scale of sprites.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/scenery/BackgrounLayer_Texture.h"
#include "game/scenery/BackgroundChunkTemplates.h"
#include "game/scenery/BackgroundChunk_Sprite.h"
#include "game/scenery/BackgroundChunk_Texture.h"
#include "game/scenery/BackgroundLayer_Sprites.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A view 10 units up and down from the origin: x from -17.78 to 17.78.
constexpr float kHalfHeight = 10;
// Half the width of the view: 10 * 16 / 9 = 17.7778. The value is rounded, so positions are
// compared with a tolerance.
constexpr float kLeftEdge = -17.7778f;
constexpr float kRightEdge = 17.7778f;

// A world with a camera and one chunked layer below the test's control.
struct LayerScene {
  engine::Engine engine{5};
  // Initialised by a member function that uses the engine, so the engine must stay declared above
  // it.
  engine::Camera& camera = MakeCamera();
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();

  engine::Camera& MakeCamera() {
    engine::GameObject& object = engine.world().createObject("Camera");
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, -10});
    auto& made = object.addComponent<engine::Camera>();
    made.setOrthographicSize(kHalfHeight);
    return made;
  }

  template <class Layer>
  Layer& AddLayer(typename Layer::Definition definition) {
    // The batch stays open until the component has been added, since a local is destroyed only
    // after the returned expression has been evaluated. Object and layer are therefore created
    // within one batch.
    engine::World::CreationBatch batch(engine.world());
    return engine.world().createObject("Layer").addComponent<Layer>(std::move(definition));
  }
  // Tiles of one picture, each 10 units wide: a strip of NbRepeat of them per chunk.
  BackgrounLayer_Texture& AddTiles(int nbRepeat = 1, engine::Vector2 size = {10, 5}) {
    return AddLayer<BackgrounLayer_Texture>(
        {.Chunks = {.SharedMaterial = material, .ChunkPrefab = MakeBackgroundChunkTextureTemplate(nbRepeat)},
         .Size = size});
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrameSeconds);
  }
  // Takes effect on the layers only when the next frame runs.
  void moveCameraTo(float x) { camera.transform().setPosition({x, 0, -10}); }
};

// The left end of each chunk, in the order the layer keeps them, from left to right.
std::vector<float> ChunkStarts(const IBackgroundLayerChunk& layer) {
  std::vector<float> starts;
  for (const auto& chunk : layer.BackgroundChunks()) starts.push_back(chunk->transform().position().x);
  return starts;
}

void ExpectStarts(const IBackgroundLayerChunk& layer, const std::vector<float>& expected) {
  const std::vector<float> starts = ChunkStarts(layer);
  // A failed ASSERT leaves only this helper, not the test that called it; it is here to keep the
  // loop from reading past the shorter list.
  ASSERT_EQ(starts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-3) << "chunk " << i;
}

// --- The row of chunks over the screen ---

TEST(ChunkedLayers, the_first_chunk_starts_at_the_screens_left_edge_and_one_more_comes_each_frame) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  scene.runFrames(1);
  ExpectStarts(layer, {kLeftEdge});
  scene.runFrames(2);
  ExpectStarts(layer, {kLeftEdge, kLeftEdge + 10, kLeftEdge + 20});
}

TEST(ChunkedLayers, the_row_stops_growing_once_it_ends_three_units_past_the_right_edge) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  // Ten frames are more than the four chunks need, so the row had time to grow too long if nothing
  // stopped it.
  scene.runFrames(10);
  // -17.78 + 40 = 22.22 is the first end at or past 17.78 + 3.
  ExpectStarts(layer, {kLeftEdge, kLeftEdge + 10, kLeftEdge + 20, kLeftEdge + 30});
  EXPECT_GE(layer.BackgroundChunks().back()->GetMaxBoundX(), kRightEdge + IBackgroundLayerChunk::kMarginRight);
}

TEST(ChunkedLayers, a_chunk_past_the_left_edge_goes_to_the_pool_and_comes_back_at_the_right_end) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  scene.runFrames(10);
  const IBackgroundChunk* first = layer.BackgroundChunks().front().get();

  // The first chunk ends at -7.78: left behind once the left edge is at -2.78.
  scene.moveCameraTo(15);
  // One frame both pools the first chunk and lays it again. The row then ends at 32.22, still
  // short of the new goal of 35.78, but a second chunk would have to wait for the next frame.
  scene.runFrames(1);
  EXPECT_EQ(layer.PooledChunkCount(), 0u) << "taken out again at once for the right end";
  EXPECT_EQ(layer.BackgroundChunks().back().get(), first);
  ExpectStarts(layer, {kLeftEdge + 10, kLeftEdge + 20, kLeftEdge + 30, kLeftEdge + 40});
  EXPECT_TRUE(first->enabled());
}

TEST(ChunkedLayers, a_view_that_widens_past_the_rows_left_end_gets_a_chunk_before_the_first) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  scene.runFrames(10);
  // Drawn back to 12 units up and down, the view's left edge is at -21.33.
  scene.camera.setOrthographicSize(12);
  scene.runFrames(1);
  const std::vector<float> starts = ChunkStarts(layer);
  ASSERT_FALSE(starts.empty());
  // Only the two leftmost chunks are checked: the wider view also moves the goal on the right, to
  // 24.33, past the row's end at 22.22.
  EXPECT_NEAR(starts.front(), kLeftEdge - 10, 1e-3);
  EXPECT_NEAR(starts[1], kLeftEdge, 1e-3);
  EXPECT_LE(layer.BackgroundChunks().front()->GetMinBoundX(), -21.33f) << "no gap at the left edge";
}

TEST(ChunkedLayers, chunks_are_never_destroyed_the_pool_holds_those_left_behind) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  scene.runFrames(10);
  // Remembers the chunks by address, so that any chunk seen later can be told apart from a new
  // one.
  std::set<const IBackgroundChunk*> made;
  for (const auto& chunk : layer.BackgroundChunks()) made.insert(chunk.get());

  // A jump far ahead leaves every chunk behind at once; one a frame comes back.
  scene.moveCameraTo(500);
  // The view now starts at 482.22, so all four chunks are pooled and one is taken out again: one
  // in the row, three in the pool.
  scene.runFrames(1);
  EXPECT_EQ(layer.BackgroundChunks().size(), 1u);
  EXPECT_EQ(layer.PooledChunkCount(), 3u);
  scene.runFrames(10);
  EXPECT_EQ(layer.BackgroundChunks().size(), 4u);
  for (const auto& chunk : layer.BackgroundChunks()) EXPECT_TRUE(made.count(chunk.get())) << "a chunk made anew";
  EXPECT_EQ(layer.BackgroundChunks().size() + layer.PooledChunkCount(), made.size());
}

TEST(ChunkedLayers, its_parallax_moves_every_chunk_by_its_share_of_the_wolfs_movement) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  scene.runFrames(10);
  const std::vector<float> before = ChunkStarts(layer);
  const float y = layer.BackgroundChunks().front()->transform().position().y;
  layer.m_TranslateType = eTranslateType::RelToCameraXY;
  layer.m_TranslateCoef = {0.5f, 0.25f};
  // The shift is the movement times the coefficient on each axis: 4 * 0.5 = 2 across and 8 * 0.25
  // = 2 up. No frame runs afterwards, so the upkeep of the row cannot alter the positions
  // compared.
  layer.ApplyParallax(engine::Vector2{4, 8}, false);
  const std::vector<float> after = ChunkStarts(layer);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i] + 2, 1e-4);
  EXPECT_NEAR(layer.BackgroundChunks().front()->transform().position().y, y + 2, 1e-4);
}

TEST(ChunkedLayers, a_hidden_layer_hides_its_chunks_and_lays_no_new_one) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles();
  scene.runFrames(10);
  layer.bShowLayer(false);
  for (const auto& chunk : layer.BackgroundChunks()) {
    EXPECT_FALSE(static_cast<BackgroundChunk_Texture&>(*chunk).Renderer()->enabled());
  }
  // At 50 the view starts at 32.22, beyond the row's end at 22.22, where a visible layer would
  // recycle its chunks.
  scene.moveCameraTo(50);
  scene.runFrames(5);
  EXPECT_EQ(layer.BackgroundChunks().size(), 4u);

  layer.bShowLayer(true);
  for (const auto& chunk : layer.BackgroundChunks()) {
    EXPECT_TRUE(static_cast<BackgroundChunk_Texture&>(*chunk).Renderer()->enabled());
  }
}

// --- A strip of tiles ---

TEST(TileChunks, a_strip_lays_its_tiles_of_the_layers_size_side_by_side_each_showing_the_whole_picture) {
  LayerScene scene;
  BackgrounLayer_Texture& layer = scene.AddTiles(3, {4, 2});
  scene.runFrames(1);
  auto& chunk = static_cast<BackgroundChunk_Texture&>(*layer.BackgroundChunks().front());
  const engine::MeshRenderer& renderer = *chunk.Renderer();
  EXPECT_EQ(renderer.sharedMaterial(), scene.material);
  EXPECT_EQ(renderer.sortingLayerName(), "Background");
  // A missing mesh becomes an empty one, so the vertex count below fails the test instead of a
  // null pointer being read.
  const engine::Mesh& mesh = renderer.sharedMesh() ? *renderer.sharedMesh() : engine::Mesh{};
  ASSERT_EQ(mesh.vertexCount(), 12u);
  // Four vertices a tile, ordered top left, bottom left, top right, bottom right. The second tile
  // starts at vertex 4 and spans x from 4 to 8.
  const std::vector<engine::Vector3> tile2{{4, 2, 0}, {4, 0, 0}, {8, 2, 0}, {8, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(mesh.positions()[4 + i], tile2[i]) << "corner " << i;
  // Upright: the top corners read the picture's first row.
  const std::vector<engine::Vector2> uvs{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(mesh.uvs()[8 + i], uvs[i]) << "corner " << i;
  // Two triangles share the diagonal from bottom left to top right, both wound clockwise with y
  // up.
  EXPECT_EQ(std::vector<int>(mesh.triangles().begin(), mesh.triangles().begin() + 6),
            (std::vector<int>{0, 2, 1, 1, 2, 3}));
  for (const engine::Color& colour : mesh.colors()) EXPECT_EQ(colour, engine::Color::white());
  EXPECT_NEAR(chunk.GetMaxBoundX(), kLeftEdge + 12, 1e-4);
}

// --- A row of sprites ---

struct SpriteLayerScene : LayerScene {
  // A sprite 64 pixels wide at 32 to the unit: 2 units, its pivot on its left edge.
  static engine::Sprite Picture(engine::Rgba8 colour) {
    return {engine::Texture::filled(64, 32, colour), {0, 0, 64, 32}, {0, 0}, 32};
  }
  BackgroundLayer_Sprites& AddSprites(std::vector<engine::Sprite> sprites, float scale = 1) {
    return AddLayer<BackgroundLayer_Sprites>(
        {.Chunks = {.SharedMaterial = material, .ChunkPrefab = MakeBackgroundChunkSpriteTemplate()},
         .Sprites = std::move(sprites),
         .Scale = scale});
  }
  // Tells sprites apart by the address of their texture, listed in row order.
  static std::vector<const engine::Texture*> Shown(const BackgroundLayer_Sprites& layer) {
    std::vector<const engine::Texture*> shown;
    for (const auto& chunk : layer.BackgroundChunks()) {
      shown.push_back(static_cast<BackgroundChunk_Sprite&>(*chunk).Renderer()->sprite().texture().get());
    }
    return shown;
  }
};

TEST(SpriteChunks, with_one_sprite_the_row_repeats_it) {
  SpriteLayerScene scene;
  BackgroundLayer_Sprites& layer = scene.AddSprites({SpriteLayerScene::Picture({255, 0, 0, 255})});
  // Chunks 2 units wide need 20 frames to fill the row, so after 8 frames it is still growing and
  // holds exactly 8.
  scene.runFrames(8);
  const auto shown = SpriteLayerScene::Shown(layer);
  ASSERT_EQ(shown.size(), 8u);
  for (const engine::Texture* texture : shown) EXPECT_EQ(texture, shown.front());
}

TEST(SpriteChunks, with_two_sprites_consecutive_chunks_always_alternate) {
  SpriteLayerScene scene;
  BackgroundLayer_Sprites& layer =
      scene.AddSprites({SpriteLayerScene::Picture({255, 0, 0, 255}), SpriteLayerScene::Picture({0, 0, 255, 255})});
  scene.runFrames(20);
  const auto shown = SpriteLayerScene::Shown(layer);
  ASSERT_GE(shown.size(), 10u);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "chunk " << i;
}

TEST(SpriteChunks, a_sprite_at_the_layers_scale_ends_where_its_picture_ends_and_wears_the_layers_material) {
  SpriteLayerScene scene;
  BackgroundLayer_Sprites& layer = scene.AddSprites({SpriteLayerScene::Picture({255, 255, 255, 255})}, 1.5f);
  scene.runFrames(2);
  auto& first = static_cast<BackgroundChunk_Sprite&>(*layer.BackgroundChunks().front());
  EXPECT_EQ(first.transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1}));
  EXPECT_NEAR(first.GetMaxBoundX(), kLeftEdge + 3, 1e-4);
  // The next chunk starts at the scaled end, 2 * 1.5 = 3 units on; measured without the scale, it
  // would overlap the first by one unit.
  EXPECT_NEAR(layer.BackgroundChunks()[1]->transform().position().x, kLeftEdge + 3, 1e-4);
  EXPECT_EQ(first.GetSharedMaterial(), scene.material);
  EXPECT_TRUE(first.Renderer()->enabled());
}

}  // namespace
}  // namespace game
