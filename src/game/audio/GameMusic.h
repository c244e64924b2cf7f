#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

class AudioEffect;
struct AudioData;

using SoundClip = std::shared_ptr<const engine::AudioClip>;

// The single owner of the music and keeper of the three sound switches. It
// plays the tracks in a random order, a different one each time, cross-fading
// between its two players; fades the music out when a run is paused (and
// holds it off over a territory's flat stretch) and starts a new track when
// the run goes on; switches the ambient wind on and off. Every sound effect
// of the game asks it first whether effects are on.
class GameMusic : public engine::Component {
 public:
  // Builds a one-shot effect player: an object with an AudioEffect and its source.
  using EffectTemplate = std::function<AudioEffect&(engine::World&)>;

  struct Definition {
    std::vector<SoundClip> Musics;             // at least two, so that tracks can alternate
    std::vector<SoundClip> AudioOnUpAsButton;  // handed out in turn
    EffectTemplate EffectPrefab;
    float FadeDuration = 1;                    // seconds of a cross-fade
    // The two players, and the ambient sound, on objects the scene made.
    engine::Ref<engine::AudioSource> Source1;
    engine::Ref<engine::AudioSource> Source2;
    engine::Ref<engine::Component> AmbientSound;
  };

  // A fade ends when its outgoing volume is this low, not at 0.
  static constexpr float kFadeEndVolume = 0.05f;
  // A track cut short (by another one, or by the music switch) fades out
  // over this many seconds instead of stopping dead.
  static constexpr float kHandOverSeconds = 0.3f;

  explicit GameMusic(Definition definition);

  static GameMusic* Instance(const engine::World& world) { return world.service<GameMusic>(); }
  // Whether sound effects may play now: the switch, or true without music keeper.
  static bool IsAudioEffectOn(const engine::World& world) {
    const GameMusic* music = Instance(world);
    return !music || music->bPlayAudioEffect();
  }

  bool bPlayMusic() const;
  void bPlayMusic(bool bOn);
  bool bPlayAudioEffect() const;
  void bPlayAudioEffect(bool bOn);
  bool bPlayAmbient() const;
  void bPlayAmbient(bool bOn);
  // The three switches at once, each heard at once (the reset's).
  void ApplySwitches(const AudioData& switches);

  // A different random track, cross-fading from the one playing.
  void PlayNextMusic();
  // Fades the music out over fadeOffDuration seconds; with bFlatLevel, for a
  // territory's flat stretch, so that only the end of the stretch restarts it.
  void PauseGame(bool bFlatLevel, float fadeOffDuration);
  void ResumeGame(bool bFlatLevel);
  void Play(const SoundClip& clip);
  void Stop();
  // The pause's fade-out, whatever the music switch says.
  void Mute(float fadeOffDuration);
  void PlayAudioEffect(const SoundClip& clip);
  SoundClip GetAudioOnUpAsButton();

  // What the tests and the report read.
  int CurrentMusicIndex() const { return m_CurrentMusicIndex; }
  bool bMute() const { return m_bMute; }
  bool bFadeOff() const { return m_bFadeOff; }
  bool bFadeIn() const { return m_bFadeIn; }
  bool bFlatLevelNoMusic() const { return m_bFlatLevelNoMusic; }
  float InitialVolume() const { return m_InitialVolume; }
  engine::AudioSource* CurrentAudioSource() const { return m_CurrentAudioSource.get(); }
  engine::AudioSource* LastAudioSource() const { return m_LastAudioSource.get(); }
  // The spans, in unscaled seconds, in which the music was held off for a
  // flat stretch (the last one may still be open: it ends now).
  std::vector<std::pair<double, double>> FlatLevelHolds() const;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  double Now() const;
  // The eased share of a fade of `duration` seconds begun at m_StartTime.
  float FadeShare(float duration) const;
  void UpdateCrossFade();
  void UpdateFadeOff();
  void RiseIn(engine::AudioSource& incoming);
  void SetAmbientActive(bool bActive);


  // The scene's tracks, players and tuning, kept whole.
  Definition m_Definition;
  int m_CurrentMusicIndex = -1;
  int m_IndexAudioUpAsButton = 0;
  bool m_bFlatLevelNoMusic = false;
  float m_FadeOffDuration = 1;
  // The incoming and the outgoing player: the definition's two, in turn.
  engine::Ref<engine::AudioSource> m_CurrentAudioSource;
  engine::Ref<engine::AudioSource> m_LastAudioSource;
  double m_StartTime = 0;
  float m_InitialVolume = 1;
  bool m_bMute = false;
  bool m_bFadeOff = false;
  // The current track is rising to full volume (alone, or cross-fading).
  bool m_bFadeIn = false;
  std::vector<std::pair<double, double>> m_FlatLevelHolds;
  // The tracks' order: a stream of its own, so that the music never changes
  // the hills the game draws.
  engine::Random m_Random{0x4D55534943};
};

}  // namespace game
