#include "game/audio/GameMusic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/app/App.h"
#include "game/audio/AudioEffect.h"

namespace game {
namespace {

// The switches live in the stored record; without one (a scene built on its
// own in a test) everything is on.
AudioData* Switches(const engine::World& world) {
  App* app = App::Singleton(world);
  return app ? &app->Data().Audio : nullptr;
}

}  // namespace

GameMusic::GameMusic(Definition definition)
    : m_Definition(std::move(definition)),
      m_CurrentAudioSource(m_Definition.Source1),
      m_LastAudioSource(m_Definition.Source2) {}

void GameMusic::onCreate() {
  world().services().provide(*this);
  if (const engine::AudioSource* first = m_Definition.Source1.get()) m_InitialVolume = first->volume();
}

void GameMusic::onStart() { SetAmbientActive(bPlayAmbient()); }

void GameMusic::onDestroy() {
  world().services().withdraw(*this);
}

// Fades run on this clock, while the flat-stretch holds use unscaledTime(); the two must not be
// mixed.
double GameMusic::Now() const { return engine().time().time(); }

// --- Switches ---

bool GameMusic::bPlayMusic() const {
  const AudioData* audio = Switches(world());
  return !audio || audio->bMusicOn;
}

void GameMusic::bPlayMusic(bool bOn) {
  if (bOn != bPlayMusic()) {
    if (bOn) {
      if (engine::AudioSource* current = m_CurrentAudioSource.get()) {
        current->setTime(0);
        RiseIn(*current);
      }
    } else {
      Stop();
    }
  }
  if (AudioData* audio = Switches(world())) audio->bMusicOn = bOn;
}

bool GameMusic::bPlayAudioEffect() const {
  const AudioData* audio = Switches(world());
  return !audio || audio->bEffectOn;
}

void GameMusic::bPlayAudioEffect(bool bOn) {
  if (AudioData* audio = Switches(world())) audio->bEffectOn = bOn;
}

bool GameMusic::bPlayAmbient() const {
  const AudioData* audio = Switches(world());
  return !audio || audio->bAmbientOn;
}

void GameMusic::bPlayAmbient(bool bOn) {
  if (bOn != bPlayAmbient()) SetAmbientActive(bOn);
  if (AudioData* audio = Switches(world())) audio->bAmbientOn = bOn;
}

void GameMusic::ApplySwitches(const AudioData& switches) {
  bPlayMusic(switches.bMusicOn);
  bPlayAudioEffect(switches.bEffectOn);
  bPlayAmbient(switches.bAmbientOn);
}

void GameMusic::SetAmbientActive(bool bActive) {
  if (engine::Component* ambient = m_Definition.AmbientSound.get()) ambient->setEnabled(bActive);
}

// --- Tracks ---

void GameMusic::PlayNextMusic() {
  // A resume that comes before a pause's fade-out has ended stops the fading
  // track as the end of the fade would have, instead of fading the new one out.
  if (m_bMute || m_bFadeOff) {
    // With both players stopped, Play finds nothing to fade from and starts the new track at full
    // volume.
    Stop();
    m_bMute = false;
    m_bFadeOff = false;
  }
  if (!bPlayMusic() || m_Definition.Musics.empty()) return;
  // The draw repeats until it differs from the last index. That index is -1 before the first
  // track, so then no draw is refused.
  const int count = static_cast<int>(m_Definition.Musics.size());
  // With a single track there is no other to choose: it plays again.
  int index = count == 1 ? 0 : m_CurrentMusicIndex;
  while (index == m_CurrentMusicIndex && count > 1) index = m_Random.range(0, count);
  Play(m_Definition.Musics[static_cast<std::size_t>(index)]);
  m_CurrentMusicIndex = index;
}

void GameMusic::Play(const SoundClip& clip) {
  engine::AudioSource* current = m_CurrentAudioSource.get();
  if (current && current->isPlaying() && current->clip() == clip) return;
  std::swap(m_CurrentAudioSource, m_LastAudioSource);
  current = m_CurrentAudioSource.get();
  if (!current) return;
  // A track asked for in the middle of a cross-fade takes the player that
  // was fading out: what it still sounds fades away on its own.
  if (current->isPlaying()) current->stop(kHandOverSeconds);
  current->setClip(clip);
  current->setTime(0);
  if (!bPlayMusic()) return;
  RiseIn(*current);
}

// Every track rises in, from silence as from a cross-fade: a track that
// started at full volume would enter as a jump.
void GameMusic::RiseIn(engine::AudioSource& incoming) {
  m_StartTime = Now();
  m_bFadeIn = true;
  incoming.setVolume(0);
  incoming.play();
}

void GameMusic::Stop() {
  m_bFadeIn = false;
  for (engine::AudioSource* source : {m_Definition.Source1.get(), m_Definition.Source2.get()}) {
    if (!source) continue;
    if (source->isPlaying()) source->stop(kHandOverSeconds);
    source->setVolume(m_InitialVolume);
  }
}

// --- Fades ---

float GameMusic::FadeShare(float duration) const {
  // A duration of 0 or less counts as finished. With an initial volume of 0.5, a finished fade
  // returns 0.5 and one just begun returns 0; the outgoing side takes the initial volume minus
  // this.
  const float elapsed = static_cast<float>(Now() - m_StartTime);
  const float share = duration > 0 ? elapsed / duration : 1.0f;
  return std::clamp(m_InitialVolume * engine::smoothStep01(engine::clamp01(share)), 0.0f, m_InitialVolume);
}

void GameMusic::onUpdate() {
  // After a completed fade-out the cross-fade must not run: it would see a silent player and start
  // the next track.
  if (m_bMute) return;
  if (m_bFadeOff) {
    UpdateFadeOff();
  } else {
    UpdateCrossFade();
  }
}

void GameMusic::UpdateCrossFade() {
  engine::AudioSource* current = m_CurrentAudioSource.get();
  engine::AudioSource* last = m_LastAudioSource.get();
  const bool bCrossFading = last && last->isPlaying();
  if (!bCrossFading && (!current || !current->isPlaying())) {
    PlayNextMusic();
    return;
  }
  if (!m_bFadeIn) return;
  const float incoming = FadeShare(m_Definition.FadeDuration);
  if (current) current->setVolume(incoming);
  // The outgoing track fades down from where it stood: one that was still
  // rising itself never jumps up to full volume on its way out. Once it is
  // gone, the incoming one goes on rising to the end of its own fade.
  if (bCrossFading) {
    last->setVolume(std::min(last->volume(), m_InitialVolume - incoming));
    if (last->volume() <= kFadeEndVolume) last->stop();
  }
  if (incoming >= m_InitialVolume) m_bFadeIn = false;
}

void GameMusic::UpdateFadeOff() {
  engine::AudioSource* current = m_CurrentAudioSource.get();
  if (!current || !current->isPlaying()) return;
  // From where the volume stands: a track still rising fades from there.
  current->setVolume(std::min(current->volume(), m_InitialVolume - FadeShare(m_FadeOffDuration)));
  if (current->volume() <= kFadeEndVolume) {
    current->stop();
    current->setVolume(m_InitialVolume);
    m_bMute = true;
    m_bFadeOff = false;
  }
}

void GameMusic::PauseGame(bool bFlatLevel, float fadeOffDuration) {
  // The span opens before the music switch is checked, so it is recorded with music off too. The
  // flag keeps a repeated pause from opening a second span.
  if (bFlatLevel && !m_bFlatLevelNoMusic) {
    m_bFlatLevelNoMusic = true;
    const double now = engine().time().unscaledTime();
    m_FlatLevelHolds.emplace_back(now, now);
  }
  if (bPlayMusic()) Mute(fadeOffDuration);
}

void GameMusic::ResumeGame(bool bFlatLevel) {
  if (!bPlayMusic()) return;
  // An ordinary resume during a flat stretch does nothing, so the music stays off until the
  // stretch itself ends.
  if (bFlatLevel) {
    PlayNextMusic();
    if (m_bFlatLevelNoMusic) m_FlatLevelHolds.back().second = engine().time().unscaledTime();
    m_bFlatLevelNoMusic = false;
  } else if (!m_bFlatLevelNoMusic) {
    PlayNextMusic();
  }
}

void GameMusic::Mute(float fadeOffDuration) {
  // A cross-fade cut short leaves no outgoing track sounding on its own.
  if (engine::AudioSource* last = m_LastAudioSource.get(); last && last->isPlaying()) last->stop(kHandOverSeconds);
  m_bFadeIn = false;
  m_FadeOffDuration = fadeOffDuration;
  m_bFadeOff = true;
  m_StartTime = Now();
}

std::vector<std::pair<double, double>> GameMusic::FlatLevelHolds() const {
  std::vector<std::pair<double, double>> holds = m_FlatLevelHolds;
  if (m_bFlatLevelNoMusic && !holds.empty()) holds.back().second = engine().time().unscaledTime();
  return holds;
}

// --- Effects ---

void GameMusic::PlayAudioEffect(const SoundClip& clip) {
  // Calling an empty EffectPrefab would throw, so a missing one means no sound.
  if (!bPlayAudioEffect() || !m_Definition.EffectPrefab) return;
  m_Definition.EffectPrefab(world()).PlayEffect(clip);
}

SoundClip GameMusic::GetAudioOnUpAsButton() {
  if (m_Definition.AudioOnUpAsButton.empty()) return nullptr;
  // The index advances before it is read: with two clips the calls give 1, 0, 1 and so on.
  m_IndexAudioUpAsButton = (m_IndexAudioUpAsButton + 1) % static_cast<int>(m_Definition.AudioOnUpAsButton.size());
  return m_Definition.AudioOnUpAsButton[static_cast<std::size_t>(m_IndexAudioUpAsButton)];
}

}  // namespace game
