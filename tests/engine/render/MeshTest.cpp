/*
 * Checks that a mesh reuses its vertex storage, keeps its bounds by clear rules and rejects
 * attributes of the wrong length, and that a material stores floats by name. The mesh tests fill a
 * mesh through its setters and read back the data, bounds or usability. Storage reuse is judged by
 * comparing raw data pointers before and after a rewrite.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace {

using namespace engine;

// Four corners of a strip one unit wide, ordered top then bottom, left then right.
std::vector<Vector3> slice(float x, float top, float bottom) { return {{x, top}, {x, bottom}, {x + 1, top}, {x + 1, bottom}}; }

TEST(Meshes, a_mesh_rewritten_with_as_many_vertices_keeps_its_storage) {
  Mesh mesh;
  const std::vector<int> triangles = {2, 1, 0, 2, 3, 1};
  mesh.setPositions(slice(0, 1, -1));
  mesh.setColors(std::vector<Color>(4, Color::white()));
  mesh.setTriangles(triangles);
  const Vector3* positions = mesh.positions().data();
  const Color* colours = mesh.colors().data();
  const int* indices = mesh.triangles().data();

  // Clearing must drop the count but not the capacity, or the pointers compared below could
  // change.
  mesh.clear();
  EXPECT_EQ(mesh.vertexCount(), 0u);
  mesh.setPositions(slice(5, 3, 0));
  mesh.setColors(std::vector<Color>(4, Color::black()));
  mesh.setTriangles(triangles);
  EXPECT_EQ(mesh.positions().data(), positions);
  EXPECT_EQ(mesh.colors().data(), colours);
  EXPECT_EQ(mesh.triangles().data(), indices);
  EXPECT_EQ(mesh.positions()[3], (Vector3{6, 0}));
}

TEST(Meshes, setting_positions_recomputes_the_bounds_and_writing_in_place_waits_for_a_request) {
  Mesh mesh;
  mesh.setPositions(slice(2, 5, -3));
  EXPECT_EQ(mesh.bounds(), (Rect{2, -3, 1, 8}));
  mesh.mutablePositions()[0] = {-4, 9};
  // Writing through the mutable view leaves the bounds stale until they are asked for.
  EXPECT_EQ(mesh.bounds(), (Rect{2, -3, 1, 8}));
  mesh.recalculateBounds();
  // Vertex 0 went from (2, 5) to (-4, 9); the others still span x 2 to 3 and y down to -3, giving
  // width 7 and height 12.
  EXPECT_EQ(mesh.bounds(), (Rect{-4, -3, 7, 12}));
  mesh.clear();
  EXPECT_EQ(mesh.bounds(), (Rect{}));
}

TEST(Meshes, a_vertex_count_set_ahead_gives_white_colours_and_zero_coordinates) {
  Mesh mesh;
  mesh.setVertexCount(3);
  EXPECT_EQ(mesh.colors()[2], Color::white());
  EXPECT_EQ(mesh.uvs()[1], (Vector2{}));
  EXPECT_EQ(mesh.uv2s().size(), 3u);
  EXPECT_TRUE(mesh.colorsUsable());
}

TEST(Meshes, attributes_that_do_not_match_the_vertex_count_are_not_used_and_warned_once) {
  int warnings = 0;
  Log::setListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  Mesh mesh;
  mesh.setPositions(slice(0, 1, 0));
  EXPECT_FALSE(mesh.uvsUsable()) << "none given: defaults, silently";
  EXPECT_EQ(warnings, 0);
  // Three colours for four vertices is a mismatch, unlike the absent coordinates above, and asking
  // twice must not warn twice.
  mesh.setColors(std::vector<Color>(3, Color::white()));
  EXPECT_FALSE(mesh.colorsUsable());
  EXPECT_FALSE(mesh.colorsUsable());
  EXPECT_EQ(warnings, 1);
  // The listener refers to the local counter, so it must go before the counter does.
  Log::setListener({});
}

TEST(Materials, named_floats_read_back_what_was_set_and_a_fallback_otherwise) {
  Material material;
  EXPECT_FLOAT_EQ(material.getFloat("_GradientStrength"), 0.0f);
  EXPECT_FLOAT_EQ(material.getFloat("_Speed", 3.0f), 3.0f);
  material.setFloat("_GradientStrength", 0.5f);
  material.setFloat("_GradientStrength", 0.75f);
  EXPECT_TRUE(material.hasFloat("_GradientStrength"));
  EXPECT_FALSE(material.hasFloat("_Speed"));
  EXPECT_FLOAT_EQ(material.getFloat("_GradientStrength"), 0.75f);
}

}  // namespace
