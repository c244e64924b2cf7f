#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/view/IBackgroundLayer.h"
#include "game/terrain/SlopeKeypoint.h"
#include "game/terrain/SlopeParams.h"
#include "game/terrain/TerrainTrigger.h"

namespace game {

class HillChunk;
class KeypointGenerator;
class ShuttlePawn;
class SpawnManager;

// Builds a hill chunk object under the slope and returns it; the root carries
// the HillChunk.
using HillChunkTemplate = std::function<engine::GameObject&(engine::World&, engine::GameObject& slope)>;

// A line of hills seen from the side, held as keypoints in increasing x with
// half cosine waves between them. The slope grows its keypoints through its
// generator whenever someone needs terrain further ahead, draws them as
// fixed-length chunks that cover the screen, and answers height and direction
// queries. The main slope (the player's) also decides where each territory
// begins, inserts the flat stretch between territories and colours each one;
// background slopes only draw hills for the computer-driven wolves.
class Slope : public IBackgroundLayer {
 public:
  struct Definition {
    bool bBackground = false;
    float ScaleAIWolf = 1;                  // scale of the wolves running on this slope
    bool bShadeAboveFlat = true;            // the shade above is one rectangle per chunk
    float ShadeAboveHeight = 10;
    SlopeParams Params;                     // the scene's materials and sprite
    float NbSlicePerMeter = 1.25f;          // width of one mesh slice, in metres
    int DistanceChunk = 100;                // length of a chunk, in metres
    HillChunkTemplate HillChunkPrefab;
    ObjectTemplate ChangeLevelTriggerPrefab;   // main slope: the start of a territory
    ObjectTemplate ChangeBoundsTriggerPrefab;  // main slope: both ends of the flat stretch
  };

  // The first territory's length, then the distance from one territory's
  // start to the next one's (the flat stretch between them included).
  static constexpr float kFirstTerritoryLength = 1000;
  static constexpr float kTerritoryLength = 1400;
  // Levels past this one are drawn at random from 2 to 9.
  static constexpr int kNbOrderedLevels = 10;
  // Chunks reach at least this far right of the screen.
  static constexpr float kChunkMarginRight = 15;

  explicit Slope(Definition definition);

  // The scene's main slope, or nullptr before it starts.
  static Slope* InstanceMainSlope() { return s_InstanceMainSlope; }
  bool IsMain() const { return !m_bBackground; }

  // Queries, x in the slope's own frame. The cursor belongs to the caller
  // (start it at 0): it only moves forward, so each query scans only the
  // keypoints passed since the previous one. Queries ahead of the first
  // keypoint only.
  // Without growing the slope; false (outputs untouched) when no keypoint
  // reaches x.
  bool GetSlopeHeightDirection(float x, int& keypointIndexMin, float& height, engine::Vector2& direction) const;
  // The wolves' query; grows the slope as needed.
  void GetSlopeHeightDirectionBaseHeight(float x, int& keypointIndexMin, float& height, engine::Vector2& direction,
                                         float& baseHeight, float& percentSlope);
  // The first crest at or after x.
  engine::Vector3 FindNextHillUp(float x);
  engine::Color GetPrimaryColor(int level) const;

  // Extends the keypoints by one generator step (on the main slope, after the
  // territory change when its place is reached).
  void generateKeypoints();
  // Grows the slope until keypoint index exists; false, with an error
  // logged, when it cannot grow (it has no generator).
  bool ensureKeypoint(std::size_t index);
  // Gives a keypoint the look of a new territory; a territory trigger is
  // placed on it when asked for and far enough from the start.
  void ChangeLevelInternal(SlopeKeypoint& keypoint, bool bSpawnTrigger);

  const std::vector<SlopeKeypoint>& Keypoints() const { return m_Keypoints; }
  const SlopeParams& GetSlopeParams() const { return m_SlopeParams; }
  float NbSlicePerMeter() const { return m_NbSlicePerMeter; }
  int DistanceChunk() const { return m_DistanceChunk; }
  float LastUVsX() const { return m_LastUVsX; }
  void LastUVsX(float value) { m_LastUVsX = value; }
  bool bShadeAboveFlat() const { return m_bShadeAboveFlat; }
  float ShadeAboveHeight() const { return m_ShadeAboveHeight; }
  float ScaleAIWolf() const { return m_ScaleAIWolf; }
  void ScaleAIWolf(float scale) { m_ScaleAIWolf = scale; }
  int Level() const { return m_Level; }
  float ChangeLevelAtX() const { return m_ChangeLevelAtX; }
  const std::vector<engine::Color>& PrimaryColorsPerLevel() const { return m_PrimaryColorsPerLevel; }
  // Set after every frame's chunk pass.
  bool bReady() const { return m_bReady; }
  std::vector<HillChunk*> HillChunks() const;

  // --- Runner: the wolves running on this slope ---
  // Registers a wolf; it takes the slope's look at once when the slope has a
  // body material.
  void AddPawn(ShuttlePawn& pawn);
  void RemovePawn(ShuttlePawn& pawn);
  // --- end of runner ---

  // Reads the next stretch of keypoints into a chunk of length distance:
  // its origin keypoint, every keypoint inside the stretch and the first one
  // after it, relative to the origin.
  void ReadKeypoints(HillChunk& chunk, float distance);

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void SetShowLayer(bool bShow) override;
  void translate(float translateX, float translateY) override;

 private:
  void ChangeLevelOnKeypoint();
  void InsertFlatStretch();
  engine::Color DrawPrimaryColor();
  void TintTerritoryMaterials();
  EProceduralGenerationType DrawProceduralGenerationType();
  void PlaceTrigger(const ObjectTemplate& prefab, float x, std::shared_ptr<const SlopeParams> params);
  void RestartKeypoints(float firstX, std::shared_ptr<const SlopeParams> params);
  bool AddChunk();
  HillChunk* TakeChunk();
  void MoveChunkToPool(HillChunk& chunk);
  void MoveAllChunksToPool();
  // --- Runner ---
  void TintPawns();
  // --- end of runner ---
  // --- Spawning: the first territory starts the walks of the spawn managers
  // below the slope at its first keypoint ---
  void ResetSpawnManagers();
  // --- end of spawning ---

  static inline Slope* s_InstanceMainSlope = nullptr;

  KeypointGenerator* m_KeypointGenerator = nullptr;
  float m_ScaleAIWolf;
  bool m_bPickRandomLevel = false;
  HillChunkTemplate m_HillChunkPrefab;
  ObjectTemplate m_ChangeLevelTriggerPrefab;
  ObjectTemplate m_ChangeBoundsTriggerPrefab;
  bool m_bBackground;
  bool m_bShadeAboveFlat;
  float m_ShadeAboveHeight;
  std::vector<engine::Color> m_PrimaryColorsPerLevel;
  SlopeParams m_SlopeParams;
  float m_NbSlicePerMeter;
  std::vector<engine::Ref<HillChunk>> m_HillChunks;
  std::vector<engine::Ref<HillChunk>> m_PoolHillChunks;
  float m_ChangeLevelAtX = std::numeric_limits<float>::max();
  float m_LastUVsX = 0;
  int m_Level = 0;
  std::vector<SlopeKeypoint> m_Keypoints;
  int m_IndexKeypoints = 1;
  float m_OffsetFromLastKeypoint = 0;
  // Where the next chunk goes: the end of the last one placed.
  float m_NextChunkX = 0;
  int m_DistanceChunk;
  bool m_bReady = false;
  // --- Runner ---
  std::vector<engine::Ref<ShuttlePawn>> m_PawnOnSlope;
  // --- end of runner ---
  // --- Spawning ---
  std::vector<engine::Ref<SpawnManager>> m_SpawnManagers;  // collected once
  // --- end of spawning ---
};

}  // namespace game
