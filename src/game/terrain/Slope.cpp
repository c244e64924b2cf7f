/*
 * Runs a slope through three parts that work on one keypoint line: the line itself, the territory
 * plan and the chunk stream. Starting lays a first keypoint, each frame with a shown layer and a
 * look covers the screen with chunks and then trims the line, and height queries go straight to
 * the line. New looks enter through ChangeLevelInternal, which updates the plan before it tells
 * the receivers.
 */
#include "game/terrain/Slope.h"

#include "engine/core/Events.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/terrain/SlopeEvents.h"
#include "game/view/ScreenBounds.h"

namespace game {

// m_Definition and m_Line must stay declared ahead of the territories and chunks, which are built
// from them; the definition parameter is already moved from by then.
Slope::Slope(Definition definition)
    : m_Definition(std::move(definition)),
      m_Territories(*this, m_Line, m_Definition.Params,
                    {m_Definition.ChangeLevelTriggerPrefab, m_Definition.ChangeBoundsTriggerPrefab}),
      m_Chunks(*this, m_Line, m_Definition.HillChunkPrefab, m_Definition.DistanceChunk) {}

// --- Start, frame, show and hide ---

void Slope::onStart() {
  m_Line.Generator(getComponent<KeypointGenerator>());
  const float screenLeft = CurrentScreenBoundsX(world()).x;
  if (IsMain()) {
    world().services().provide(*this);
    m_Line.Plan(&m_Territories);
    // The first keypoint lies just left of the screen; the first territory
    // gives it its look.
    RestartKeypoints(screenLeft - 1, nullptr);
    // Needs the generator and the keypoint set above: it gives the generator its level and writes
    // the look into the line's last keypoint, still the only one.
    m_Territories.StartFirstTerritory();
    TellMainSlopeReady();
  } else {
    RestartKeypoints(screenLeft, std::make_shared<const SlopeParams>(GetSlopeParams()));
  }
}

void Slope::onDestroy() {
  world().services().withdraw(*this);
}

void Slope::onUpdate() {
  IBackgroundLayer::onUpdate();
  if (!bShowLayer() || !bLookGiven()) return;
  const engine::Vector2 screen = CurrentScreenBoundsX(world());
  const float slopeX = transform().localPosition().x;
  m_Chunks.Cover(screen, slopeX);
  // Screen bounds are in world x, keypoints in the slope's frame, hence the subtraction: with the
  // screen's left edge at -20 and the slope at -1000, the limit is -20 + 1000 - 200 = 780.
  m_Line.ForgetBefore(screen.x - slopeX - kForgetBehindScreen);
  m_bReady = true;
}

void Slope::TranslateFrame(float dx) {
  m_Line.Translate(dx);
  m_Territories.Translate(dx);
  m_Chunks.Translate(dx);
  engine::sendEvent(gameObject(), &OnSlopeFrameShiftedReceiver::OnSlopeFrameShifted, dx);
}

void Slope::SetShowLayer(bool bShow) {
  // Hiding and showing both empty the screen of chunks; showing then starts a new line at the
  // screen's left edge, in the current look.
  m_Chunks.MoveAllToPool();
  if (bShow) {
    const float screenLeft = CurrentScreenBoundsX(world()).x;
    RestartKeypoints(screenLeft - transform().position().x, std::make_shared<const SlopeParams>(GetSlopeParams()));
  }
}

void Slope::translate(float translateX, float translateY) {
  const engine::Vector3 delta{translateX, translateY, 0};
  transform().translate(delta);
  engine::forEachReceiver<OnSlopeMovedReceiver>(gameObject(),
                                                [delta](OnSlopeMovedReceiver& wolves) { wolves.OnSlopeMoved(delta); });
}

void Slope::RestartKeypoints(float firstX, std::shared_ptr<const SlopeParams> params) {
  m_Line.Restart(SlopeKeypoint({firstX, 0}, 0, std::move(params)));
  m_Chunks.Restart(firstX);
}

// --- Territories and what stands on the slope ---

void Slope::ChangeLevelInternal(SlopeKeypoint& keypoint, bool bSpawnTrigger) {
  // Must come first: TellLook reads the colour from the look this call leaves in the plan.
  m_Territories.NewLook(keypoint, bSpawnTrigger);
  m_bLookGiven = true;
  TellLook();
  TellFirstTerritory();
}

void Slope::TellLook() {
  const auto& body = GetSlopeParams().m_SharedMaterial;
  if (!body) return;
  const engine::Color color = body->color();
  engine::forEachReceiver<OnSlopeTintReceiver>(gameObject(), [color](OnSlopeTintReceiver& wolves) {
    wolves.OnSlopeTint(color);
  });
}

void Slope::TellFirstTerritory() {
  // With no keypoint yet the flag stays unset, so a later look can still announce the first
  // territory.
  if (m_bFirstTerritoryTold || Keypoints().empty()) return;
  m_bFirstTerritoryTold = true;
  engine::sendEvent(gameObject(), &OnFirstTerritoryReceiver::OnFirstTerritory, Keypoints().front());
}

void Slope::TellMainSlopeReady() {
  for (OnMainSlopeReadyReceiver* waiting : world().findComponents<OnMainSlopeReadyReceiver>()) {
    waiting->OnMainSlopeReady(*this);
  }
}

// --- Queries ---

bool Slope::GetSlopeHeightDirection(float x, int& keypointIndexMin, float& height,
                                    engine::Vector2& direction) const {
  return m_Line.HeightDirection(x, keypointIndexMin, height, direction);
}

void Slope::GetSlopeHeightDirectionBaseHeight(float x, int& keypointIndexMin, float& height,
                                              engine::Vector2& direction, float& baseHeight, float& percentSlope) {
  m_Line.HeightDirectionBaseHeight(x, keypointIndexMin, height, direction, baseHeight, percentSlope);
}

engine::Vector3 Slope::FindNextHillUp(float x) { return m_Line.NextHillUp(x); }

}  // namespace game
