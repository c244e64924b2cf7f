#include "game/terrain/TerritoryPlan.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/common/GameUtils.h"
#include "game/common/HSBColor.h"
#include "game/flow/Game.h"
#include "game/flow/GameMode.h"
#include "game/terrain/HillLine.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/terrain/Slope.h"
#include "game/terrain/TerrainTrigger.h"

namespace game {
namespace {

constexpr int kNbPrimaryColorsReserved = 15;
// Territory triggers this close to the start would fire before the run begins.
constexpr float kMinTerritoryTriggerX = 300;
// Flat stretch between territories, in hill units: the run first climbs one
// unit, falls over ten to height 0 where the new territory starts, then runs
// flat for fifteen.
constexpr float kFlatRiseUnits = 1;
constexpr float kFlatDescentUnits = 10;
constexpr float kFlatRunUnits = 15;
// The turn of hue from one territory's colour to the next, either way.
constexpr float kMinHueStep = 0.15f;
constexpr float kMaxHueStep = 0.35f;
// Levels drawn once the territories are picked at random: 2 to 9.
constexpr int kRandomLevelMin = 2;
constexpr int kRandomLevelEnd = 10;

// The scene's mode decides how territories go; a scene without one changes
// territory in order.
bool UsesRandomTerritories(const engine::World& world) {
  const GameMode* mode = GameMode::InScene(world);
  return mode && mode->UsesRandomTerritories();
}
bool KeepsFirstTerritory(const engine::World& world) {
  const GameMode* mode = GameMode::InScene(world);
  return mode && mode->KeepsFirstTerritory();
}

// Yellows darken into olive and mustard on the hills: a hue there moves on
// to the fresh greens past it.
constexpr float kOliveHuesStart = 0.1f;
constexpr float kOliveHuesEnd = 0.2f;
float ClearOfOlive(float hue) {
  return hue >= kOliveHuesStart && hue < kOliveHuesEnd ? hue + (kOliveHuesEnd - kOliveHuesStart) : hue;
}

}  // namespace

TerritoryPlan::TerritoryPlan(Slope& slope, HillLine& line, SlopeParams look, Triggers triggers)
    : m_Slope(slope), m_Line(line), m_SlopeParams(std::move(look)), m_Triggers(triggers) {
  m_PrimaryColorsPerLevel.reserve(kNbPrimaryColorsReserved);
}

void TerritoryPlan::StartFirstTerritory() { ChangeLevelOnKeypoint(); }

void TerritoryPlan::BeforeGrowth() {
  if (m_Line.Keypoints().back().position.x >= m_ChangeLevelAtX) ChangeLevelOnKeypoint();
}

void TerritoryPlan::ChangeLevelOnKeypoint() {
  const engine::World& world = m_Slope.world();
  const int previousLevel = m_Level;
  m_Level = previousLevel + 1;
  if (m_bPickRandomLevel || UsesRandomTerritories(world) || m_Level > kNbOrderedLevels) {
    m_bPickRandomLevel = true;
    m_Level = m_Slope.engine().random().range(kRandomLevelMin, kRandomLevelEnd);
  }
  if (KeypointGenerator* generator = m_Line.Generator()) generator->SetLevel(m_Level);

  SlopeKeypoint& last = m_Line.Keypoints().back();
  if (previousLevel == 0) {
    // The menu and the tutorial keep their first territory for good.
    if (!KeepsFirstTerritory(world)) m_ChangeLevelAtX = last.position.x + kFirstTerritoryLength;
    m_Slope.ChangeLevelInternal(last, false);
    return;
  }
  const float lastX = last.position.x;
  InsertFlatStretch();
  m_ChangeLevelAtX = lastX + kTerritoryLength;
}

void TerritoryPlan::InsertFlatStretch() {
  // Only a growing slope changes territory, so its generator is there.
  KeypointGenerator& generator = *m_Line.Generator();
  KeypointList& keypoints = m_Line.Keypoints();
  const engine::Vector2 unit = generator.KeypointUnitDistMultiplied();
  keypoints.back().groundHeight = 0;

  SlopeKeypoint top = SlopeKeypoint::NextFrom(keypoints.back());
  top.position.x += kFlatRiseUnits * unit.x;
  top.position.y = unit.y;
  generator.AddKeypoint(keypoints, top);
  PlaceTrigger(m_Triggers.ChangeBounds, top.position.x, nullptr);

  SlopeKeypoint territoryStart = SlopeKeypoint::NextFrom(top);
  territoryStart.position.x += kFlatDescentUnits * unit.x;
  territoryStart.position.y -= unit.y;
  m_Slope.ChangeLevelInternal(territoryStart, true);
  generator.AddKeypoint(keypoints, territoryStart);

  SlopeKeypoint flatEnd = SlopeKeypoint::NextFrom(territoryStart);
  flatEnd.position.x += kFlatRunUnits * unit.x;
  generator.AddKeypoint(keypoints, flatEnd);
  PlaceTrigger(m_Triggers.ChangeBounds, flatEnd.position.x, nullptr);

  generator.ResetRandomVariationsUp();
  generator.ResetRandomVariationsDown();
}

void TerritoryPlan::NewLook(SlopeKeypoint& keypoint, bool bSpawnTrigger) {
  if (!m_Slope.IsMain()) {
    keypoint.slopeParams = std::make_shared<const SlopeParams>(m_SlopeParams);
    return;
  }
  const engine::Color primary = DrawPrimaryColor();
  m_SlopeParams.m_PrimaryColor = primary;
  m_PrimaryColorsPerLevel.push_back(primary);
  m_SlopeParams.m_SecondaryColor = GameUtils::getSecondaryColor(primary);
  m_SlopeParams.m_ProceduralGenerationType = DrawProceduralGenerationType();
  keypoint.slopeParams = std::make_shared<const SlopeParams>(m_SlopeParams);
  if (bSpawnTrigger && keypoint.position.x > kMinTerritoryTriggerX) {
    PlaceTrigger(m_Triggers.ChangeLevel, keypoint.position.x, keypoint.slopeParams);
  }
}

engine::Color TerritoryPlan::DrawPrimaryColor() {
  const float drawn = m_Slope.engine().random().range(0.0f, 1.0f);
  const Game* game = Game::Instance(m_Slope.world());
  if (game && game->ForcedPrimaryColor() != engine::Color::black()) return game->ForcedPrimaryColor();
  if (m_PrimaryColorsPerLevel.empty()) return HSBColor(ClearOfOlive(drawn), 1, 1, 1).ToColor();
  // A turn of hue from the territory before, either way, that keeps away
  // from its hue and from its complement: the sky takes one or the other, so
  // no two territories in a row look alike.
  const float previous = HSBColor::FromColor(m_PrimaryColorsPerLevel.back()).h;
  const float side = drawn < 0.5f ? 1.0f : -1.0f;
  const float step = kMinHueStep + (kMaxHueStep - kMinHueStep) * std::fmod(2 * drawn, 1.0f);
  return HSBColor(ClearOfOlive(std::fmod(previous + side * step + 1, 1.0f)), 1, 1, 1).ToColor();
}

EProceduralGenerationType TerritoryPlan::DrawProceduralGenerationType() {
  const Game* game = Game::Instance(m_Slope.world());
  if (game && game->ProceduralGenerationType() != EProceduralGenerationType::None) {
    return game->ProceduralGenerationType();
  }
  // A new territory never keeps the previous one's palette kind.
  const EProceduralGenerationType current = m_SlopeParams.m_ProceduralGenerationType;
  EProceduralGenerationType drawn = current;
  while (drawn == current) {
    drawn = static_cast<EProceduralGenerationType>(
        m_Slope.engine().random().range(0, static_cast<int>(EProceduralGenerationType::COUNT)));
  }
  return drawn;
}

void TerritoryPlan::PlaceTrigger(const ObjectTemplate& prefab, float x, std::shared_ptr<const SlopeParams> params) {
  if (!prefab) {
    engine::Log::error("The main slope has no template for the trigger it places at x = " + std::to_string(x));
    return;
  }
  engine::World& world = m_Slope.world();
  engine::World::CreationBatch batch(world);
  engine::GameObject& trigger = prefab(world);
  trigger.transform().setPosition({x, 0, 0});
  if (params) {
    if (auto* marker = trigger.getComponent<TerrainTrigger>()) marker->ChangeSlopeParams(std::move(params));
  }
}

engine::Color TerritoryPlan::GetPrimaryColor(int level) const {
  const std::size_t index = static_cast<std::size_t>(level - 1);
  if (level < 1 || index >= m_PrimaryColorsPerLevel.size()) return engine::Color::white();
  return m_PrimaryColorsPerLevel[index];
}

}  // namespace game
