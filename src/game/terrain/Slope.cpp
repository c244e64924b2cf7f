#include "game/terrain/Slope.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "game/flow/Game.h"
#include "game/common/GameUtils.h"
#include "game/common/HSBColor.h"
#include "game/flow/GameMode.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/spawning/SpawnManager.h"
#include "game/terrain/HillChunk.h"
#include "game/terrain/HillLook.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/view/ScreenBounds.h"
#include "game/terrain/SlopeCurve.h"

namespace game {
namespace {

constexpr int kNbBlankChunkKeypoints = 50;
constexpr int kNbPrimaryColorsReserved = 15;
// Territory triggers this close to the start would fire before the run begins.
constexpr float kMinTerritoryTriggerX = 300;
// Flat stretch between territories, in hill units: the run first climbs one
// unit, falls over ten to height 0 where the new territory starts, then runs
// flat for fifteen.
constexpr float kFlatRiseUnits = 1;
constexpr float kFlatDescentUnits = 10;
constexpr float kFlatRunUnits = 15;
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

}  // namespace

Slope::Slope(Definition definition)
    : m_ScaleAIWolf(definition.ScaleAIWolf),
      m_HillChunkPrefab(std::move(definition.HillChunkPrefab)),
      m_ChangeLevelTriggerPrefab(std::move(definition.ChangeLevelTriggerPrefab)),
      m_ChangeBoundsTriggerPrefab(std::move(definition.ChangeBoundsTriggerPrefab)),
      m_bBackground(definition.bBackground),
      m_bShadeAboveFlat(definition.bShadeAboveFlat),
      m_ShadeAboveHeight(definition.ShadeAboveHeight),
      m_SlopeParams(std::move(definition.Params)),
      m_NbSlicePerMeter(definition.NbSlicePerMeter),
      m_DistanceChunk(definition.DistanceChunk) {
  m_PrimaryColorsPerLevel.reserve(kNbPrimaryColorsReserved);
}

// --- Start, frame, show and hide ---

void Slope::onStart() {
  m_KeypointGenerator = getComponent<KeypointGenerator>();
  const float screenLeft = CurrentScreenBoundsX(world()).x;
  if (IsMain()) {
    s_InstanceMainSlope = this;
    // The first keypoint lies just left of the screen; the first territory
    // gives it its look.
    RestartKeypoints(screenLeft - 1, nullptr);
    ChangeLevelOnKeypoint();
    // --- Runner: the player's wolf waits for ground to stand on ---
    if (ShuttlePlayerController* player = ShuttlePlayerController::Instance()) player->OnMainSlopeReady(*this);
    // --- end of runner ---
  } else {
    RestartKeypoints(screenLeft, std::make_shared<const SlopeParams>(m_SlopeParams));
  }
}

void Slope::onDestroy() {
  if (s_InstanceMainSlope == this) s_InstanceMainSlope = nullptr;
}

void Slope::onUpdate() {
  IBackgroundLayer::onUpdate();
  if (!bShowLayer()) return;
  const engine::Vector2 screen = CurrentScreenBoundsX(world());
  const float slopeX = transform().localPosition().x;
  while (!m_HillChunks.empty() && m_HillChunks.front()->GetBoundMaxX() + slopeX < screen.x) {
    MoveChunkToPool(*m_HillChunks.front());
  }
  while (m_HillChunks.empty() || m_HillChunks.back()->GetBoundMaxX() + slopeX < screen.y + kChunkMarginRight) {
    if (!AddChunk()) break;
  }
  m_bReady = true;
}

void Slope::SetShowLayer(bool bShow) {
  MoveAllChunksToPool();
  if (bShow) {
    const float screenLeft = CurrentScreenBoundsX(world()).x;
    RestartKeypoints(screenLeft - transform().position().x, std::make_shared<const SlopeParams>(m_SlopeParams));
  }
}

void Slope::translate(float translateX, float translateY) {
  transform().translate({translateX, translateY, 0});
  // --- Runner: the wolves on scrolling hills scroll with them ---
  for (const engine::Ref<ShuttlePawn>& pawn : m_PawnOnSlope) {
    if (pawn) pawn->GetTransformParent().translate({translateX, translateY, 0});
  }
  // --- end of runner ---
}

void Slope::RestartKeypoints(float firstX, std::shared_ptr<const SlopeParams> params) {
  m_Keypoints.clear();
  const SlopeKeypoint first({firstX, 0}, 0, std::move(params));
  if (m_KeypointGenerator) {
    m_KeypointGenerator->AddKeypoint(m_Keypoints, first);
  } else {
    m_Keypoints.push_back(first);
  }
  // The chunks read on from the new first keypoint.
  m_IndexKeypoints = 1;
  m_OffsetFromLastKeypoint = 0;
  m_NextChunkX = firstX;
}

// --- Chunks ---

std::vector<HillChunk*> Slope::HillChunks() const {
  std::vector<HillChunk*> chunks;
  for (const engine::Ref<HillChunk>& chunk : m_HillChunks) chunks.push_back(chunk.get());
  return chunks;
}

bool Slope::AddChunk() {
  HillChunk* chunk = TakeChunk();
  if (!chunk) return false;
  chunk->SlopeOwner(this);
  chunk->GetTransform().setLocalPosition({m_NextChunkX, 0, 0});
  if (!m_HillChunks.empty()) m_HillChunks.back()->NextHillChunk(chunk);
  chunk->SetDistanceChunk(static_cast<float>(m_DistanceChunk));
  ReadKeypoints(*chunk, static_cast<float>(m_DistanceChunk));
  chunk->CreateRender();
  m_HillChunks.push_back(chunk);
  m_NextChunkX = chunk->GetBoundMaxX();
  return true;
}

HillChunk* Slope::TakeChunk() {
  HillChunk* chunk = nullptr;
  // A pooled chunk destroyed while it waited is passed over.
  while (!chunk && !m_PoolHillChunks.empty()) {
    chunk = m_PoolHillChunks.back().get();
    m_PoolHillChunks.pop_back();
  }
  if (!chunk && m_HillChunkPrefab) {
    engine::GameObject& created = m_HillChunkPrefab(world(), gameObject());
    created.transform().setLocalRotation(0);
    chunk = created.getComponent<HillChunk>();
  }
  if (!chunk) {
    engine::Log::error("A slope has no hill chunk template to draw its hills with");
    return nullptr;
  }
  chunk->OnMoveFromPool();
  return chunk;
}

void Slope::MoveChunkToPool(HillChunk& chunk) {
  chunk.OnMoveToPool();
  std::erase(m_HillChunks, engine::Ref<HillChunk>(&chunk));
  m_PoolHillChunks.push_back(&chunk);
}

void Slope::MoveAllChunksToPool() {
  while (!m_HillChunks.empty()) MoveChunkToPool(*m_HillChunks.front());
}

void Slope::ReadKeypoints(HillChunk& chunk, float distance) {
  const float offset = m_OffsetFromLastKeypoint;
  chunk.DistanceKeypoints(distance);
  chunk.OffsetFromFirstKeypoint(offset);
  int next = m_IndexKeypoints;
  if (!ensureKeypoint(next)) return;

  std::vector<SlopeKeypoint>& chunkKeypoints = chunk.getKeypoints();
  if (chunkKeypoints.empty()) chunk.AddKeypoints(kNbBlankChunkKeypoints);
  const SlopeKeypoint origin = m_Keypoints[next - 1];
  chunkKeypoints[0].Set(origin).position.x = 0;

  // Every keypoint inside the stretch, then the first one past its end.
  std::size_t count = 1;
  while (ensureKeypoint(next)) {
    if (count >= chunkKeypoints.size()) chunk.AddKeypoints(kNbBlankChunkKeypoints);
    SlopeKeypoint& copied = chunkKeypoints[count++].Set(m_Keypoints[next++]);
    copied.position.x -= origin.position.x;
    if (copied.position.x > offset + distance) break;
  }
  if (count < 2) return;
  // The next chunk starts from the last keypoint inside this one.
  m_OffsetFromLastKeypoint = offset + distance - chunkKeypoints[count - 2].position.x;
  m_IndexKeypoints = next - 1;
  chunk.NbKeypoints(static_cast<int>(count));
}

// --- Growth and territories ---

bool Slope::ensureKeypoint(std::size_t index) {
  while (index >= m_Keypoints.size()) {
    const std::size_t before = m_Keypoints.size();
    if (before > 0) generateKeypoints();
    if (m_Keypoints.size() == before) {
      engine::Log::error("A slope cannot grow: it has no keypoint generator");
      return false;
    }
  }
  return true;
}

void Slope::generateKeypoints() {
  if (!m_KeypointGenerator) return;
  if (IsMain() && m_Keypoints.back().position.x >= m_ChangeLevelAtX) ChangeLevelOnKeypoint();
  m_KeypointGenerator->GenerateKeypoint(m_Keypoints);
}

void Slope::ChangeLevelOnKeypoint() {
  const int previousLevel = m_Level;
  m_Level = previousLevel + 1;
  if (m_bPickRandomLevel || UsesRandomTerritories(world()) || m_Level > kNbOrderedLevels) {
    m_bPickRandomLevel = true;
    m_Level = engine().random().range(kRandomLevelMin, kRandomLevelEnd);
  }
  if (m_KeypointGenerator) m_KeypointGenerator->SetLevel(m_Level);

  SlopeKeypoint& last = m_Keypoints.back();
  if (previousLevel == 0) {
    // The menu and the tutorial keep their first territory for good.
    if (!KeepsFirstTerritory(world())) m_ChangeLevelAtX = last.position.x + kFirstTerritoryLength;
    ChangeLevelInternal(last, false);
    return;
  }
  const float lastX = last.position.x;
  InsertFlatStretch();
  m_ChangeLevelAtX = lastX + kTerritoryLength;
}

void Slope::InsertFlatStretch() {
  // Only a growing slope changes territory, so its generator is there.
  const engine::Vector2 unit = m_KeypointGenerator->KeypointUnitDistMultiplied();
  m_Keypoints.back().groundHeight = 0;

  SlopeKeypoint top = SlopeKeypoint::NextFrom(m_Keypoints.back());
  top.position.x += kFlatRiseUnits * unit.x;
  top.position.y = unit.y;
  m_KeypointGenerator->AddKeypoint(m_Keypoints, top);
  PlaceTrigger(m_ChangeBoundsTriggerPrefab, top.position.x, nullptr);

  SlopeKeypoint territoryStart = SlopeKeypoint::NextFrom(top);
  territoryStart.position.x += kFlatDescentUnits * unit.x;
  territoryStart.position.y -= unit.y;
  ChangeLevelInternal(territoryStart, true);
  m_KeypointGenerator->AddKeypoint(m_Keypoints, territoryStart);

  SlopeKeypoint flatEnd = SlopeKeypoint::NextFrom(territoryStart);
  flatEnd.position.x += kFlatRunUnits * unit.x;
  m_KeypointGenerator->AddKeypoint(m_Keypoints, flatEnd);
  PlaceTrigger(m_ChangeBoundsTriggerPrefab, flatEnd.position.x, nullptr);

  m_KeypointGenerator->ResetRandomVariationsUp();
  m_KeypointGenerator->ResetRandomVariationsDown();
}

void Slope::ChangeLevelInternal(SlopeKeypoint& keypoint, bool bSpawnTrigger) {
  if (!IsMain()) {
    keypoint.slopeParams = std::make_shared<const SlopeParams>(m_SlopeParams);
    TintPawns();           // runner
    ResetSpawnManagers();  // spawning
    return;
  }
  const engine::Color primary = DrawPrimaryColor();
  m_SlopeParams.m_PrimaryColor = primary;
  m_PrimaryColorsPerLevel.push_back(primary);
  m_SlopeParams.m_SecondaryColor = GameUtils::getSecondaryColor(primary);
  m_SlopeParams.m_ProceduralGenerationType = DrawProceduralGenerationType();
  TintTerritoryMaterials();
  keypoint.slopeParams = std::make_shared<const SlopeParams>(m_SlopeParams);
  if (bSpawnTrigger && keypoint.position.x > kMinTerritoryTriggerX) {
    PlaceTrigger(m_ChangeLevelTriggerPrefab, keypoint.position.x, keypoint.slopeParams);
  }
  TintPawns();           // runner
  ResetSpawnManagers();  // spawning
}

// --- Runner: the wolves on this slope ---

void Slope::AddPawn(ShuttlePawn& pawn) {
  m_PawnOnSlope.push_back(&pawn);
  if (const auto& body = m_SlopeParams.m_SharedMaterial) pawn.UpdatePawnsOnSlopeChange(body->color());
}

void Slope::RemovePawn(ShuttlePawn& pawn) { std::erase(m_PawnOnSlope, engine::Ref<ShuttlePawn>(&pawn)); }

void Slope::TintPawns() {
  const auto& body = m_SlopeParams.m_SharedMaterial;
  if (!body) return;
  for (const engine::Ref<ShuttlePawn>& pawn : m_PawnOnSlope) {
    if (pawn) pawn->UpdatePawnsOnSlopeChange(body->color());
  }
}

// --- end of runner ---

// --- Spawning ---

void Slope::ResetSpawnManagers() {
  if (!m_SpawnManagers.empty() || m_Keypoints.empty()) return;
  std::vector<SpawnManager*> managers;
  gameObject().collectComponentsInChildren(managers);
  for (SpawnManager* manager : managers) {
    m_SpawnManagers.emplace_back(manager);
    manager->Reset(m_Keypoints.front());
  }
}

// --- end of spawning ---

void Slope::TintTerritoryMaterials() {
  // Each territory draws with its own copies of the scene's materials, so the
  // hills already built keep their colours while the new ones take theirs.
  const engine::Color primary = m_SlopeParams.m_PrimaryColor;
  if (const auto& body = m_SlopeParams.m_SharedMaterial) {
    m_SlopeParams.m_SharedMaterial = std::make_shared<engine::Material>(*body);
    m_SlopeParams.m_SharedMaterial->setColor(HillBodyColor(primary));
  }
  if (const auto& shade = m_SlopeParams.m_SharedMaterialShadeAbove) {
    m_SlopeParams.m_SharedMaterialShadeAbove = std::make_shared<engine::Material>(*shade);
    m_SlopeParams.m_SharedMaterialShadeAbove->setColor({primary.r, primary.g, primary.b, shade->color().a});
  }
}

engine::Color Slope::DrawPrimaryColor() {
  const HSBColor drawn(engine().random().range(0.0f, 1.0f), 1, 1, 1);
  const Game* game = Game::Instance();
  if (game && game->ForcedPrimaryColor() != engine::Color::black()) return game->ForcedPrimaryColor();
  return drawn.ToColor();
}

EProceduralGenerationType Slope::DrawProceduralGenerationType() {
  const Game* game = Game::Instance();
  if (game && game->ProceduralGenerationType() != EProceduralGenerationType::None) {
    return game->ProceduralGenerationType();
  }
  // A new territory never keeps the previous one's palette kind.
  const EProceduralGenerationType current = m_SlopeParams.m_ProceduralGenerationType;
  EProceduralGenerationType drawn = current;
  while (drawn == current) {
    drawn = static_cast<EProceduralGenerationType>(
        engine().random().range(0, static_cast<int>(EProceduralGenerationType::COUNT)));
  }
  return drawn;
}

void Slope::PlaceTrigger(const ObjectTemplate& prefab, float x, std::shared_ptr<const SlopeParams> params) {
  if (!prefab) {
    engine::Log::error("The main slope has no template for the trigger it places at x = " + std::to_string(x));
    return;
  }
  engine::World::CreationBatch batch(world());
  engine::GameObject& trigger = prefab(world());
  trigger.transform().setPosition({x, 0, 0});
  if (params) {
    if (auto* marker = trigger.getComponent<TerrainTrigger>()) marker->ChangeSlopeParams(std::move(params));
  }
}

// --- Queries ---

bool Slope::GetSlopeHeightDirection(float x, int& keypointIndexMin, float& height,
                                    engine::Vector2& direction) const {
  std::size_t i = static_cast<std::size_t>(std::max(keypointIndexMin, 1));
  while (i < m_Keypoints.size() && x > m_Keypoints[i].position.x) ++i;
  if (i >= m_Keypoints.size()) return false;
  keypointIndexMin = static_cast<int>(i);
  game::GetSlopeHeightDirection(m_Keypoints[i - 1], m_Keypoints[i], x, height, direction);
  return true;
}

void Slope::GetSlopeHeightDirectionBaseHeight(float x, int& keypointIndexMin, float& height,
                                              engine::Vector2& direction, float& baseHeight, float& percentSlope) {
  // A cursor at 0 would read the pair before the first keypoint.
  std::size_t i = static_cast<std::size_t>(std::max(keypointIndexMin, 1));
  for (;; ++i) {
    if (!ensureKeypoint(i)) return;
    if (x <= m_Keypoints[i].position.x) break;
  }
  keypointIndexMin = static_cast<int>(i);
  game::GetSlopeHeightDirection(m_Keypoints[i - 1], m_Keypoints[i], x, height, direction);
  baseHeight = GetSlopeBaseHeight(m_Keypoints[i - 1], m_Keypoints[i], x, percentSlope);
}

engine::Vector3 Slope::FindNextHillUp(float x) {
  for (std::size_t i = 1; ensureKeypoint(i); ++i) {
    const SlopeKeypoint& candidate = m_Keypoints[i - 1];
    if (candidate.position.x >= x && candidate.position.y >= m_Keypoints[i].position.y) {
      return {candidate.position, 0};
    }
  }
  return m_Keypoints.empty() ? engine::Vector3{} : engine::Vector3{m_Keypoints.back().position, 0};
}

engine::Color Slope::GetPrimaryColor(int level) const {
  const std::size_t index = static_cast<std::size_t>(level - 1);
  if (level < 1 || index >= m_PrimaryColorsPerLevel.size()) return engine::Color::white();
  return m_PrimaryColorsPerLevel[index];
}

}  // namespace game
