#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

// A sound player on an object: one clip, its volume, pitch, pan and loop,
// played, paused and stopped by the game, on the game clock (it holds while
// the game is paused) or on the unscaled clock (the interface's sounds).
// Switching the component or its object off stops it, as does destroying
// it. Without an audio system (a test that makes none) nothing plays.
class AudioSource : public Component {
 public:
  struct Definition {
    std::shared_ptr<const AudioClip> Clip = nullptr;
    float Volume = 1;
    float Pitch = 1;
    float Pan = 0;
    bool bLoop = false;
    bool bPlayOnCreate = false;
    AudioGroup Group = AudioGroup::Effects;
    AudioClock Clock = AudioClock::Game;
    // At most this many voices of the clip at once, from every source (0: no limit).
    int MaxVoicesOfClip = 0;
  };

  AudioSource() = default;
  explicit AudioSource(Definition definition);

  const std::shared_ptr<const AudioClip>& clip() const { return m_Definition.Clip; }
  // A new clip stops the one playing; the next play starts it at time 0.
  void setClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return m_Definition.Volume; }
  void setVolume(float volume);
  float pitch() const { return m_Definition.Pitch; }
  void setPitch(float pitch);
  float pan() const { return m_Definition.Pan; }
  void setPan(float pan);
  bool loop() const { return m_Definition.bLoop; }
  void setLoop(bool loop);
  bool playOnCreate() const { return m_Definition.bPlayOnCreate; }
  void setPlayOnCreate(bool play) { m_Definition.bPlayOnCreate = play; }
  AudioGroup group() const { return m_Definition.Group; }
  AudioClock clock() const { return m_Definition.Clock; }

  // Plays the clip from time(), from the start again if it was playing; a
  // switched-off source plays nothing.
  void play();
  // Plays as play() does, this once at the source's pitch and volume times
  // these (a sound that varies a little each time it is heard).
  void playScaled(float pitchScale, float volumeScale);
  // Stops the clip, fading it out over fadeSeconds (a few milliseconds at
  // least); the fading sound goes on by itself and the source is free at once.
  void stop(float fadeSeconds = 0);
  void pause();
  void unPause();
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip: where it plays now, or where the next play starts.
  double time() const;
  // A playing clip moved to another time fades out where it was and rises
  // in at the new time: a jump would click.
  void setTime(double seconds);

 protected:
  void onCreate() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  VoiceSettings settings() const;

  Definition m_Definition;
  VoiceId m_Voice;
  double m_StartTime = 0;
};

// A procedural sound on an object: it sounds while the component is active
// and enabled, and only then. The game switches it on and off and steers its
// generator.
class ProceduralAudioSource : public Component {
 public:
  struct Definition {
    std::shared_ptr<SoundGenerator> Generator = nullptr;
    float Volume = 1;
    AudioGroup Group = AudioGroup::Ambient;
    AudioClock Clock = AudioClock::Game;
  };

  explicit ProceduralAudioSource(Definition definition) : m_Definition(std::move(definition)) {}

  SoundGenerator* generator() const { return m_Definition.Generator.get(); }
  float volume() const { return m_Definition.Volume; }
  void setVolume(float volume);
  bool isPlaying() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Definition m_Definition;
  VoiceId m_Voice;
};

}  // namespace engine
