/*
 * Keeps a pool of voices and sums them into stereo blocks. A voice is started into a free or new
 * slot and reached from then on through an id of slot and generation, which goes stale when the
 * slot is released. mix() clears the buffer, lets render() work out each voice's gains and add its
 * clip or generator, then limits the sum; advance() moves voices on through skip() without any
 * samples. Setters mostly change settings that the next block picks up. Starts and ends are queued
 * until the caller takes them.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How fast the limiter lets the level come back after a peak.
constexpr float kLimiterReleaseSeconds = 0.2f;

// The envelope's rise (or fall, for a hold) per frame.
constexpr float kRampStep = 1.0f / Mixer::kRampFrames;

}  // namespace

// A voice's gain in each ear over one block: the pan, the volume gliding
// from where the last block left it, and the envelope heading for its target
// at its own pace and staying there once reached.
struct Mixer::BlockGains {
  float left;
  float right;
  float volumeFrom;
  float volumeStep;
  float envelopeFrom;
  float envelopeStep;
  float envelopeTarget;

  // The step is counted from frame + 1, so a rise from 0 is already 1/256 up on its first frame,
  // and the value at a block's last frame is where the next block carries on.
  float envelopeAt(int frame) const {
    const float envelope = envelopeFrom + envelopeStep * static_cast<float>(frame + 1);
    return envelopeStep >= 0 ? std::min(envelope, envelopeTarget) : std::max(envelope, envelopeTarget);
  }
  float at(int frame) const { return (volumeFrom + volumeStep * static_cast<float>(frame)) * envelopeAt(frame); }
};

// The share of the remaining gap the limiter's gain recovers per frame: 1 - exp(-1/8820), about
// 0.000113 at 44.1 kHz. After 0.2 s about 37% of the gap is left.
Mixer::Mixer()
    : m_LimiterRelease(1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * AudioClip::kSampleRate))) {}

VoiceId Mixer::play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startSeconds) {
  if (!clip) return {};
  Voice voice;
  // The limit is lowered by one to make room for the new voice: with a limit of 3 and 3 playing, 2
  // may stay, so the oldest fades over 256 frames while the new one waits as long.
  if (settings.maxVoicesOfClip > 0 && limitVoicesOfClip(clip.get(), settings.maxVoicesOfClip - 1)) {
    voice.delayFrames = kRampFrames;
  }
  voice.position = std::max(0.0, startSeconds) * AudioClip::kSampleRate;
  if (voice.position >= static_cast<double>(clip->frameCount())) return {};
  // The reader keeps a bare pointer, so it is made before clip is moved from; the voice's shared
  // pointer then keeps the clip alive for it.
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
  // The slot's generation replaces the new voice's default of 1; otherwise an old id for a reused
  // slot could match again.
  voice.generation = m_Voices[index].generation;
  voice.bActive = true;
  // The volume starts where it is set, with nothing to glide from; the envelope alone makes the
  // rise.
  voice.appliedVolume = voice.settings.volume;
  voice.startOrder = m_NextStartOrder++;
  m_Voices[index] = std::move(voice);
  const Voice& started = m_Voices[index];
  ++m_Started[static_cast<std::size_t>(started.settings.group)];
  std::int64_t length = -1;
  if (started.clip && !started.settings.loop && started.settings.pitch > 0) {
    // Clip frames left divided by the speed: 44100 frames from position 4410 at pitch 2 last 19845
    // frames of the mix. A later change of pitch, loop or position is not reflected in the length
    // reported here.
    length = static_cast<std::int64_t>(
        std::ceil((static_cast<double>(started.clip->frameCount()) - started.position) / started.settings.pitch));
  }
  const VoiceId id{index, started.generation};
  m_NewVoices.push_back({id, started.settings.group, length, started.clip ? started.clip->name() : std::string(),
                         started.settings.pitch, started.settings.volume, started.delayFrames});
  return id;
}

Mixer::Voice* Mixer::find(VoiceId id) {
  if (!id || id.index >= m_Voices.size()) return nullptr;
  Voice& voice = m_Voices[id.index];
  return voice.bActive && voice.generation == id.generation ? &voice : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

// The voice must be an element of m_Voices, since its index comes from its address. The end is
// queued before the generation changes, so that it carries the id the caller was given.
void Mixer::release(Voice& voice, int atFrame) {
  const auto index = static_cast<std::uint32_t>(&voice - m_Voices.data());
  m_EndedVoices.push_back({{index, voice.generation}, atFrame});
  voice.bActive = false;
  voice.reader = ClipReader();
  voice.clip.reset();
  voice.generator.reset();
  // Generation 0 marks an empty id, so a counter that wraps round skips it.
  if (++voice.generation == 0) voice.generation = 1;
  m_FreeSlots.push_back(index);
}

void Mixer::stop(VoiceId id, int fadeFrames) {
  Voice* voice = find(id);
  if (!voice || voice->bStopping) return;
  // A voice that has not sounded yet, or has already faded out under a pause, has nothing to fade
  // and frees its slot now.
  if (voice->envelope <= 0) {
    release(*voice);
    return;
  }
  voice->bStopping = true;
  // The fall is measured from the present level, so a voice caught halfway up its rise still takes
  // the full fade: 0.5 over 256 frames is about 0.002 a frame. A second stop() changes nothing.
  voice->stopStep = voice->envelope / static_cast<float>(std::max(fadeFrames, kRampFrames));
}

int Mixer::playingCount(const AudioClip* clip) const {
  return static_cast<int>(std::count_if(m_Voices.begin(), m_Voices.end(), [clip](const Voice& voice) {
    return voice.bActive && !voice.bStopping && voice.clip.get() == clip;
  }));
}

// Each pass stops one voice, which playingCount() then leaves out whether it is fading or
// released, so the loop ends. With most at 0 or more, a count above it means an oldest voice is
// found.
bool Mixer::limitVoicesOfClip(const AudioClip* clip, int most) {
  bool bLimited = false;
  while (playingCount(clip) > most) {
    bLimited = true;
    Voice* oldest = nullptr;
    for (Voice& voice : m_Voices) {
      if (voice.bActive && !voice.bStopping && voice.clip.get() == clip &&
          (!oldest || voice.startOrder < oldest->startOrder)) {
        oldest = &voice;
      }
    }
    stop({static_cast<std::uint32_t>(oldest - m_Voices.data()), oldest->generation});
  }
  return bLimited;
}

// Ends voices at once, without a fade. The slots stay in m_Voices with new generations, so ids
// handed out earlier find nothing.
void Mixer::stopAll() {
  for (Voice& voice : m_Voices) {
    if (voice.bActive) release(voice);
  }
}

bool Mixer::isPlaying(VoiceId id) const {
  const Voice* voice = find(id);
  return voice && !voice->bPaused && !voice->bStopping;
}

bool Mixer::isPaused(VoiceId id) const {
  const Voice* voice = find(id);
  return voice && voice->bPaused;
}

void Mixer::setPaused(VoiceId id, bool paused) {
  if (Voice* voice = find(id); voice && !voice->bStopping) voice->bPaused = paused;
}

double Mixer::positionSeconds(VoiceId id) const {
  const Voice* voice = find(id);
  return voice ? voice->position / AudioClip::kSampleRate : 0.0;
}

void Mixer::setPositionSeconds(VoiceId id, double seconds) {
  Voice* voice = find(id);
  if (!voice || !voice->clip) return;
  const double frames = static_cast<double>(voice->clip->frameCount());
  // The last frame is the furthest a voice can be moved: in a clip of 1000 frames, 999. A
  // generator has no position and is left alone above.
  voice->position = std::clamp(seconds * AudioClip::kSampleRate, 0.0, std::max(0.0, frames - 1));
}

void Mixer::setVolume(VoiceId id, float volume) {
  if (Voice* voice = find(id)) voice->settings.volume = std::max(0.0f, volume);
}

void Mixer::setPitch(VoiceId id, float pitch) {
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

float Mixer::envelopeTarget(const Voice& voice) const { return voice.bStopping || isHeld(voice) ? 0.0f : 1.0f; }

// --- Mixing ---

void Mixer::mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  for (Voice& voice : m_Voices) {
    if (!voice.bActive) continue;
    // A held voice that has faded out waits where it is, silent.
    if (voice.envelope <= 0 && isHeld(voice) && !voice.bStopping) continue;
    // A delay can end inside a block: with 256 frames to wait in a block of 735, the voice adds
    // its first 479 frames from frame 256 on. A voice that waits the whole block is not rendered.
    const int wait = std::min(voice.delayFrames, frames);
    voice.delayFrames -= wait;
    if (wait < frames && !render(voice, out + static_cast<std::ptrdiff_t>(wait) * 2, frames - wait)) {
      // soundedFrames counts from where the voice began in this block, so the wait is added to
      // give the frame of the mix.
      release(voice, wait + voice.soundedFrames);
    }
  }
  limit(out, frames);
}

void Mixer::advance(int frames) {
  for (Voice& voice : m_Voices) {
    if (voice.bActive && !isHeld(voice) && !skip(voice, frames)) release(voice);
  }
}

bool Mixer::skip(Voice& voice, int frames) {
  const int wait = std::min(voice.delayFrames, frames);
  voice.delayFrames -= wait;
  frames -= wait;
  // The envelope keeps its pace too, so that a fading voice ends when it would have.
  const float change = kRampStep * static_cast<float>(frames);
  voice.envelope = voice.bStopping ? voice.envelope - voice.stopStep * static_cast<float>(frames)
                                   : std::min(1.0f, voice.envelope + change);
  if (voice.envelope <= 0) return false;
  if (!voice.clip) return true;
  const double length = static_cast<double>(voice.clip->frameCount());
  voice.position += frames * static_cast<double>(voice.settings.pitch);
  if (voice.position < length) return true;
  if (!voice.settings.loop || length <= 0) return false;
  // One step may pass several loops, so the remainder is kept: position 3250 in a clip of 1000
  // frames becomes 250.
  voice.position = std::fmod(voice.position, length);
  return true;
}

bool Mixer::render(Voice& voice, float* out, int frames) {
  const float target = envelopeTarget(voice);
  // A voice already at full level gets the downward step too; envelopeAt() clamps it to the
  // target, so it stays at 1.
  const float step = voice.bStopping ? -voice.stopStep : (target > voice.envelope ? kRampStep : -kRampStep);
  // A voice on its way to silence sounds (and moves on) only until it gets there.
  int count = frames;
  if (target <= 0) count = std::min(frames, static_cast<int>(std::ceil(voice.envelope / -step)));
  // The volume glides from where the last block left it, over a ramp's
  // length at least, so that even a short block never jumps.
  const float volumeFrom = voice.appliedVolume;
  // A block of 64 frames covers a quarter of the way to the new volume, from 1 towards 0 as far as
  // 0.75; one of 256 or more gets all the way.
  const float volumeTo =
      volumeFrom + (voice.settings.volume - volumeFrom) * std::min(1.0f, static_cast<float>(count) / kRampFrames);
  const float pan = voice.settings.pan;
  // Panning only lowers the far ear: at 0.25 the left gain is 0.75 and the right stays 1, and in
  // the centre both are 1.
  const BlockGains gains{.left = pan > 0 ? 1 - pan : 1,
                         .right = pan < 0 ? 1 + pan : 1,
                         .volumeFrom = volumeFrom,
                         .volumeStep = count > 0 ? (volumeTo - volumeFrom) / static_cast<float>(count) : 0,
                         .envelopeFrom = voice.envelope,
                         .envelopeStep = step,
                         .envelopeTarget = target};
  voice.appliedVolume = volumeTo;
  voice.soundedFrames = count;
  voice.envelope = count > 0 ? gains.envelopeAt(count - 1) : voice.envelope;
  // The fade ended inside this block, so the envelope is set to exactly 0, whatever rounding left;
  // mix() and the return below test for that.
  if (target <= 0 && count < frames) voice.envelope = 0;
  bool bGoesOn = true;
  if (voice.clip) {
    bGoesOn = renderClip(voice, out, count, gains);
  } else {
    renderGenerator(voice, out, count, gains);
  }
  // Silence ends a voice only when it is stopping; a paused or held one keeps its slot and rises
  // again later.
  return bGoesOn && !(voice.bStopping && voice.envelope <= 0);
}

bool Mixer::renderClip(Voice& voice, float* out, int frames, const BlockGains& gains) {
  const auto length = static_cast<std::int64_t>(voice.clip->frameCount());
  if (length <= 0) return false;
  const double step = voice.settings.pitch;
  double position = voice.position;
  for (int frame = 0; frame < frames; ++frame) {
    auto index = static_cast<std::int64_t>(position);
    if (index >= length) {
      if (!voice.settings.loop) {
        voice.soundedFrames = frame;
        return false;
      }
      // A high pitch can step over a short clip more than once, so whole lengths are taken off
      // together: 250 in a clip of 100 becomes 50.
      position -= static_cast<double>(length) * std::floor(position / static_cast<double>(length));
      index = static_cast<std::int64_t>(position);
    }
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    std::int64_t next = index + 1;
    // The frame blended with the last one is the first in a loop, which keeps the seam smooth, and
    // otherwise the last itself, so nothing past the end is read.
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
  // A clip used up exactly at the block's end is reported as ended now, not one block later.
  return voice.settings.loop || static_cast<std::int64_t>(position) < length;
}

void Mixer::renderGenerator(Voice& voice, float* out, int frames, const BlockGains& gains) {
  m_GeneratorScratch.resize(static_cast<std::size_t>(frames) * 2);
  // The generator is asked just for the frames this voice sounds, so it does not run on during a
  // hold. The scratch buffer is shared, each voice being added before the next one fills it.
  voice.generator->generate(m_GeneratorScratch.data(), frames);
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
    const float peak = std::max(std::fabs(left), std::fabs(right));
    // Both channels share one gain, which keeps the balance between them: a peak of 1.888 asks for
    // 0.5.
    const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (wanted < m_LimiterGain) {
      m_LimiterGain = wanted;
    } else {
      // The gain closes in on the wanted value from below and does not pass it, so the ceiling
      // holds during the recovery as well. It carries over from block to block.
      m_LimiterGain += (wanted - m_LimiterGain) * m_LimiterRelease;
    }
    left *= m_LimiterGain;
    right *= m_LimiterGain;
  }
}

}  // namespace engine
