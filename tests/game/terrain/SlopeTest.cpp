/*
 * Runs real slopes in small scenes and checks three things: how chunks take their keypoints, what
 * the position queries answer, and how territories follow one another. The chunk and query tests
 * use EvenZigzag, whose crests and troughs every 30 m make the expected numbers easy to work out.
 * The territory tests use the game's own generators and grow the slope by hand until its list of
 * primary colours gets longer. Each test builds its own engine with a fixed seed, so random levels
 * and colours repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/common/HSBColor.h"
#include "game/common/SceneNames.h"
#include "game/flow/Game.h"
#include "game/modes/GMInfiniteRun.h"
#include "game/modes/GMMenuRun.h"
#include "game/modes/GMTuto.h"
#include "game/terrain/KG_Menu.h"
#include "game/terrain/KG_Run.h"
#include "game/terrain/KG_Tuto.h"
#include "game/terrain/SlopeCurve.h"
#include "game/terrain/SlopeTestSupport.h"

namespace {

using engine::Vector2;
using game::HillChunk;
using game::Slope;
using game::SlopeKeypoint;
using game::TerrainTrigger;
using terrain_test::EvenZigzag;
using terrain_test::LoadSlopeScene;
using terrain_test::LoadSlopeSceneOfMode;
using terrain_test::MainSlopeDefinition;

// The background flag makes AddSlope attach FirstLook, which gives the slope its look on start, so
// a chunk already exists after the first frame without any game mode.
Slope::Definition BackgroundDefinition() {
  Slope::Definition definition = MainSlopeDefinition();
  definition.bBackground = true;
  return definition;
}

// The chunk comes back empty, as a child of the slope's object. The caller fills it with
// ReadKeypoints, which continues from where the slope's previous chunk ended.
HillChunk& NewBareChunk(engine::World& world, Slope& slope) {
  return *terrain_test::BareChunkTemplate()(world, slope.gameObject()).getComponent<HillChunk>();
}

// A chunk stores x relative to its own first keypoint, so a chunk that begins at keypoint 90 also
// lists 0, 30, 60 and so on. Index and height stay those of the slope.
std::vector<float> ChunkKeypointXs(const HillChunk& chunk) {
  std::vector<float> xs;
  for (int i = 0; i < chunk.NbKeypoints(); ++i) xs.push_back(chunk.getKeypoints()[i].position.x);
  return xs;
}

// Grows the slope until its territory changes (a random level may repeat the
// previous one; every territory gets its own colour), and returns how many
// keypoints it had just before.
std::size_t GrowUntilTerritoryChange(Slope& slope) {
  // The number of colours is the signal, not the level: a random draw can give level 4 twice
  // running, but each territory still adds one colour.
  const std::size_t territories = slope.PrimaryColorsPerLevel().size();
  std::size_t before = slope.Keypoints().size();
  while (slope.PrimaryColorsPerLevel().size() == territories) {
    // Taken again before each call, so that it leaves out everything the call that changes the
    // territory adds. The old territory's last keypoint is then at before - 1 and the first one of
    // the transition at before.
    before = slope.Keypoints().size();
    slope.generateKeypoints();
  }
  return before;
}

std::vector<TerrainTrigger*> TriggersOfKind(engine::Engine& engine, game::eTerrainTriggerKind kind) {
  std::vector<TerrainTrigger*> found;
  for (TerrainTrigger* trigger : engine.world().findComponents<TerrainTrigger>()) {
    if (trigger->Kind() == kind) found.push_back(trigger);
  }
  return found;
}

// --- Chunks read the keypoints that cover their stretch ---

TEST(ChunkReading, each_chunk_holds_its_origin_its_keypoints_and_the_first_one_after_it) {
  engine::Engine engine(3);
  Slope& slope = LoadSlopeScene<EvenZigzag>(engine, "Hills", BackgroundDefinition());

  ASSERT_EQ(slope.HillChunks().size(), 1u);
  const HillChunk& first = *slope.HillChunks().front();
  EXPECT_EQ(first.GetTransform().localPosition().x, 0);
  // The stretch ends at 100, between keypoints 90 and 120, so 120 is held as well: without it the
  // last 10 m would have no segment to follow.
  EXPECT_EQ(ChunkKeypointXs(first), (std::vector<float>{0, 30, 60, 90, 120}));
  EXPECT_EQ(first.OffsetFromFirstKeypoint(), 0);
  EXPECT_EQ(first.GetBoundMaxX(), 100);

  // The next chunk starts from keypoint 90, 10 m into its stretch.
  HillChunk& second = NewBareChunk(engine.world(), slope);
  // This stretch runs from 100 to 200. Its origin lies between keypoints 90 and 120, so it starts
  // from 90 with an offset of 10 and ends with keypoint 210, which is 120 in the chunk's own
  // coordinates.
  slope.ReadKeypoints(second, 100);
  EXPECT_EQ(ChunkKeypointXs(second), (std::vector<float>{0, 30, 60, 90, 120}));
  EXPECT_EQ(second.OffsetFromFirstKeypoint(), 10);
  EXPECT_EQ(second.getKeypoints()[0].index, slope.Keypoints()[3].index);
  EXPECT_EQ(second.getKeypoints()[0].position.y, slope.Keypoints()[3].position.y);

  // And the one after from keypoint 180, 20 m in.
  HillChunk& third = NewBareChunk(engine.world(), slope);
  slope.ReadKeypoints(third, 100);
  EXPECT_EQ(third.OffsetFromFirstKeypoint(), 20);
  EXPECT_EQ(third.getKeypoints()[0].index, slope.Keypoints()[6].index);
}

TEST(ChunkReading, a_chunk_shorter_than_the_keypoint_spacing_holds_two_keypoints_and_hands_its_origin_on) {
  engine::Engine engine(3);
  Slope& slope = LoadSlopeScene<EvenZigzag>(engine, "Hills", BackgroundDefinition());
  // The slope's own first chunk has left the cursor at keypoint 90, offset 10.
  HillChunk& shortChunk = NewBareChunk(engine.world(), slope);
  // The stretch from 100 to 105 lies inside one segment, so the chunk holds just its two ends, 90
  // and 120. The cursor must stay on keypoint 90, as the next stretch begins in the same segment,
  // at offset 105 - 90 = 15.
  slope.ReadKeypoints(shortChunk, 5);
  EXPECT_EQ(ChunkKeypointXs(shortChunk), (std::vector<float>{0, 30}));
  EXPECT_EQ(shortChunk.OffsetFromFirstKeypoint(), 10);
  HillChunk& next = NewBareChunk(engine.world(), slope);
  slope.ReadKeypoints(next, 5);
  EXPECT_EQ(next.getKeypoints()[0].index, shortChunk.getKeypoints()[0].index);
  EXPECT_EQ(next.OffsetFromFirstKeypoint(), 15);
}

TEST(ChunkReading, a_chunk_longer_than_its_keypoint_room_gets_more_room) {
  engine::Engine engine(3);
  Slope& slope = LoadSlopeScene<EvenZigzag>(engine, "Hills", BackgroundDefinition());
  HillChunk& longChunk = NewBareChunk(engine.world(), slope);
  slope.ReadKeypoints(longChunk, 3000);  // 102 keypoints: more than the 30 a chunk starts with
  EXPECT_EQ(longChunk.NbKeypoints(), 102);
  // The chunk starts 10 m past keypoint 90 and so ends 3010 m after it. The first keypoint beyond
  // that is at 101 * 30 = 3030.
  EXPECT_EQ(longChunk.getKeypoints()[101].position.x, 3030);
}

// --- Queries ---

TEST(SlopeQueries, the_wolves_query_moves_its_cursor_forward_and_grows_the_slope) {
  engine::Engine engine(3);
  Slope& slope = LoadSlopeScene<EvenZigzag>(engine, "Hills", BackgroundDefinition());
  int cursor = 0;
  // The starting values of -1 are ones the query cannot give here, so they show that both outputs
  // are written.
  float height = 0, baseHeight = -1, percent = -1;
  Vector2 direction;
  slope.GetSlopeHeightDirectionBaseHeight(45, cursor, height, direction, baseHeight, percent);
  // The cursor ends on the keypoint that closes the segment: 45 lies between keypoint 1 at x = 30
  // and keypoint 2 at x = 60.
  EXPECT_EQ(cursor, 2);
  EXPECT_NEAR(height, 5, 1e-4);  // halfway down from the crest at 30
  EXPECT_LT(direction.y, 0);
  EXPECT_FLOAT_EQ(percent, 0.5f);
  EXPECT_EQ(baseHeight, 0);

  slope.GetSlopeHeightDirectionBaseHeight(9000, cursor, height, direction, baseHeight, percent);
  // Keypoint 300 stands at exactly 300 * 30 = 9000, and an x that falls on a keypoint ends the
  // search there, so 301 keypoints are enough.
  EXPECT_EQ(cursor, 300);
  EXPECT_GE(slope.Keypoints().size(), 301u);
}

TEST(SlopeQueries, the_plain_query_does_not_grow_the_slope_and_leaves_its_outputs_beyond_it) {
  engine::Engine engine(3);
  Slope& slope = LoadSlopeScene<EvenZigzag>(engine, "Hills", BackgroundDefinition());
  const float end = slope.Keypoints().back().position.x;
  const std::size_t count = slope.Keypoints().size();
  int cursor = 0;
  // The height and direction start at values that no point of the zigzag has, so a write made
  // before the query returns false would be noticed.
  float height = -7;
  Vector2 direction{3, 3};
  EXPECT_FALSE(slope.GetSlopeHeightDirection(end + 1, cursor, height, direction));
  EXPECT_EQ(height, -7);
  EXPECT_EQ(direction, Vector2(3, 3));
  EXPECT_EQ(slope.Keypoints().size(), count);

  // The cursor is the one the failed query used. It must still find the segment from 0 to 30, so a
  // query beyond the end may not leave it stranded there.
  EXPECT_TRUE(slope.GetSlopeHeightDirection(15, cursor, height, direction));
  EXPECT_EQ(cursor, 1);
  EXPECT_NEAR(height, 5, 1e-4);
}

TEST(SlopeQueries, the_next_crest_is_the_first_keypoint_at_or_after_x_not_lower_than_the_next) {
  engine::Engine engine(3);
  Slope& slope = LoadSlopeScene<EvenZigzag>(engine, "Hills", BackgroundDefinition());
  EXPECT_EQ(slope.FindNextHillUp(0), engine::Vector3(30, 10, 0));
  EXPECT_EQ(slope.FindNextHillUp(30), engine::Vector3(30, 10, 0));
  // Keypoint 60 is the first after 31 but is a trough, lower than its successor, so the search
  // goes on to 90. From 5000 it stops at keypoint 167, x = 5010, because odd keypoints are crests.
  EXPECT_EQ(slope.FindNextHillUp(31), engine::Vector3(90, 10, 0));
  EXPECT_EQ(slope.FindNextHillUp(5000), engine::Vector3(5010, 10, 0));
}

// --- Territories ---

TEST(Territories, the_timed_run_changes_territory_1000_m_after_the_first_keypoint) {
  engine::Engine engine(11);
  Slope& slope = LoadSlopeScene<game::KG_Run>(engine, game::SceneNames::TimeRun);
  const float firstX = slope.Keypoints().front().position.x;
  EXPECT_EQ(slope.Level(), 1);
  EXPECT_EQ(slope.ChangeLevelAtX(), firstX + 1000);

  const std::size_t before = GrowUntilTerritoryChange(slope);
  EXPECT_EQ(slope.Level(), 2);
  const SlopeKeypoint& last = slope.Keypoints()[before - 1];
  EXPECT_GE(last.position.x, firstX + 1000);
  // The next change is measured from the old territory's last keypoint, not from the 1000 m mark,
  // which that keypoint may have overshot.
  EXPECT_EQ(slope.ChangeLevelAtX(), last.position.x + 1400);
  EXPECT_EQ(TriggersOfKind(engine, game::eTerrainTriggerKind::ChangeBounds).size(), 2u);
  EXPECT_EQ(TriggersOfKind(engine, game::eTerrainTriggerKind::ChangeLevel).size(), 1u);
}

TEST(Territories, the_flat_stretch_rises_to_7_falls_over_125_m_and_runs_flat_for_187_5_m) {
  engine::Engine engine(11);
  Slope& slope = LoadSlopeScene<game::KG_Run>(engine, game::SceneNames::TimeRun);
  const std::size_t before = GrowUntilTerritoryChange(slope);
  const auto& keypoints = slope.Keypoints();
  // These references point into the slope's vector, so no keypoint may be generated while they are
  // in use: growth can move the elements.
  const SlopeKeypoint& last = keypoints[before - 1];
  const SlopeKeypoint& top = keypoints[before];
  const SlopeKeypoint& territoryStart = keypoints[before + 1];
  const SlopeKeypoint& flatEnd = keypoints[before + 2];

  EXPECT_EQ(last.groundHeight, 0);
  EXPECT_FLOAT_EQ(top.position.x, last.position.x + 12.5f);
  EXPECT_FLOAT_EQ(top.position.y, 7);
  EXPECT_FLOAT_EQ(territoryStart.position.x, top.position.x + 125);
  EXPECT_FLOAT_EQ(territoryStart.position.y, 0);
  EXPECT_FLOAT_EQ(flatEnd.position.x, territoryStart.position.x + 187.5f);
  EXPECT_FLOAT_EQ(flatEnd.position.y, 0);
  // The new territory opens with a good cliff: a climb of one unit, a long drop to 0.
  EXPECT_FLOAT_EQ(keypoints[before + 3].position.y, 7);
  EXPECT_FLOAT_EQ(keypoints[before + 4].position.x, flatEnd.position.x + 50);

  // The new look starts where the hills fall back to 0.
  EXPECT_EQ(top.slopeParams, last.slopeParams);
  // The parameters are compared as pointers: keypoints of one territory share one object, and a
  // change of territory brings in another. The top still belongs to the old look although it is
  // part of the transition.
  EXPECT_NE(territoryStart.slopeParams, last.slopeParams);
  EXPECT_EQ(flatEnd.slopeParams, territoryStart.slopeParams);
  EXPECT_EQ(territoryStart.slopeParams->m_PrimaryColor, slope.GetPrimaryColor(2));

  const auto bounds = TriggersOfKind(engine, game::eTerrainTriggerKind::ChangeBounds);
  ASSERT_EQ(bounds.size(), 2u);
  // Triggers stand at height 0 whatever the height of their keypoint: the top is at 7. The two
  // bounds triggers are expected in the order of their x, around the territory trigger between
  // them.
  EXPECT_EQ(bounds[0]->transform().position(), engine::Vector3(top.position.x, 0, 0));
  EXPECT_EQ(bounds[1]->transform().position(), engine::Vector3(flatEnd.position.x, 0, 0));
  const auto territory = TriggersOfKind(engine, game::eTerrainTriggerKind::ChangeLevel);
  ASSERT_EQ(territory.size(), 1u);
  EXPECT_EQ(territory[0]->transform().position(), engine::Vector3(territoryStart.position.x, 0, 0));
  EXPECT_EQ(territory[0]->ChangeSlopeParams(), territoryStart.slopeParams);
}

TEST(Territories, after_level_10_the_timed_run_picks_levels_from_2_to_9) {
  engine::Engine engine(5);
  Slope& slope = LoadSlopeScene<game::KG_Run>(engine, game::SceneNames::TimeRun);
  // Levels 2 to 10 come in order, one for each change. Only after these nine changes does the
  // random choice begin.
  for (int expected = 2; expected <= 10; ++expected) {
    GrowUntilTerritoryChange(slope);
    EXPECT_EQ(slope.Level(), expected);
  }
  for (int change = 0; change < 20; ++change) {
    GrowUntilTerritoryChange(slope);
    EXPECT_GE(slope.Level(), 2);
    EXPECT_LE(slope.Level(), 9);
  }
  // The starting territory, nine changes in order and twenty random ones make 1 + 9 + 20 = 30
  // colours, so a repeated level still gets its own entry.
  EXPECT_EQ(slope.PrimaryColorsPerLevel().size(), 30u);
}

TEST(Territories, the_infinite_run_starts_on_a_random_level_from_2_to_9) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    engine::Engine engine(seed);
    Slope& slope = LoadSlopeSceneOfMode<game::KG_Run, game::GMInfiniteRun>(engine, game::SceneNames::InfiniteRun);
    EXPECT_GE(slope.Level(), 2);
    EXPECT_LE(slope.Level(), 9);
  }
}

TEST(Territories, the_menu_and_the_tutorial_keep_one_territory_and_place_no_trigger) {
  for (const char* scene : {game::SceneNames::Menu, game::SceneNames::Tutorial}) {
    engine::Engine engine(5);
    // Comparing with a std::string compares the text. Two plain character pointers would be
    // compared by address.
    Slope& slope = scene == std::string(game::SceneNames::Menu)
                       ? LoadSlopeSceneOfMode<game::KG_Menu, game::GMMenuRun>(engine, scene)
                       : LoadSlopeSceneOfMode<game::KG_Tuto, game::GMTuto>(engine, scene);
    while (slope.Keypoints().back().position.x < 5000) slope.generateKeypoints();
    // By x = 5000 the timed run would have changed territory, as its first change is due after
    // 1000 m. The look is still checked, since one territory needs its parameters too.
    EXPECT_EQ(slope.Level(), 1) << scene;
    EXPECT_TRUE(engine.world().findComponents<TerrainTrigger>().empty()) << scene;
    EXPECT_NE(slope.Keypoints().front().slopeParams, nullptr) << scene;
  }
}

TEST(Territories, a_new_territory_never_keeps_the_previous_palette_kind) {
  engine::Engine engine(9);
  Slope& slope = LoadSlopeScene<game::KG_Run>(engine, game::SceneNames::TimeRun);
  auto kind = slope.GetSlopeParams().m_ProceduralGenerationType;
  for (int change = 0; change < 12; ++change) {
    GrowUntilTerritoryChange(slope);
    EXPECT_NE(slope.GetSlopeParams().m_ProceduralGenerationType, kind);
    // Carried forward so that each territory is compared with its direct predecessor. An older
    // kind may come back.
    kind = slope.GetSlopeParams().m_ProceduralGenerationType;
  }
}

TEST(Territories, drawn_primary_colours_are_fully_saturated_and_bright_with_a_complementary_secondary) {
  engine::Engine engine(9);
  Slope& slope = LoadSlopeScene<game::KG_Run>(engine, game::SceneNames::TimeRun);
  const game::HSBColor primary = game::HSBColor::FromColor(slope.GetSlopeParams().m_PrimaryColor);
  const game::HSBColor secondary = game::HSBColor::FromColor(slope.GetSlopeParams().m_SecondaryColor);
  EXPECT_NEAR(primary.s, 1, 1e-5);
  EXPECT_NEAR(primary.b, 1, 1e-5);
  // Hues run from 0 to 1 in a circle and the complement is half a turn away. The remainder wraps
  // it: a primary hue of 0.7 expects a secondary of 0.2.
  EXPECT_NEAR(std::fmod(primary.h + 0.5f, 1.0f), secondary.h, 1e-3);
}

TEST(Territories, a_forced_colour_and_palette_kind_hold_for_every_territory) {
  engine::Engine engine(9);
  const engine::Color red{1, 0, 0, 1};
  // The scene is registered by hand because the forced look belongs to a Game component, which
  // LoadSlopeScene does not create.
  engine.scenes().registerScene(game::SceneNames::TimeRun, [red](engine::World& world) {
    engine::World::CreationBatch batch(world);
    game::Game::Definition forced;
    forced.ForcedPrimaryColor = red;
    forced.ProceduralGenerationType = game::EProceduralGenerationType::Bicolore;
    world.createObject("Game").addComponent<game::Game>(forced);
    terrain_test::AddSlope<game::KG_Run>(world, MainSlopeDefinition());
  });
  engine.scenes().loadSceneNow(game::SceneNames::TimeRun);
  engine.runFrame(terrain_test::kFrameSeconds);
  Slope& slope = *engine.world().findComponent<Slope>();
  for (int change = 0; change < 3; ++change) GrowUntilTerritoryChange(slope);

  // Covers four territories, the first and the three grown. The complement of red, half a turn
  // round the hues, is cyan: (0, 1, 1). The forced palette kind overrides the rule that
  // neighbouring territories differ.
  for (const engine::Color& colour : slope.PrimaryColorsPerLevel()) EXPECT_EQ(colour, red);
  const engine::Color secondary = slope.GetSlopeParams().m_SecondaryColor;
  EXPECT_NEAR(secondary.r, 0, 1e-5);
  EXPECT_NEAR(secondary.g, 1, 1e-5);
  EXPECT_NEAR(secondary.b, 1, 1e-5);
  EXPECT_EQ(slope.GetSlopeParams().m_ProceduralGenerationType, game::EProceduralGenerationType::Bicolore);
}

}  // namespace
