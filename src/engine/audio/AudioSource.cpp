/*
 * Plays a component's clip or generator as a voice of its world's mixer. Each source holds a
 * definition and the handle of its latest voice: setters store the value for later plays and pass
 * it on to the current voice. Without an audio system the setters still store, but nothing plays.
 * A clip source also keeps a start time, which waits for the next play and is cleared by it or by
 * a stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The mixer of the source's world; none without sound (a tool, a test).
Mixer* mixerOf(const Component& source) {
  AudioSystem* system = source.world().service<AudioSystem>();
  return system ? &system->mixer() : nullptr;
}

}  // namespace

AudioSource::AudioSource(Definition definition) : m_Definition(std::move(definition)) {}

VoiceSettings AudioSource::settings() const {
  return {.volume = m_Definition.Volume,
          .pitch = m_Definition.Pitch,
          .pan = m_Definition.Pan,
          .loop = m_Definition.bLoop,
          .group = m_Definition.Group,
          .clock = m_Definition.Clock,
          .maxVoicesOfClip = m_Definition.MaxVoicesOfClip};
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves its voice playing.
  if (clip == m_Definition.Clip) return;
  stop();
  m_Definition.Clip = std::move(clip);
  m_StartTime = 0;
}

void AudioSource::setVolume(float volume) {
  m_Definition.Volume = volume < 0 ? 0 : volume;
  if (Mixer* mixer = mixerOf(*this)) mixer->setVolume(m_Voice, m_Definition.Volume);
}

void AudioSource::setPitch(float pitch) {
  m_Definition.Pitch = pitch < 0 ? 0 : pitch;
  if (Mixer* mixer = mixerOf(*this)) mixer->setPitch(m_Voice, m_Definition.Pitch);
}

void AudioSource::setPan(float pan) {
  m_Definition.Pan = pan;
  if (Mixer* mixer = mixerOf(*this)) mixer->setPan(m_Voice, pan);
}

void AudioSource::setLoop(bool loop) {
  m_Definition.bLoop = loop;
  if (Mixer* mixer = mixerOf(*this)) mixer->setLoop(m_Voice, loop);
}

void AudioSource::play() { playScaled(1, 1); }

void AudioSource::playScaled(float pitchScale, float volumeScale) {
  Mixer* mixer = mixerOf(*this);
  // Returning before the stop leaves the current voice and the pending start time untouched.
  if (!mixer || !m_Definition.Clip || !isActiveAndEnabled()) return;
  mixer->stop(m_Voice);
  // The scales go into a copy, so they affect this voice alone: volume 0.5 scaled by 0.5 starts at
  // 0.25, and a later play() uses 0.5 again.
  VoiceSettings scaled = settings();
  scaled.pitch *= std::max(0.0f, pitchScale);
  scaled.volume *= std::max(0.0f, volumeScale);
  m_Voice = mixer->play(m_Definition.Clip, scaled, m_StartTime);
  m_StartTime = 0;
}

void AudioSource::stop(float fadeSeconds) {
  // The mixer takes the fade in frames: half a second at 44.1 kHz is 22050. The handle is dropped
  // right away, so this source no longer controls the voice while it fades.
  if (Mixer* mixer = mixerOf(*this)) mixer->stop(m_Voice, static_cast<int>(fadeSeconds * AudioClip::kSampleRate));
  m_Voice = {};
  m_StartTime = 0;
}

void AudioSource::pause() {
  if (Mixer* mixer = mixerOf(*this)) mixer->setPaused(m_Voice, true);
}

void AudioSource::unPause() {
  if (Mixer* mixer = mixerOf(*this)) mixer->setPaused(m_Voice, false);
}

bool AudioSource::isPlaying() const {
  const Mixer* mixer = mixerOf(*this);
  return mixer && mixer->isPlaying(m_Voice);
}

bool AudioSource::isPaused() const {
  const Mixer* mixer = mixerOf(*this);
  return mixer && mixer->isPaused(m_Voice);
}

double AudioSource::time() const {
  const Mixer* mixer = mixerOf(*this);
  // A paused voice still has a position; with neither a playing nor a paused one, the answer is
  // where the next play will start.
  if (mixer && (mixer->isPlaying(m_Voice) || mixer->isPaused(m_Voice))) return mixer->positionSeconds(m_Voice);
  return m_StartTime;
}

void AudioSource::setTime(double seconds) {
  Mixer* mixer = mixerOf(*this);
  // A paused voice is moved in place and stays paused. A playing one is replaced through play(),
  // which picks up the new start time; otherwise the time is only remembered.
  if (mixer && mixer->isPaused(m_Voice)) {
    mixer->setPositionSeconds(m_Voice, seconds);
    return;
  }
  const bool bWasPlaying = mixer && mixer->isPlaying(m_Voice);
  m_StartTime = seconds < 0 ? 0 : seconds;
  if (bWasPlaying) play();
}

void AudioSource::onCreate() {
  if (m_Definition.bPlayOnCreate) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

// --- Procedural sources ---

void ProceduralAudioSource::setVolume(float volume) {
  m_Definition.Volume = volume < 0 ? 0 : volume;
  if (Mixer* mixer = mixerOf(*this)) mixer->setVolume(m_Voice, m_Definition.Volume);
}

bool ProceduralAudioSource::isPlaying() const {
  const Mixer* mixer = mixerOf(*this);
  return mixer && mixer->isPlaying(m_Voice);
}

void ProceduralAudioSource::onEnable() {
  Mixer* mixer = mixerOf(*this);
  // A generator that is already playing keeps its voice, so enabling twice does not start a second
  // one.
  if (!mixer || mixer->isPlaying(m_Voice)) return;
  m_Voice = mixer->play(m_Definition.Generator,
                        {.volume = m_Definition.Volume, .group = m_Definition.Group, .clock = m_Definition.Clock});
}

void ProceduralAudioSource::onDisable() {
  if (Mixer* mixer = mixerOf(*this)) mixer->stop(m_Voice);
  // Clearing the handle lets the next onEnable() start a new voice.
  m_Voice = {};
}

}  // namespace engine
