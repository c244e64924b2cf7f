#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/SoundGenerator.h"

namespace engine {

// What a sound is for, counted apart in the mixer's statistics.
enum class AudioGroup { Music, Effects, Ambient };
inline constexpr int kAudioGroupCount = 3;

// Which clock a sound follows: a game-clock sound holds while the game's
// time scale is 0 (a paused game) and goes on where it was; an unscaled
// sound (the interface's) plays whatever the game does. A slowed game does
// not slow its sounds: slow motion coaches the player, and a dragged sound
// would only sound broken.
enum class AudioClock { Game, Unscaled };

struct VoiceId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit constexpr operator bool() const { return generation != 0; }
  constexpr bool operator==(const VoiceId&) const = default;
};

// A voice that started since the mixer was last asked: its group, how many
// frames of the mix it will last (-1: until stopped), its clip's name (empty
// for a generator), and the pitch and volume it started at.
struct StartedVoice {
  VoiceId id;
  AudioGroup group;
  std::int64_t lengthFrames;
  std::string name;
  float pitch = 1;
  float volume = 1;
  int delayFrames = 0;  // it waits this long into the next mix before it sounds
};

// A voice that went silent for good: at which frame of the last mix it ended
// (0 for one ended between two mixes).
struct EndedVoice {
  VoiceId id;
  int atFrame;
};

struct VoiceSettings {
  float volume = 1;  // a gain: 1 leaves the clip as it is
  float pitch = 1;   // a speed: 2 is an octave up and twice as short
  float pan = 0;     // -1 left, 0 centre, +1 right
  bool loop = false;
  AudioGroup group = AudioGroup::Effects;
  AudioClock clock = AudioClock::Game;
  // At most this many voices of one clip sound at once (0: no limit): a new
  // one past the limit fades the oldest out and waits the ramp that takes
  // before it sounds, so a burst of the same sound stays a few voices
  // instead of a wall.
  int maxVoicesOfClip = 0;
};

// Our own small mixer: clips and generators summed at 44.1 kHz in stereo,
// with the pitch applied by resampling, and a limiter on the sum so that it
// never goes past full scale. Nothing ever starts, stops or jumps in one
// sample, which the ear hears as a click: every voice rises in over a short
// ramp, fades out over one when stopped, paused or held by a stopped game
// (and rises again after), and a volume change glides over a block of at
// least a ramp's length. It is a plain object fed
// by whoever drives it, so the same mix plays on a device and renders into a
// file, sample for sample.
class Mixer {
 public:
  // The sum never goes above this: -0.5 dBFS, so that a 16-bit rounding
  // still stays under full scale.
  static constexpr float kCeiling = 0.944f;
  // The shortest rise or fall of a voice: 256 frames, about 6 ms.
  static constexpr int kRampFrames = 256;

  Mixer();

  VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startSeconds = 0);
  VoiceId play(std::shared_ptr<SoundGenerator> generator, const VoiceSettings& settings);
  // Ends a voice with a fade over fadeFrames (at least a ramp); it reads as
  // stopped at once, and its fade goes on by itself.
  void stop(VoiceId id, int fadeFrames = kRampFrames);
  void stopAll();

  // Playing: started, not paused, not yet at its end nor stopped. A voice
  // held by a paused game still plays.
  bool isPlaying(VoiceId id) const;
  bool isPaused(VoiceId id) const;
  void setPaused(VoiceId id, bool paused);
  double positionSeconds(VoiceId id) const;
  void setPositionSeconds(VoiceId id, double seconds);
  void setVolume(VoiceId id, float volume);
  void setPitch(VoiceId id, float pitch);
  void setPan(VoiceId id, float pan);
  void setLoop(VoiceId id, bool loop);

  // While held, game-clock voices neither sound nor move on.
  void setGameClockHeld(bool held) { m_bGameClockHeld = held; }

  // The next `frames` frames of the mix, interleaved stereo, into `out`.
  void mix(float* out, int frames);
  // Moves every voice on by `frames` without computing a sound: what a
  // machine without a sound device does, so that sounds still end on time.
  void advance(int frames);

  std::size_t activeVoiceCount() const;
  // Voices of this clip that sound and are not stopping.
  int playingCount(const AudioClip* clip) const;
  // Voices started in each group since the mixer was made.
  int startedCount(AudioGroup group) const { return m_Started[static_cast<std::size_t>(group)]; }
  // The voices started since the last call, in the order they started.
  std::vector<StartedVoice> takeStartedVoices() { return std::exchange(m_NewVoices, {}); }
  // The voices that ended since the last call, in the order they ended.
  std::vector<EndedVoice> takeEndedVoices() { return std::exchange(m_EndedVoices, {}); }

 private:
  struct Voice {
    std::uint32_t generation = 1;
    bool bActive = false;
    std::shared_ptr<const AudioClip> clip;
    ClipReader reader;  // where the clip's frames come from
    std::shared_ptr<SoundGenerator> generator;
    VoiceSettings settings;
    double position = 0;  // in frames of the clip
    float appliedVolume = 0;  // where the last block's volume glide ended
    float envelope = 0;       // 0 silent to 1 full: the rise and fall of starts, stops and holds
    float stopStep = 0;       // the envelope's fall per frame once stopping
    bool bPaused = false;
    bool bStopping = false;
    std::uint64_t startOrder = 0;
    int soundedFrames = 0;  // how many frames of the last block it sounded
    int delayFrames = 0;    // frames of the mix to wait before it sounds
  };

  // A voice's gains over one block of the mix.
  struct BlockGains;

  VoiceId start(Voice voice);
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  bool isHeld(const Voice& voice) const;
  // Where the voice's envelope heads: 0 while stopping or held, else 1.
  float envelopeTarget(const Voice& voice) const;
  // Fades out the oldest voices of the clip until at most `most` are left;
  // true when it had to.
  bool limitVoicesOfClip(const AudioClip* clip, int most);
  // Frees the voice's slot; it is told as ended at that frame of the mix.
  void release(Voice& voice, int atFrame = 0);
  // Adds the voice's next frames into the mix buffer; false once it has ended.
  bool render(Voice& voice, float* out, int frames);
  bool renderClip(Voice& voice, float* out, int frames, const BlockGains& gains);
  void renderGenerator(Voice& voice, float* out, int frames, const BlockGains& gains);
  bool skip(Voice& voice, int frames);
  void limit(float* out, int frames);

  std::vector<Voice> m_Voices;
  std::vector<std::uint32_t> m_FreeSlots;
  std::vector<float> m_GeneratorScratch;
  std::array<int, kAudioGroupCount> m_Started{};
  std::vector<StartedVoice> m_NewVoices;
  std::vector<EndedVoice> m_EndedVoices;
  bool m_bGameClockHeld = false;
  std::uint64_t m_NextStartOrder = 0;
  float m_LimiterGain = 1;
  float m_LimiterRelease;
};

}  // namespace engine
