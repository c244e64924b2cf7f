#include "game/scenery/Background.h"

#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"

namespace game {

void Background::onDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void Background::onStart() {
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
  if (ShuttlePlayerController* player = ShuttlePlayerController::Instance()) player->OnLevelChange();
  m_bChanging = false;
}

}  // namespace game
