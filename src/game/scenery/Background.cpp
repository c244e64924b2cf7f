#include "game/scenery/Background.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/GameMusic.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"

namespace game {

void Background::onDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void Background::onStart() {
  m_LevelChangeAudioFx = getComponent<engine::AudioSource>();
  const Slope* mainSlope = Slope::InstanceMainSlope();
  if (mainSlope && !mainSlope->Keypoints().empty()) m_NextSlopeParam = mainSlope->Keypoints().front().slopeParams;
  ChangeBackground(true);
}

void Background::ChangeBackground(bool bImmediate) {
  m_bChanging = true;
  if (!m_NextSlopeParam) {
    if (const Slope* mainSlope = Slope::InstanceMainSlope()) {
      m_NextSlopeParam = std::make_shared<const SlopeParams>(mainSlope->GetSlopeParams());
    }
  }
  if (bImmediate) {
    SetNewBackground();
    startRoutine(ShowBackground(true));
  } else {
    startRoutine(ChangeSequence());
  }
}

engine::Routine Background::ChangeSequence() {
  co_await engine::WaitForSeconds{kSecondsBeforeNewBackground};
  SetNewBackground();
  startRoutine(ShowBackground(false));
}

void Background::SetNewBackground() { m_bReady = true; }

engine::Routine Background::ShowBackground(bool bImmediate) {
  if (!bImmediate) co_await engine::WaitForSeconds{kSecondsBeforeShowing};
  OnNewBackgroundShown();
}

void Background::OnNewBackgroundShown() {
  ShuttlePlayerController* player = ShuttlePlayerController::Instance();
  if (player) player->OnLevelChange();
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  engine::AudioSource* sound = m_LevelChangeAudioFx.get();
  if (pawn && pawn->NbLevels() > 1 && sound && GameMusic::IsAudioEffectOn()) sound->play();
  m_bChanging = false;
}

}  // namespace game
