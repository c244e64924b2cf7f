#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/ObjectTemplate.h"
#include "game/terrain/ChunkStream.h"
#include "game/terrain/HillLine.h"
#include "game/terrain/SlopeKeypoint.h"
#include "game/terrain/SlopeParams.h"
#include "game/terrain/TerritoryPlan.h"
#include "game/view/IBackgroundLayer.h"

namespace game {

class HillChunk;

// A line of hills seen from the side, held as keypoints in increasing x with
// half cosine waves between them. The slope grows its keypoints through its
// generator whenever someone needs terrain further ahead (HillLine), draws
// them as fixed-length chunks that cover the screen (ChunkStream), and
// answers height and direction queries. The main slope (the player's) also
// plans the territories: where each begins, the flat stretch between them,
// their colours (TerritoryPlan); background slopes only draw hills for the
// computer-driven wolves, in the colours the scene's background gives them.
// What stands on a slope hears of it through the slope's events
// (SlopeEvents.h).
//
// However long the run, the slope keeps what it holds small: the keypoints
// far behind the screen are forgotten, and when the world's origin moves its
// keypoints and what lies below it move with its frame (IBackgroundLayer;
// OnSlopeFrameShiftedReceiver).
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

  explicit Slope(Definition definition);

  // The world's main slope (the one slope its world is given), or nullptr
  // before it starts.
  static Slope* InstanceMainSlope(const engine::World& world) { return world.service<Slope>(); }
  bool IsMain() const { return !m_Definition.bBackground; }

  // Queries, x in the slope's own frame, with a cursor the caller keeps (see
  // HillLine).
  // Without growing the slope; false (outputs untouched) when no keypoint
  // reaches x.
  bool GetSlopeHeightDirection(float x, int& keypointIndexMin, float& height, engine::Vector2& direction) const;
  // The wolves' query; grows the slope as needed.
  void GetSlopeHeightDirectionBaseHeight(float x, int& keypointIndexMin, float& height, engine::Vector2& direction,
                                         float& baseHeight, float& percentSlope);
  // The first crest at or after x.
  engine::Vector3 FindNextHillUp(float x);
  engine::Color GetPrimaryColor(int level) const { return m_Territories.GetPrimaryColor(level); }

  // Extends the keypoints by one generator step (on the main slope, after the
  // territory change when its place is reached).
  void generateKeypoints() { m_Line.Grow(); }
  // Grows the slope until keypoint index exists; false, with an error
  // logged, when it cannot grow (it has no generator).
  bool ensureKeypoint(std::size_t index) { return m_Line.Ensure(index); }
  // Gives a keypoint the look of a new territory (the slope's own, on a
  // background slope); a territory trigger is placed on it when asked for and
  // far enough from the start. What stands on the slope takes its colour.
  void ChangeLevelInternal(SlopeKeypoint& keypoint, bool bSpawnTrigger);

  const KeypointList& Keypoints() const { return m_Line.Keypoints(); }
  // The first keypoint the slope still keeps (there always is one once it
  // started).
  SlopeKeypoint& FirstKeypoint() { return m_Line.Keypoints().front(); }
  const SlopeParams& GetSlopeParams() const { return m_Territories.Look(); }
  float NbSlicePerMeter() const { return m_Definition.NbSlicePerMeter; }
  int DistanceChunk() const { return m_Definition.DistanceChunk; }
  bool bShadeAboveFlat() const { return m_Definition.bShadeAboveFlat; }
  float ShadeAboveHeight() const { return m_Definition.ShadeAboveHeight; }
  float ScaleAIWolf() const { return m_Definition.ScaleAIWolf; }
  int Level() const { return m_Territories.Level(); }
  float ChangeLevelAtX() const { return m_Territories.ChangeLevelAtX(); }
  const std::vector<engine::Color>& PrimaryColorsPerLevel() const { return m_Territories.PrimaryColorsPerLevel(); }
  // Set after every frame's chunk pass.
  bool bReady() const { return m_bReady; }
  // A background slope draws nothing until the scene's background has given
  // it its first look (ChangeLevelInternal), with the colours of the run's
  // first territory.
  bool bLookGiven() const { return IsMain() || m_bLookGiven; }
  std::vector<HillChunk*> HillChunks() const { return m_Chunks.HillChunks(); }

  // Reads the next stretch of keypoints into a chunk of length distance (see
  // ChunkStream).
  void ReadKeypoints(HillChunk& chunk, float distance) { m_Chunks.ReadKeypoints(chunk, distance); }

  // Keypoints further than this behind the screen's left edge are forgotten.
  static constexpr float kForgetBehindScreen = 200;


 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void SetShowLayer(bool bShow) override;
  void translate(float translateX, float translateY) override;
  // The keypoints, the next territory's start and chunk's place, and what
  // hears OnSlopeFrameShiftedReceiver.
  void TranslateFrame(float dx) override;

 private:
  void RestartKeypoints(float firstX, std::shared_ptr<const SlopeParams> params);

  // The events of SlopeEvents.h.
  void TellLook();
  void TellFirstTerritory();
  void TellMainSlopeReady();


  const Definition m_Definition;
  HillLine m_Line;
  TerritoryPlan m_Territories;
  ChunkStream m_Chunks;
  bool m_bReady = false;
  bool m_bLookGiven = false;
  bool m_bFirstTerritoryTold = false;
};

}  // namespace game
