#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/view/GameCamera.h"

namespace game {

struct SlopeParams;
}  // namespace game

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// The owner of the scenery's look, one per game scene. When the player's
// wolf crosses into a new territory the background plays its change: what
// stands in the scenery leaves, everything is recoloured for the new
// territory, the scenery comes back, and only then does the run count the
// territory, with the chime of a new territory (the sound source on its
// object). At scene start the same change, without its waits and silent,
// makes the run's first territory.
class Background : public engine::Component, public OnChangeBackgroundReceiver {
 public:
  // The scenery stays empty this long before it is recoloured.
  static constexpr float kSecondsBeforeNewBackground = 1.3f;
  // And this long after, before it comes back.
  static constexpr float kSecondsBeforeShowing = 0.5f;

  // The scene's background, or nullptr.
  static Background* Instance() { return s_Instance; }

  // False until the first territory's colours are in place.
  bool bReady() const { return m_bReady; }
  // From the request of a change until the new territory is counted; the
  // timed run does not end meanwhile.
  bool IsChanging() const { return m_bChanging; }

  // The territory shown by the next change.
  const std::shared_ptr<const SlopeParams>& NextSlopeParam() const { return m_NextSlopeParam; }
  void NextSlopeParam(std::shared_ptr<const SlopeParams> params) { m_NextSlopeParam = std::move(params); }

  // Shows NextSlopeParam (the main slope's current territory when none was
  // given): at once within the call, or through the timed change. A change
  // asked for while another runs is not refused; both run.
  void ChangeBackground(bool bImmediate);
  // Recolours everything for NextSlopeParam at once.
  void SetNewBackground();
  // The camera passes on a change asked of it.
  void OnChangeBackground(bool bImmediate) override { ChangeBackground(bImmediate); }

 protected:
  void onCreate() override { s_Instance = this; }
  // The main slope holds its first keypoint by now: its territory is the first.
  void onStart() override;
  void onDestroy() override;

 private:
  engine::Routine ChangeSequence();
  engine::Routine ShowBackground(bool bImmediate);
  // The new territory is in place: the run counts it.
  void OnNewBackgroundShown();

  static inline Background* s_Instance = nullptr;

  bool m_bReady = false;
  bool m_bChanging = false;
  std::shared_ptr<const SlopeParams> m_NextSlopeParam;
  engine::Ref<engine::AudioSource> m_LevelChangeAudioFx;
};

}  // namespace game
