/*
 * Sums the active voices into a stereo block and limits the result. Voices live in reusable slots,
 * and callers hold ids made of a slot index and a generation, so an id kept after its voice ended
 * finds nothing. Both play overloads fill in a voice and pass it to start; mix or advance then
 * moves it on, and releases it once render or skip reports its end. Setters change the stored
 * settings, which take effect at the next block. A pointer from find must not be kept across
 * start, which may grow the vector.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How fast the limiter lets the level come back after a peak.
constexpr float kLimiterReleaseSeconds = 0.2f;

// A voice's gain in each ear over one block: the pan, and the volume gliding
// from where the last block left it.
struct BlockGains {
  float left;
  float right;
  float from;
  float step;

  // Panning turns down the far ear and never boosts the near one: pan 0.5 gives left 0.5 and right
  // 1. The step divides by the whole frame count, so the target gain falls on the first frame of
  // the next block and no value is repeated.
  BlockGains(float pan, float gainFrom, float gainTo, int frames)
      : left(pan > 0 ? 1 - pan : 1),
        right(pan < 0 ? 1 + pan : 1),
        from(gainFrom),
        step(frames > 0 ? (gainTo - gainFrom) / static_cast<float>(frames) : 0) {}

  float at(int frame) const { return from + step * static_cast<float>(frame); }
};

}  // namespace

// The share of the remaining gap closed per frame, about 0.0001; after the release time some 63%
// of the gap is gone.
Mixer::Mixer()
    : m_LimiterRelease(1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * AudioClip::kSampleRate))) {}

VoiceId Mixer::play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startSeconds) {
  if (!clip) return {};
  Voice voice;
  voice.position = std::max(0.0, startSeconds) * AudioClip::kSampleRate;
  // A start at or past the end makes no voice, which also turns away an empty clip.
  if (voice.position >= static_cast<double>(clip->frameCount())) return {};
  // The reader keeps a raw pointer, so the voice must own the clip for as long as it reads. Moving
  // the voice to another slot leaves that pointer valid.
  voice.reader = ClipReader(clip.get());
  voice.clip = std::move(clip);
  voice.settings = settings;
  return start(std::move(voice));
}

VoiceId Mixer::play(std::shared_ptr<SoundGenerator> generator, const VoiceSettings& settings) {
  if (!generator) return {};
  Voice voice;
  voice.generator = std::move(generator);
  voice.settings = settings;
  return start(std::move(voice));
}

VoiceId Mixer::start(Voice voice) {
  std::uint32_t index;
  if (!m_FreeSlots.empty()) {
    index = m_FreeSlots.back();
    m_FreeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(m_Voices.size());
    m_Voices.emplace_back();
  }
  // The slot's generation outlives the overwrite; the new voice's default of 1 could make an old
  // id valid again.
  voice.generation = m_Voices[index].generation;
  voice.bActive = true;
  // Starts the glide at the wanted volume, so the attack of the sound is not faded in.
  voice.appliedVolume = voice.settings.volume;
  m_Voices[index] = std::move(voice);
  const Voice& started = m_Voices[index];
  ++m_Started[static_cast<std::size_t>(started.settings.group)];
  std::int64_t length = -1;
  if (started.clip && !started.settings.loop && started.settings.pitch > 0) {
    // 1000 frames at pitch 1.5 last 667 frames of the mix. Loops, generators and a pitch of 0 keep
    // -1; later changes of pitch or position are not reflected.
    length = static_cast<std::int64_t>(
        std::ceil((static_cast<double>(started.clip->frameCount()) - started.position) / started.settings.pitch));
  }
  m_NewVoices.push_back({started.settings.group, length});
  return {index, m_Voices[index].generation};
}

Mixer::Voice* Mixer::find(VoiceId id) {
  if (!id || id.index >= m_Voices.size()) return nullptr;
  Voice& voice = m_Voices[id.index];
  return voice.bActive && voice.generation == id.generation ? &voice : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

// The voice must be an element of m_Voices, since its slot index comes from its address. The
// vector keeps its size, so loops over the voices may release as they go.
void Mixer::release(Voice& voice) {
  voice.bActive = false;
  voice.reader = ClipReader();
  voice.clip.reset();
  voice.generator.reset();
  // Outdates the ids handed out for this slot; 0 is skipped on wrap-around because it marks an
  // empty id.
  if (++voice.generation == 0) voice.generation = 1;
  m_FreeSlots.push_back(static_cast<std::uint32_t>(&voice - m_Voices.data()));
}

void Mixer::stop(VoiceId id) {
  Voice* voice = find(id);
  if (!voice || voice->stopFadeLeft >= 0) return;
  // A paused voice is not rendered, so its fade would never run down; being silent already, it can
  // go at once.
  if (voice->bPaused) {
    release(*voice);
    return;
  }
  voice->stopFadeLeft = kStopFadeFrames;
}

void Mixer::stopAll() {
  for (Voice& voice : m_Voices) {
    if (voice.bActive) release(voice);
  }
}

bool Mixer::isPlaying(VoiceId id) const {
  const Voice* voice = find(id);
  return voice && !voice->bPaused && voice->stopFadeLeft < 0;
}

bool Mixer::isPaused(VoiceId id) const {
  const Voice* voice = find(id);
  return voice && voice->bPaused;
}

void Mixer::setPaused(VoiceId id, bool paused) {
  // A voice that is fading out cannot be paused, or it would keep its slot with the fade
  // unfinished.
  if (Voice* voice = find(id); voice && voice->stopFadeLeft < 0) voice->bPaused = paused;
}

double Mixer::positionSeconds(VoiceId id) const {
  const Voice* voice = find(id);
  return voice ? voice->position / AudioClip::kSampleRate : 0.0;
}

void Mixer::setPositionSeconds(VoiceId id, double seconds) {
  Voice* voice = find(id);
  if (!voice || !voice->clip) return;
  const double frames = static_cast<double>(voice->clip->frameCount());
  // The last frame is the furthest a seek goes. The inner maximum keeps the clamp's bounds in
  // order for an empty clip.
  voice->position = std::clamp(seconds * AudioClip::kSampleRate, 0.0, std::max(0.0, frames - 1));
}

void Mixer::setVolume(VoiceId id, float volume) {
  if (Voice* voice = find(id)) voice->settings.volume = std::max(0.0f, volume);
}

void Mixer::setPitch(VoiceId id, float pitch) {
  // Negative speeds become 0, which keeps a clip on one spot without ending it.
  if (Voice* voice = find(id)) voice->settings.pitch = std::max(0.0f, pitch);
}

void Mixer::setPan(VoiceId id, float pan) {
  if (Voice* voice = find(id)) voice->settings.pan = std::clamp(pan, -1.0f, 1.0f);
}

void Mixer::setLoop(VoiceId id, bool loop) {
  if (Voice* voice = find(id)) voice->settings.loop = loop;
}

std::size_t Mixer::activeVoiceCount() const {
  return static_cast<std::size_t>(std::count_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.bActive; }));
}

bool Mixer::isHeld(const Voice& voice) const {
  return voice.bPaused || (m_bGameClockHeld && voice.settings.clock == AudioClock::Game);
}

// --- Mixing ---

void Mixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  for (Voice& voice : m_Voices) {
    if (voice.bActive && !isHeld(voice) && !render(voice, out, frames)) release(voice);
  }
  limit(out, frames);
}

void Mixer::advance(int frames) {
  for (Voice& voice : m_Voices) {
    if (voice.bActive && !isHeld(voice) && !skip(voice, frames)) release(voice);
  }
}

bool Mixer::skip(Voice& voice, int frames) {
  // With nothing heard there is nothing to fade, so a stopped voice ends on the next advance.
  if (voice.stopFadeLeft >= 0) return false;
  if (!voice.clip) return true;
  const double length = static_cast<double>(voice.clip->frameCount());
  voice.position += frames * static_cast<double>(voice.settings.pitch);
  if (voice.position < length) return true;
  if (!voice.settings.loop || length <= 0) return false;
  // The overshoot carries into the loop: at 990 in a clip of 1000, moving on 735 frames lands on
  // 725.
  voice.position = std::fmod(voice.position, length);
  return true;
}

bool Mixer::render(Voice& voice, float* out, int frames) {
  // The volume glides from where the last block left it to the new one.
  float gainFrom = voice.appliedVolume;
  float gainTo = voice.settings.volume;
  int count = frames;
  if (voice.stopFadeLeft >= 0) {
    // Asked for 735 frames at the start of a stop, the voice adds just 256, reaching gain 0; a
    // shorter block leaves the rest of the fade for the next one.
    count = std::min(frames, voice.stopFadeLeft);
    gainTo = gainFrom * static_cast<float>(voice.stopFadeLeft - count) / static_cast<float>(kStopFadeFrames);
    voice.stopFadeLeft -= count;
  }
  voice.appliedVolume = gainTo;
  bool bGoesOn = true;
  if (voice.clip) {
    bGoesOn = renderClip(voice, out, count, gainFrom, gainTo);
  } else {
    renderGenerator(voice, out, count, gainFrom, gainTo);
  }
  // A fade counter of 0 means the fade has just finished; -1 means there was none.
  return bGoesOn && voice.stopFadeLeft != 0;
}

bool Mixer::renderClip(Voice& voice, float* out, int frames, float gainFrom, float gainTo) {
  const auto length = static_cast<std::int64_t>(voice.clip->frameCount());
  if (length <= 0) return false;
  const BlockGains gains(voice.settings.pan, gainFrom, gainTo, frames);
  const double step = voice.settings.pitch;
  double position = voice.position;
  for (int frame = 0; frame < frames; ++frame) {
    auto index = static_cast<std::int64_t>(position);
    if (index >= length) {
      if (!voice.settings.loop) return false;
      // Takes off as many whole lengths as needed and keeps the fraction: 2300.5 in a clip of 1000
      // becomes 300.5.
      position -= static_cast<double>(length) * std::floor(position / static_cast<double>(length));
      index = static_cast<std::int64_t>(position);
    }
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    std::int64_t next = index + 1;
    // The last frame blends into the first when looping, so the seam is smooth; otherwise it
    // blends with itself.
    if (next >= length) next = voice.settings.loop ? 0 : index;
    // The first frame's samples are taken before the second is asked for: a
    // streamed clip's window may move on between the two.
    const std::int16_t* first = voice.reader.frame(index);
    const float firstLeft = fromSample16(first[0]);
    const float firstRight = fromSample16(first[1]);
    const std::int16_t* second = voice.reader.frame(next);
    const float left = firstLeft + (fromSample16(second[0]) - firstLeft) * fraction;
    const float right = firstRight + (fromSample16(second[1]) - firstRight) * fraction;
    const float gain = gains.at(frame);
    out[frame * 2] += left * gain * gains.left;
    out[frame * 2 + 1] += right * gain * gains.right;
    position += step;
  }
  voice.position = position;
  // Tells of the end in the block that reaches it, so the voice stops reading as playing without
  // waiting for another mix.
  return voice.settings.loop || static_cast<std::int64_t>(position) < length;
}

void Mixer::renderGenerator(Voice& voice, float* out, int frames, float gainFrom, float gainTo) {
  // A generator overwrites its buffer, so it gets a scratch one instead of the shared mix.
  m_GeneratorScratch.resize(static_cast<std::size_t>(frames) * 2);
  voice.generator->generate(m_GeneratorScratch.data(), frames);
  const BlockGains gains(voice.settings.pan, gainFrom, gainTo, frames);
  for (int frame = 0; frame < frames; ++frame) {
    const float gain = gains.at(frame);
    out[frame * 2] += m_GeneratorScratch[static_cast<std::size_t>(frame) * 2] * gain * gains.left;
    out[frame * 2 + 1] += m_GeneratorScratch[static_cast<std::size_t>(frame) * 2 + 1] * gain * gains.right;
  }
}

// A peak limiter with an instant attack: the gain drops at once to what keeps
// the loudest channel under the ceiling and comes back slowly, so the sum
// never passes the ceiling and loud moments only duck, never crackle.
void Mixer::limit(float* out, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    float& left = out[frame * 2];
    float& right = out[frame * 2 + 1];
    // One gain for both ears keeps the stereo balance while ducking.
    const float peak = std::max(std::fabs(left), std::fabs(right));
    // A peak of 1.888 asks for a gain of 0.5.
    const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (wanted < m_LimiterGain) {
      m_LimiterGain = wanted;
    } else {
      // Moves part of the way up to the wanted gain and never beyond it, so this frame stays under
      // the ceiling too.
      m_LimiterGain += (wanted - m_LimiterGain) * m_LimiterRelease;
    }
    left *= m_LimiterGain;
    right *= m_LimiterGain;
  }
}

}  // namespace engine
