#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/GameMusic.h"
#include "game/audio/StarStreak.h"

namespace game {

class PoolObjectBank;

// Plays the interface's short sounds (buttons, tabs, the level-up) through
// a small pool of players on its own object, only while effects are on. It
// gives the interface's buttons their click.
class SoundFxManager : public engine::Component {
 public:
  struct Definition {
    std::vector<SoundClip> ButtonClips;
    SoundClip LevelUpClip;
  };

  // A button press or a tab change detunes its click by up to this share.
  static constexpr float kButtonPitchVariation = 0.15f;

  explicit SoundFxManager(Definition definition) : m_Definition(std::move(definition)) {}

  static SoundFxManager* Singleton(const engine::World& world) { return world.service<SoundFxManager>(); }

  // Plays the clip at a pitch of 1 give or take up to pitchVariation.
  void PlayFx(const SoundClip& clip, float pitchVariation);
  void PlayButtonFx();
  void PlayLevelUpFx();
  // The streak of stars the player's wolf is picking.
  StarStreak& Stars() { return m_Stars; }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:

  engine::Ref<PoolObjectBank> m_PoolSoundFx;
  Definition m_Definition;
  StarStreak m_Stars;
  // A stream of its own: a click never changes the hills the game draws.
  engine::Random m_Random{0x534658};
};

}  // namespace game
